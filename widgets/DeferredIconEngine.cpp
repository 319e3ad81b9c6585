#include "widgets/DeferredIconEngine.h"

#include "platform/BackgroundJobs.h"

#include <QDataStream>
#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPixmap>

namespace {

bool isProgramFile(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char(':'));
}

QImage readImage(const QString &fileName)
{
    QImageReader reader(fileName);
    return reader.read();
}

// The program's icon files, each read once on a worker thread. Its files
// never change while the program runs, so what was read stays valid.
class ProgramImages
{
public:
    void prefetch(const QString &fileName)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_images.contains(fileName))
            m_images.insert(fileName, BackgroundJobs::withoutStop("program icon read", [fileName] { return readImage(fileName); }));
    }

    // Waits for a read under way; one not yet started runs here instead.
    QImage image(const QString &fileName)
    {
        prefetch(fileName);
        QFuture<QImage> read;
        {
            QMutexLocker lock(&m_mutex);
            read = m_images.value(fileName);
        }
        return read.result();
    }

private:
    QMutex m_mutex;
    QHash<QString, QFuture<QImage>> m_images;
};

Q_GLOBAL_STATIC(ProgramImages, programImages)

} // namespace

const QIcon &DeferredIconEngine::resolved()
{
    for (const Pending &file : qAsConst(m_pending)) {
        const QImage image = programImages()->image(file.fileName);
        if (!image.isNull())
            m_icon.addPixmap(QPixmap::fromImage(image), file.mode, file.state);
    }
    m_pending.clear();
    return m_icon;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle already has the icon's size and place (QIcon::paint).
    resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return resolved().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return resolved().pixmap(size, mode, state);
}

void DeferredIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    // After the files added before it, as Qt's engine would have them.
    resolved();
    m_icon.addPixmap(pixmap, mode, state);
}

void DeferredIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
    if (fileName.isEmpty())
        return;
    if (!isProgramFile(fileName)) {
        resolved();
        const QImage image = readImage(fileName);
        if (!image.isNull())
            m_icon.addPixmap(QPixmap::fromImage(image), mode, state);
        return;
    }
    programImages()->prefetch(fileName);
    m_pending.append({fileName, mode, state});
}

QString DeferredIconEngine::key() const
{
    // A stored icon is read back by Qt's own engine: write() writes its form.
    return QStringLiteral("QPixmapIconEngine");
}

QIconEngine *DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}

bool DeferredIconEngine::write(QDataStream &out) const
{
    // Qt's engine's form: the count, then per pixmap the pixmap, a file
    // name, its size, mode and state.
    auto *self = const_cast<DeferredIconEngine *>(this);
    const QIcon &icon = self->resolved();
    struct Entry
    {
        QPixmap pixmap;
        QIcon::Mode mode;
        QIcon::State state;
    };
    QVector<Entry> entries;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            for (const QSize &size : icon.availableSizes(mode, state))
                entries.append({icon.pixmap(size, mode, state), mode, state});
        }
    }
    out << int(entries.size());
    for (const Entry &entry : qAsConst(entries))
        out << entry.pixmap << QString() << entry.pixmap.size() << uint(entry.mode) << uint(entry.state);
    return true;
}

void DeferredIconEngine::virtual_hook(int id, void *data)
{
    if (id == QIconEngine::AvailableSizesHook) {
        auto &argument = *reinterpret_cast<QIconEngine::AvailableSizesArgument *>(data);
        argument.sizes = resolved().availableSizes(argument.mode, argument.state);
        return;
    }
    QIconEngine::virtual_hook(id, data);
}
