#pragma once

#include <QCoreApplication>
#include <QString>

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

    // The rate the file plays at, rate / scale frames a second, written into
    // its main and video stream headers; false with the reason (for the
    // log) when the file has no such headers or cannot be written.
    static bool setFrameRate(const QString &path, quint32 rate, quint32 scale, QString *error);
};
