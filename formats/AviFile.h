#pragma once

#include <QCoreApplication>
#include <QString>

#include <atomic>

// What an AVI file's own structure says of it, read from its chunk headers
// only: whether it was finished (every chunk whole, the index written), how
// many frames it declares and how many whole frames it holds. A file beyond
// a gigabyte is in the OpenDML form: further RIFF parts ("AVIX") after the
// first, the whole file's frame count in the "dmlh" header of the "odml"
// list, the first part's alone in the main header. An encoder that could not
// write to the end leaves a file whose sizes are placeholders and that has
// no index; the frames it wrote whole still play.
class AviFile
{
    Q_DECLARE_TR_FUNCTIONS(AviFile)

public:
    struct Facts
    {
        bool finished = false;
        // Frames the headers declare for the whole file.
        int frames = 0;
        // Whole frames in the file's frame lists, all parts counted.
        int storedFrames = 0;
        // Why it is not finished; empty when it is.
        QString problem;
    };

    static Facts inspect(const QString &path);

    struct Mended
    {
        // The file was cut off and is whole again: its index written, its
        // sizes and frame counts those of the frames it holds.
        bool mended = false;
        // Periods of the video stream the file plays (its frames and empty
        // chunks).
        int frames = 0;
        // Why it could not be mended; empty when it was, or was finished.
        QString problem;
    };

    // Mends a file that its writer (FFmpeg's AVI writer, as the recorder
    // uses it) did not finish: a part of a chunk at its end is cut off, and
    // the index, the sizes and the frame counts written as the writer would
    // have written them at its end. A finished file is left as it is; a
    // file that is no AVI, or none that writer leaves, is not touched.
    // A stop set before the file changes leaves it as it was.
    static Mended mend(const QString &path, const std::atomic<bool> *stop = nullptr);

    // The rate the file plays at, rate / scale frames a second, written into
    // its main and video stream headers; false with the reason (for the
    // log) when the file has no such headers or cannot be written.
    static bool setFrameRate(const QString &path, quint32 rate, quint32 scale, QString *error);
};
