/*
 * Runs a picture's decode as a background job and hands its results back to the owner's thread.
 * Both constructors start a job that decodes into locals, then publishes them together in a Read
 * block shared with the object; the accessors copy from that block under its lock. Text keys take
 * a shorter path: they are stored there mid-decode and announced by a queued signal. Cancelling
 * only raises a flag in the block, which the job tests before decoding and again before making the
 * shown form.
 */
#include "formats/PictureLoading.h"

#include "formats/JpegReader.h"
#include "platform/BackgroundJobs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QThread>

// Held by shared_ptr from both the object and its job, so the job captures this block rather than
// the object's members.
struct PictureLoading::Read
{
    QMutex lock;
    std::shared_ptr<const PictureFile::ReadKeys> keys;
    QImage picture;
    QImage shown;
    QString error;
    std::shared_ptr<const PictureFile::ReadKeys> pictureKeys;
    // Atomic because the owner sets it without the lock while the job is running.
    std::atomic<bool> stop{false};
};

// A read cancelled before the pool started it does nothing: a wait for it
// would otherwise run the whole decode on the waiting thread, the window's.
bool PictureLoading::cancelledBeforeStart(Read &read, const QString &path)
{
    if (!read.stop)
        return false;
    QMutexLocker locked(&read.lock);
    // The picture stays null, so a read cancelled here looks to the owner like one that was
    // refused.
    read.error = PictureFile::tr("The picture '%1' was not opened: %2")
                     .arg(QFileInfo(path).fileName(), JpegReader::tr("its reading was cancelled."));
    return true;
}

PictureLoading::PictureLoading(const QString &path, QObject *parent, Showing showing)
    : QObject(parent)
    , m_path(path)
    , m_read(std::make_shared<Read>())
{
    // Connected before setFuture, so that even a read that ends at once is reported.
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &PictureLoading::finished);
    // Posted to this object from the thread that read the keys: the
    // destructor waits for the read, so it is alive while they are posted.
    const auto read = m_read;
    const PictureFile::KeysRead keysRead = [this, read](const std::shared_ptr<const PictureFile::ReadKeys> &keys) {
        {
            // The keys are stored before the signal is posted, so a slot that answers keysRead()
            // finds them in keys().
            QMutexLocker locked(&read->lock);
            read->keys = keys;
        }
        QMetaObject::invokeMethod(this, &PictureLoading::keysRead, Qt::QueuedConnection);
    };
    // Asked for here and captured, since the job runs on a pool thread, where a pixmap may not be
    // made.
    const QImage::Format opaque = screenOpaqueFormat();
    const bool shows = showing == AlsoShown;
    m_watcher.setFuture(BackgroundJobs::run("picture read", [read] { read->stop = true; }, [read, path, keysRead, opaque, shows] {
        if (cancelledBeforeStart(*read, path))
            return;
        QString error;
        std::shared_ptr<const PictureFile::ReadKeys> keys;
        const JpegReader::StopScope stoppable(&read->stop);
        const QImage picture = PictureFile::load(path, &error, keysRead, &keys);
        QImage shown = shows && !read->stop ? shownForm(picture, opaque) : QImage();
        // Taken only after the decode, so the accessors never wait for it on the window's thread.
        QMutexLocker locked(&read->lock);
        read->picture = picture;
        read->shown = std::move(shown);
        read->error = error;
        read->pictureKeys = std::move(keys);
    }));
}

PictureLoading::PictureLoading(const QString &path, const Reader &reader, QObject *parent, Showing showing)
    : QObject(parent)
    , m_path(path)
    , m_read(std::make_shared<Read>())
{
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &PictureLoading::finished);
    // This job stores no keys, so keys() and pictureKeys() stay null for a read made with a
    // Reader.
    const auto read = m_read;
    const QImage::Format opaque = screenOpaqueFormat();
    const bool shows = showing == AlsoShown;
    m_watcher.setFuture(BackgroundJobs::run("picture read", [read] { read->stop = true; }, [read, path, reader, opaque, shows] {
        if (cancelledBeforeStart(*read, path))
            return;
        QString error;
        const JpegReader::StopScope stoppable(&read->stop);
        const QImage picture = reader(path, &error);
        QImage shown = shows && !read->stop ? shownForm(picture, opaque) : QImage();
        QMutexLocker locked(&read->lock);
        read->picture = picture;
        read->shown = std::move(shown);
        read->error = error;
    }));
}

PictureLoading::~PictureLoading()
{
    // The flag must be raised before the wait, or the wait could last the whole decode.
    cancel();
    m_watcher.waitForFinished();
}

void PictureLoading::cancel()
{
    m_read->stop = true;
}

void PictureLoading::drop()
{
    cancel();
    // This drops the receivers of this object's own signals; the watcher's link to this object is
    // another sender's and stays.
    disconnect(this, nullptr, nullptr, nullptr);
    // Without a parent, the object can't be destroyed along with its owner, which would make the
    // owner wait in the destructor.
    setParent(nullptr);
    if (m_watcher.isFinished())
        deleteLater();
    else
        connect(&m_watcher, &QFutureWatcher<void>::finished, this, &QObject::deleteLater);
}

std::shared_ptr<const PictureFile::ReadKeys> PictureLoading::keys() const
{
    QMutexLocker locked(&m_read->lock);
    return m_read->keys;
}

QImage PictureLoading::picture() const
{
    QMutexLocker locked(&m_read->lock);
    return m_read->picture;
}

QImage PictureLoading::shown() const
{
    QMutexLocker locked(&m_read->lock);
    return m_read->shown;
}

QImage::Format PictureLoading::screenOpaqueFormat()
{
    // The form a pixmap gives an opaque picture is the screen's; a pixmap
    // is made only on the window's thread.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return QImage::Format_RGB32;
    // Probed once, at the first call on the window's thread, and kept for later reads.
    static const QImage::Format opaque = [] {
        QImage probe(1, 1, QImage::Format_RGB32);
        probe.fill(Qt::black);
        const QImage taken = QPixmap::fromImage(probe).toImage();
        return taken.isNull() ? QImage::Format_RGB32 : taken.format();
    }();
    return opaque;
}

QImage PictureLoading::shownForm(const QImage &picture, QImage::Format opaque)
{
    if (picture.isNull())
        return QImage();
    // A pixmap takes a 1-bit picture as 32-bit whatever the screen.
    if (picture.depth() == 1)
        opaque = QImage::Format_RGB32;
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(opaque);
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One pixel of alpha 254 is enough to keep the premultiplied form; an opaque picture is
    // scanned to its end.
    for (int y = 0; y < shown.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return shown;
    }
    // Opaque in a format with alpha: the pixmap would drop the alpha.
    if (opaque == QImage::Format_RGB32 && shown.reinterpretAsFormat(QImage::Format_RGB32))
        return shown;
    // Reached by an opaque picture when the screen's format isn't RGB32, or when the relabelling
    // above failed.
    return shown.convertToFormat(opaque);
}

QString PictureLoading::error() const
{
    QMutexLocker locked(&m_read->lock);
    return m_read->error;
}

std::shared_ptr<const PictureFile::ReadKeys> PictureLoading::pictureKeys() const
{
    QMutexLocker locked(&m_read->lock);
    return m_read->pictureKeys;
}
