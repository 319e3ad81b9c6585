#include "library/BrelvantaPicturesLoader.h"

#include "formats/DecodeThread.h"
#include "formats/ImageTextKeys.h"
#include "formats/JpegReader.h"
#include "formats/PictureFile.h"
#include "platform/FileBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

struct SuffixIcon
{
    const char *suffix;
    const char *resource;
    int side;
};

// Documents, videos and audio notes show the icon of their kind.
const SuffixIcon suffixIcons[] = {
    {"doc", ":/Tavrix/images/color icons/doc_icon.png", 80},
    {"docx", ":/Tavrix/images/color icons/docx_icon.png", 80},
    {"xls", ":/Tavrix/images/color icons/xlsx.png", 80},
    {"xlsx", ":/Tavrix/images/color icons/xlsx.png", 80},
    {"pdf", ":/Tavrix/images/color icons/pdf50x50.png", 80},
    {"avi", ":/Tavrix/images/color icons/avi_icon.png", 60},
    {"wav", ":/Tavrix/images/color icons/wav_icon.png", 60},
};

QFileInfoList sortedGroup(const QDir &dir, const QStringList &filters, bool listingOrder)
{
    if (filters.isEmpty())
        return {};
    QFileInfoList group = dir.entryInfoList(filters, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (listingOrder) {
        std::sort(group.begin(), group.end(),
                  [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() > b.fileName(); });
        return group;
    }
    // Each time once: turning a file time into a number goes through the time zone.
    std::vector<std::pair<qint64, int>> order;
    order.reserve(size_t(group.size()));
    for (int i = 0; i < group.size(); ++i)
        order.emplace_back(group.at(i).lastModified().toMSecsSinceEpoch(), i);
    std::sort(order.begin(), order.end(), [&group](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : group.at(a.second).fileName() < group.at(b.second).fileName();
    });
    QFileInfoList sorted;
    sorted.reserve(group.size());
    for (const auto &entry : order)
        sorted.append(group.at(entry.second));
    return sorted;
}

// What a listing and the folder tree leave out: Qt lists only names that
// read back as the same bytes, so a name that is no valid UTF-8 is dropped
// without a word. Counted here on the bytes: the files matched by their
// suffix, the folders the tree would show (hidden ones it does not).
struct Unlistable
{
    int files = 0;
    int folders = 0;
};

bool isFolder(const QByteArray &folder, const dirent &entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    // A link to a folder is a folder in the tree too.
    struct stat status;
    return ::stat((folder + '/' + entry.d_name).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

Unlistable unlistableNames(const QString &folder, const QStringList &filters)
{
    const QByteArray encoded = QFile::encodeName(folder);
    DIR *dir = ::opendir(encoded.constData());
    if (!dir)
        return {};
    Unlistable count;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || QFile::encodeName(QFile::decodeName(name)) == name)
            continue;
        if (isFolder(encoded, *entry)) {
            if (!name.startsWith('.'))
                ++count.folders;
            continue;
        }
        const int dot = name.lastIndexOf('.');
        const QString pattern = QLatin1String("*.") + QString::fromLatin1(name.mid(dot + 1));
        if (dot >= 0 && filters.contains(pattern, Qt::CaseInsensitive))
            ++count.files;
    }
    ::closedir(dir);
    return count;
}

} // namespace

BrelvantaPicturesLoader::BrelvantaPicturesLoader(QObject *parent)
    : QThread(parent)
{
}

BrelvantaPicturesLoader::~BrelvantaPicturesLoader()
{
    stop();
    wait();
}

void BrelvantaPicturesLoader::stop()
{
    QMutexLocker lock(&m_mutex);
    m_running = false;
    m_abandon = true;
    m_wakeUp.wakeAll();
}

void BrelvantaPicturesLoader::createThumbnails(const QString &folder, const QStringList &imageFilters,
                                               const QStringList &otherFilters, bool listingOrder)
{
    QMutexLocker lock(&m_mutex);
    m_request.folder = folder;
    m_request.imageFilters = imageFilters;
    m_request.otherFilters = otherFilters;
    m_request.listingOrder = listingOrder;
    m_restart = true;
    m_abandon = true;
    m_wakeUp.wakeAll();
}

