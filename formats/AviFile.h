#pragma once

#include <QCoreApplication>
#include <QString>

// What an AVI file's own structure says of it, read from its chunk headers
// only: whether it was finished (every chunk whole, the index written) and
// how many frames it declares. An encoder that could not write to the end
// leaves a file whose sizes are placeholders and that has no index.
class AviFile
{
    Q_DECLARE_TR_FUNCTIONS(AviFile)

public:
    struct Facts
    {
        bool finished = false;
        int frames = 0;
        // Why it is not finished; empty when it is.
        QString problem;
    };

    static Facts inspect(const QString &path);
};
