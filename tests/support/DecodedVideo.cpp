/*
 * Runs ffprobe for the frame times and ffmpeg for the raw pixels of the same file, then pairs the
 * two outputs by index. The pairing holds only if both report the same number of frames, so the
 * sizes are compared before any frame is read.
 */
#include "DecodedVideo.h"

#include "platform/capture/CaptureTestPattern.h"

#include <QProcess>
#include <QStandardPaths>

QVector<DecodedVideo::Frame> DecodedVideo::decode(const QString &path, int width, int height, QString *problem)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    QVector<Frame> frames;
    // Returns with the problem text untouched, which lets a caller tell missing tools from a
    // failed decoding.
    if (ffmpeg.isEmpty() || ffprobe.isEmpty())
        return frames;
    QProcess times;
    times.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                          QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                          QStringLiteral("frame=best_effort_timestamp_time"), QStringLiteral("-of"),
                          QStringLiteral("csv=p=0"), path});
    QProcess pixels;
    // Each decoded frame once, none repeated for the empty chunks.
    pixels.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                          QStringLiteral("-vsync"), QStringLiteral("passthrough"), QStringLiteral("-f"),
                          QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                          QStringLiteral("-")});
    if (!times.waitForFinished(60000) || !pixels.waitForFinished(60000) || times.exitCode() != 0
        || pixels.exitCode() != 0) {
        *problem = QString::fromLocal8Bit(times.readAllStandardError() + pixels.readAllStandardError());
        return frames;
    }
    const QByteArray err = times.readAllStandardError() + pixels.readAllStandardError();
    // Messages alone don't stop the decoding: they are passed on and the frames are still read.
    if (!err.trimmed().isEmpty())
        *problem = QString::fromLocal8Bit(err);
    const QList<QByteArray> lines = times.readAllStandardOutput().trimmed().split('\n');
    const QByteArray rgb = pixels.readAllStandardOutput();
    // Three bytes a pixel, so 640 by 480 gives 921600. The cast keeps the product in 64 bits.
    const qint64 frameBytes = qint64(width) * height * 3;
    // Splitting empty output still yields one empty line, so a file without frames ends here too,
    // as "1 times, 0 bytes of frames".
    if (rgb.size() != lines.size() * frameBytes) {
        *problem += QStringLiteral("%1 times, %2 bytes of frames").arg(lines.size()).arg(rgb.size());
        return frames;
    }
    for (int i = 0; i < lines.size(); ++i) {
        Frame frame;
        frame.seconds = lines[i].trimmed().toDouble();
        frame.counter = CaptureTestPattern::readDigits(
            reinterpret_cast<const std::uint8_t *>(rgb.constData() + i * frameBytes), width, height);
        frames.append(frame);
    }
    return frames;
}