QMap<QString, QImage> BrelvantaPicturesLoader::getThumbnails(QString *listedFolder) const
{
    QMutexLocker lock(&m_mutex);
    if (listedFolder)
        *listedFolder = m_listedFolder;
    return m_thumbnails;
}

QMap<QString, QImage> BrelvantaPicturesLoader::takeReadyThumbnails(QString *listedFolder)
{
    QMutexLocker lock(&m_mutex);
    if (listedFolder)
        *listedFolder = m_listedFolder;
    QMap<QString, QImage> ready;
    ready.swap(m_ready);
    return ready;
}

QString BrelvantaPicturesLoader::listedFolder() const
{
    QMutexLocker lock(&m_mutex);
    return m_listedFolder;
}

bool BrelvantaPicturesLoader::folderReadable() const
{
    QMutexLocker lock(&m_mutex);
    return m_readable;
}

QSet<QString> BrelvantaPicturesLoader::unreadableFiles() const
{
    QMutexLocker lock(&m_mutex);
    const QStringList names = m_unreadable.keys();
    return QSet<QString>(names.cbegin(), names.cend());
}

QString BrelvantaPicturesLoader::unreadableReason(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_unreadable.value(name);
}

int BrelvantaPicturesLoader::unlistedNames() const
{
    QMutexLocker lock(&m_mutex);
    return m_unlistedNames;
}

int BrelvantaPicturesLoader::unlistedFolders() const
{
    QMutexLocker lock(&m_mutex);
    return m_unlistedFolders;
}

void BrelvantaPicturesLoader::removeThumbnail(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&m_mutex);
    const QString key = m_keyOfPath.take(absolute);
    if (!key.isEmpty())
        m_cache.remove(key);
}

void BrelvantaPicturesLoader::setReader(Reader reader)
{
    m_reader = std::move(reader);
}

void BrelvantaPicturesLoader::setCacheLimit(int entries)
{
    QMutexLocker lock(&m_mutex);
    m_cacheLimit = qMax(1, entries);
    pruneCache();
}

int BrelvantaPicturesLoader::cachedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.size();
}

int BrelvantaPicturesLoader::decodeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_decodes;
}

QImage BrelvantaPicturesLoader::readScaledImage(const QString &path, int side, QString *reason)
{
    const DecodeThread decoding("BrelvantaPicturesLoader::readScaledImage", QFileInfo(path).fileName());
    QString unused;
    QString &why = reason ? *reason : unused;
    // Read, and stripped of its keys, in pieces: the stop of a pass or of
    // the thread is not left waiting for the whole of a large file.
    const auto stopped = [] { return JpegReader::StopScope::requested(); };
    QByteArray bytes;
    if (FileBytes::read(path, &bytes, &why, stopped) != FileBytes::Outcome::Read)
        return QImage();
    // The window's bounds, before a decoder reserves anything: a header or
    // a chunk claiming gigabytes in a small file gets no decoder.
    why = PictureFile::boundsRefusal(bytes);
    if (!why.isEmpty())
        return QImage();
    // A measured JPEG or PNG holds a key per table cell: the JPEG decoder
    // would keep every comment segment (at a cost quadratic in their
    // number), the PNG decoder go through every text chunk and warn of all
    // past its thousandth. A thumbnail needs none of them.
    // The buffer outlives the reader that reads from it.
    const bool jpeg = bytes.startsWith("\xFF\xD8\xFF");
    const bool png = bytes.startsWith("\x89PNG");
    QBuffer buffer;
    buffer.setData(jpeg || png ? ImageTextKeys::withoutTexts(bytes) : bytes);
    if (stopped())
        return QImage();
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (jpeg || png)
        reader.setFormat(jpeg ? "jpeg" : "png");
    else
        reader.setDecideFormatFromContent(true);
    reader.setQuality(0);
    const QSize size = reader.size();
    const qint64 w = size.width();
    const qint64 h = size.height();
    if (w <= 0 || h <= 0) {
        why = PictureFile::readerError(reader, size);
        return QImage();
    }
    // Only JPEG decodes straight at a smaller size; the other coders read the whole
    // picture first, and a header claiming a giant one must not take the program's memory.
    if (!jpeg && w * h > MaxFullDecodePixels) {
        why = tr("at %1 × %2 pixels it is too large for a thumbnail.").arg(w).arg(h);
        return QImage();
    }
    // A picture smaller than the thumbnail keeps its size: enlarged, ten
    // thousand small pictures took more than a gigabyte.
    QSize scaled = QSize(int(w), int(h));
    if (w > side || h > side) {
        scaled = QSize(side, side);
        if (w > h)
            scaled = QSize(side, int(qMax<qint64>(1, h * side / w)));
        else if (w < h)
            scaled = QSize(int(qMax<qint64>(1, w * side / h)), side);
        reader.setScaledSize(scaled);
    }
    // The window's JPEG reader, at the largest eighth, quarter or half that
    // still covers the thumbnail: a file the window refuses as damaged or
    // cut off gets the same reason here, never a grey thumbnail.
    if (jpeg) {
        int denominator = 8;
        while (denominator > 1
               && ((w + denominator - 1) / denominator < scaled.width()
                   || (h + denominator - 1) / denominator < scaled.height()))
            denominator /= 2;
        QImage picture;
        switch (PictureFile::readJpeg(bytes, denominator, &picture, &why)) {
        case PictureFile::JpegRead::Done:
            return picture.size() == scaled ? picture : picture.scaled(scaled);
        case PictureFile::JpegRead::Other:
            break;
        default:
            return QImage();
        }
    }
    const QImage thumbnail = reader.read();
    if (thumbnail.isNull())
        why = PictureFile::readerError(reader, size);
    return thumbnail;
}

