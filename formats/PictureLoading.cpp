#include "formats/PictureLoading.h"

#include "formats/JpegReader.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent>

struct PictureLoading::Read
{
    QMutex lock;
    std::shared_ptr<const PictureFile::ReadKeys> keys;
    QImage picture;
    QString error;
    std::shared_ptr<const PictureFile::ReadKeys> pictureKeys;
    std::atomic<bool> stop{false};
};

// A read cancelled before the pool started it does nothing: a wait for it
// would otherwise run the whole decode on the waiting thread, the window's.
bool PictureLoading::cancelledBeforeStart(Read &read, const QString &path)
{
    if (!read.stop)
        return false;
    QMutexLocker locked(&read.lock);
    read.error = PictureFile::tr("The picture '%1' was not opened: %2")
                     .arg(QFileInfo(path).fileName(), JpegReader::tr("its reading was cancelled."));
    return true;
}

PictureLoading::PictureLoading(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_read(std::make_shared<Read>())
{
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &PictureLoading::finished);
    // Posted to this object from the thread that read the keys: the
    // destructor waits for the read, so it is alive while they are posted.
    const auto read = m_read;
    const PictureFile::KeysRead keysRead = [this, read](const std::shared_ptr<const PictureFile::ReadKeys> &keys) {
        {
            QMutexLocker locked(&read->lock);
            read->keys = keys;
        }
        QMetaObject::invokeMethod(this, &PictureLoading::keysRead, Qt::QueuedConnection);
    };
    m_watcher.setFuture(QtConcurrent::run([read, path, keysRead] {
        if (cancelledBeforeStart(*read, path))
            return;
        QString error;
        std::shared_ptr<const PictureFile::ReadKeys> keys;
        const JpegReader::StopScope stoppable(&read->stop);
        const QImage picture = PictureFile::load(path, &error, keysRead, &keys);
        QMutexLocker locked(&read->lock);
        read->picture = picture;
        read->error = error;
        read->pictureKeys = std::move(keys);
    }));
}

PictureLoading::PictureLoading(const QString &path, const Reader &reader, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_read(std::make_shared<Read>())
{
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &PictureLoading::finished);
    const auto read = m_read;
    m_watcher.setFuture(QtConcurrent::run([read, path, reader] {
        if (cancelledBeforeStart(*read, path))
            return;
        QString error;
        const JpegReader::StopScope stoppable(&read->stop);
        const QImage picture = reader(path, &error);
        QMutexLocker locked(&read->lock);
        read->picture = picture;
        read->error = error;
    }));
}

PictureLoading::~PictureLoading()
{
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
    disconnect(this, nullptr, nullptr, nullptr);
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
