#pragma once

// Time-outs of a serial line, in milliseconds. A read of k bytes returns when
// readIntervalMs pass without a further byte after the first one, or after
// readTotalMultiplierMs × k + readTotalConstantMs in all; a write of k bytes
// gives up after writeTotalMultiplierMs × k + writeTotalConstantMs.
// The defaults are those the camera heads are driven with.
struct SerialTimeouts
{
    int readIntervalMs = 100;
    int readTotalMultiplierMs = 50;
    int readTotalConstantMs = 1000;
    int writeTotalMultiplierMs = 500;
    int writeTotalConstantMs = 1000;

    int readTotalMs(int bytes) const { return readTotalMultiplierMs * bytes + readTotalConstantMs; }
    int writeTotalMs(int bytes) const { return writeTotalMultiplierMs * bytes + writeTotalConstantMs; }
};