QImage BrelvantaPicturesLoader::readIcon(const QString &resource, int side)
{
    return QImage(resource).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString BrelvantaPicturesLoader::cacheKey(const QString &path, const QDateTime &modified, qint64 size)
{
    // The time and size make a file written again under the same name a new entry.
    return path + QLatin1Char('\n') + QString::number(modified.toMSecsSinceEpoch()) + QLatin1Char('\n') +
           QString::number(size);
}

QList<BrelvantaPicturesLoader::Entry> BrelvantaPicturesLoader::listFolder(const Request &request,
                                                                          bool *readable) const
{
    QList<Entry> entries;
    // No folder (none is chosen): nothing, not the working folder.
    if (request.folder.isEmpty()) {
        *readable = true;
        return entries;
    }
    const QDir dir(request.folder);
    *readable = dir.exists() && dir.isReadable();
    if (!*readable)
        return entries;
    const QFileInfoList images = sortedGroup(dir, request.imageFilters, request.listingOrder);
    const QFileInfoList others = sortedGroup(dir, request.otherFilters, request.listingOrder);
    QSet<QString> seen;
    for (const QFileInfoList *group : {&images, &others}) {
        for (const QFileInfo &info : *group) {
            if (seen.contains(info.fileName()))
                continue;
            seen.insert(info.fileName());
            const QString path = info.absoluteFilePath();
            entries.append({info.fileName(), path, cacheKey(path, info.lastModified(), info.size())});
        }
    }
    return entries;
}

QImage BrelvantaPicturesLoader::cached(const QString &key)
{
    auto it = m_cache.find(key);
    if (it == m_cache.end())
        return QImage();
    it->lastUse = ++m_useClock;
    return it->thumbnail;
}

void BrelvantaPicturesLoader::remember(const QString &path, const QString &key, const QImage &thumbnail)
{
    const QString old = m_keyOfPath.value(path);
    if (!old.isEmpty() && old != key)
        m_cache.remove(old);
    m_keyOfPath.insert(path, key);
    m_cache.insert(key, {thumbnail, ++m_useClock});
    pruneCache();
}

void BrelvantaPicturesLoader::pruneCache()
{
    if (m_cache.size() <= m_cacheLimit)
        return;
    // Down to nine tenths at once, so that pruning stays rare.
    const int keep = qMax(1, m_cacheLimit - m_cacheLimit / 10);
    std::vector<quint64> uses;
    uses.reserve(size_t(m_cache.size()));
    for (const Cached &entry : qAsConst(m_cache))
        uses.push_back(entry.lastUse);
    const size_t drop = uses.size() - size_t(keep);
    std::nth_element(uses.begin(), uses.begin() + long(drop - 1), uses.end());
    const quint64 limit = uses[drop - 1];
    for (auto it = m_keyOfPath.begin(); it != m_keyOfPath.end();) {
        auto entry = m_cache.find(it.value());
        if (entry == m_cache.end() || entry->lastUse <= limit) {
            if (entry != m_cache.end())
                m_cache.erase(entry);
            it = m_keyOfPath.erase(it);
        } else {
            ++it;
        }
    }
}

void BrelvantaPicturesLoader::run()
{
    const JpegReader::StopScope stoppable(&m_abandon);
    forever {
        Request request;
        {
            QMutexLocker lock(&m_mutex);
            while (m_running && !m_restart)
                m_wakeUp.wait(&m_mutex);
            if (!m_running)
                return;
            m_restart = false;
            m_abandon = false;
            request = m_request;
        }

        bool readable = true;
        const QList<Entry> entries = listFolder(request, &readable);
        const Unlistable unlisted = readable ? unlistableNames(request.folder,
                                                               request.imageFilters + request.otherFilters)
                                             : Unlistable();

        // Cached thumbnails go out with the listing, so a folder seen before shows at once.
        QList<int> toRead;
        {
            QMutexLocker lock(&m_mutex);
            if (m_restart || !m_running)
                continue;
            m_listedFolder = request.folder;
            m_readable = readable;
            m_unlistedNames = unlisted.files;
            m_unlistedFolders = unlisted.folders;
            m_thumbnails.clear();
            m_ready.clear();
            m_unreadable.clear();
            for (int i = 0; i < entries.size(); ++i) {
                const QImage thumbnail = cached(entries.at(i).key);
                m_thumbnails.insert(entries.at(i).name, thumbnail);
                if (thumbnail.isNull())
                    toRead.append(i);
            }
        }
        emit listed();

        bool abandoned = false;
        int lastPercent = -1;
        const int total = toRead.size();
        for (int position = 0; position < total; ++position) {
            const Entry &entry = entries.at(toRead.at(position));
            const QString suffix = entry.name.mid(entry.name.lastIndexOf(QLatin1Char('.')) + 1);
            QString source = entry.path;
            int side = PictureSide;
            for (const SuffixIcon &icon : suffixIcons) {
                if (suffix == QLatin1String(icon.suffix)) {
                    source = QString::fromLatin1(icon.resource);
                    side = icon.side;
                    break;
                }
            }
            QImage thumbnail;
            QString reason;
            if (source == entry.path) {
                thumbnail = m_reader(source, side, &reason);
            } else {
                thumbnail = m_icons.value(source);
                if (thumbnail.isNull()) {
                    thumbnail = readIcon(source, side);
                    m_icons.insert(source, thumbnail);
                }
            }
            bool announce = false;
            {
                QMutexLocker lock(&m_mutex);
                if (m_restart || !m_running) {
                    abandoned = true;
                    break;
                }
                ++m_decodes;
                if (thumbnail.isNull()) {
                    m_unreadable.insert(entry.name, reason);
                } else {
                    // Icons are shared resources: caching them per file would only crowd out pictures.
                    if (source == entry.path)
                        remember(entry.path, entry.key, thumbnail);
                    m_thumbnails.insert(entry.name, thumbnail);
                    announce = m_ready.isEmpty();
                    m_ready.insert(entry.name, thumbnail);
                }
            }
            if (announce)
                emit thumbnailsReady();
            const int percent = int(double(position + 1) * 100.0 / (double(total) + 0.01));
            if (percent != lastPercent) {
                lastPercent = percent;
                emit setLoading(percent);
            }
        }
        if (abandoned)
            continue;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_running)
                return;
            if (m_restart)
                continue;
        }
        emit done();
    }
}
