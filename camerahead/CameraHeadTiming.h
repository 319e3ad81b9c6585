#pragma once

#include "platform/serial/SerialTimeouts.h"

// Every wait of the camera-head drivers, in milliseconds. The defaults are
// the heads' own; tests shorten them.
struct CameraHeadTiming
{
    SerialTimeouts serial;
    int portSettleMs = 20;     // after a camera port has been opened
    int probeSettleMs = 50;    // twice while a driver probes its ports
    int memoryWaitMs = 2000;   // VISCA: between a memory set or recall and its reply
    int exposurePauseMs = 50;  // VISCA: between switching compensation on and setting it
    // Longest wait for a command's final answer once the head has acknowledged
    // it or reported busy; a head that keeps doing so fails the command.
    int answerTimeoutMs = 2550;
    // Automated focus stacking: one focus step this often; the stack is asked
    // for this long after the last frame; a step whose answer has not come
    // back within the bound ends the series.
    int focusStackingStepMs = 600;
    int focusStackingProcessDelayMs = 500;
    int focusStackingAnswerTimeoutMs = 6000;
    // A head that has answered nothing for this long is reported, however
    // few commands went unanswered meanwhile.
    int silentReportMs = 3000;
};
