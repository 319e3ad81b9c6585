#pragma once

#include <QString>
#include <QVector>

// A video as a player shows it, read by ffprobe and ffmpeg (independent of
// the program): each decoded frame's time in the file and the simulated
// camera's counter read from its digits.
namespace DecodedVideo {

struct Frame
{
    double seconds = 0;
    qint64 counter = -1; // -1 when no digits could be read
};

// Every frame the file's decoder gives, each once (none repeated for the
// empty chunks of a pause). Empty without ffmpeg or ffprobe, and then
// `problem` empty too; whatever they said on their error output in it.
QVector<Frame> decode(const QString &path, int width, int height, QString *problem);

} // namespace DecodedVideo
