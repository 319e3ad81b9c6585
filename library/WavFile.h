#pragma once

#include <QAudioFormat>
#include <QByteArray>

// A RIFF/WAVE file around raw PCM samples, its header saying what the samples are.
namespace WavFile {

// Whether samples of this format can be stored as PCM WAV (8-bit unsigned or
// 16-bit signed little-endian).
bool storable(const QAudioFormat &format);

// The whole file; the data is cut to whole sample frames.
QByteArray fromRaw(const QByteArray &raw, const QAudioFormat &format);

} // namespace WavFile
