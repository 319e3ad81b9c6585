#include "formats/DecodeThread.h"

#include <QGuiApplication>
#include <QThread>

#include <atomic>

namespace {

std::atomic<DecodeThread::Handler> handler{nullptr};
// The decoders under way on this thread: the outermost one, the one its
// caller called, is the one told.
thread_local int depth = 0;

} // namespace

DecodeThread::DecodeThread(const char *decoder, const QString &name)
{
    if (depth++ > 0)
        return;
    // A tool without windows (the fuzz driver, a reader's own test) reads where it likes.
    const auto *application = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread())
        return;
    if (const Handler told = handler.load())
        told(decoder, name);
    else
        fail(decoder, name);
}

DecodeThread::~DecodeThread()
{
    --depth;
}

DecodeThread::Handler DecodeThread::setHandler(Handler replacement)
{
    return handler.exchange(replacement);
}

void DecodeThread::fail(const char *decoder, const QString &name)
{
    const QByteArray what = QStringLiteral("%1 decodes the picture '%2' on the window's thread; every picture of a "
                                           "user's is read off it (PictureLoading)")
                                .arg(QLatin1String(decoder), name)
                                .toLocal8Bit();
    Q_ASSERT_X(false, "DecodeThread", what.constData());
    Q_UNUSED(what)
}
