#include "FillingDisk.h"

#include <QFileInfo>

#include <algorithm>

#include <csignal>

FillingDisk::FillingDisk(qint64 bytes)
    : limit(bytes)
{
    // A write past the limit then fails with an error instead of ending the process.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
        return;
    rlimit filled = previous;
    filled.rlim_cur = rlim_t(bytes);
    active = setrlimit(RLIMIT_FSIZE, &filled) == 0;
}

FillingDisk::~FillingDisk()
{
    if (active)
        setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
}

qint64 FillingDisk::room(const QString &path) const
{
    return std::max<qint64>(0, limit - QFileInfo(path).size());
}
