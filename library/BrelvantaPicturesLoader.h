#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// The picture browser's background thread: lists a folder, reads a small
// picture (or a file-type icon) for each entry and keeps what it read in a
// bounded cache. The newest folder request wins: a request made while a pass
// runs abandons that pass, the decode in hand stopping at its next row or
// scan where the decoder allows (a JPEG's), as does stop().
class BrelvantaPicturesLoader : public QThread
{
    Q_OBJECT

public:
    // Thumbnails kept for files of earlier folders; the oldest used go first.
    static constexpr int DefaultCacheLimit = 5000;
    // The longer side of a picture's thumbnail.
    static constexpr int PictureSide = 170;
    // Larger pictures other than JPEG get no thumbnail (their coders decode them whole).
    static constexpr qint64 MaxFullDecodePixels = 100'000'000;

    explicit BrelvantaPicturesLoader(QObject *parent = nullptr);
    // Stops the thread and waits for it, which the stop makes short.
    ~BrelvantaPicturesLoader() override;

    // Ends the thread: it reads nothing more.
    void stop();

    // Returns at once; the thread lists and reads the folder (a path ending in
    // a separator). listingOrder false reads each group newest first by
    // modification time, true by name in reverse order.
    void createThumbnails(const QString &folder, const QStringList &imageFilters, const QStringList &otherFilters,
                          bool listingOrder);
    // File name to thumbnail of the folder last asked for; a null image for a
    // file not read yet or not readable.
    QMap<QString, QImage> getThumbnails(QString *listedFolder = nullptr) const;
    // The thumbnails read since the last call, for the listing now shown.
    QMap<QString, QImage> takeReadyThumbnails(QString *listedFolder = nullptr);
    // The folder of the current listing, and whether it could be opened.
    QString listedFolder() const;
    bool folderReadable() const;
    // Names read and found damaged or vanished in the current listing, and why.
    QSet<QString> unreadableFiles() const;
    QString unreadableReason(const QString &name) const;
    // Files of the folder the listing leaves out, their names being no text
    // in the system's encoding (no valid UTF-8): the files cannot be named
    // to be opened, but are counted.
    int unlistedNames() const;
    // Its subfolders the folder tree leaves out for the same reason.
    int unlistedFolders() const;
    // Forgets the cached thumbnail of a file (its full path).
    void removeThumbnail(const QString &path);

    // What reads a picture's thumbnail, readScaledImage() unless set (tests),
    // before the thread starts.
    using Reader = std::function<QImage(const QString &path, int side, QString *reason)>;
    void setReader(Reader reader);

    void setCacheLimit(int entries);
    int cachedCount() const;
    // Counts the files actually decoded since construction (tests: cache hits read nothing).
    int decodeCount() const;

    // The picture at path scaled so that its longer side is side (a smaller
    // one as it is); null, with the reason in *reason, when it cannot be read.
    static QImage readScaledImage(const QString &path, int side, QString *reason = nullptr);
    // An icon of the program's resources, scaled to side.
    static QImage readIcon(const QString &resource, int side);

signals:
    // The folder has been listed: getThumbnails() holds every name.
    void listed();
    // takeReadyThumbnails() has something new.
    void thumbnailsReady();
    void done();
    void setLoading(int percent);

protected:
    void run() override;

private:
    struct Entry
    {
        QString name;
        QString path;
        QString key;
    };
    struct Request
    {
        QString folder;
        QStringList imageFilters;
        QStringList otherFilters;
        bool listingOrder = false;
    };

    QList<Entry> listFolder(const Request &request, bool *readable) const;
    static QString cacheKey(const QString &path, const QDateTime &modified, qint64 size);
    QImage cached(const QString &key);
    void remember(const QString &path, const QString &key, const QImage &thumbnail);
    void pruneCache();

    mutable QMutex m_mutex;
    QWaitCondition m_wakeUp;
    bool m_running = true;
    bool m_restart = false;
    // The decode in hand is no longer wanted: set with m_restart or at the
    // stop, cleared with m_restart under the lock.
    std::atomic<bool> m_abandon{false};
    Request m_request;
    QString m_listedFolder;
    bool m_readable = true;
    QMap<QString, QImage> m_thumbnails;
    QMap<QString, QImage> m_ready;
    QMap<QString, QString> m_unreadable;
    int m_unlistedNames = 0;
    int m_unlistedFolders = 0;
    // Path of every cached file to its key, so that a removal needs no file access.
    QHash<QString, QString> m_keyOfPath;
    struct Cached
    {
        QImage thumbnail;
        quint64 lastUse = 0;
    };
    QHash<QString, Cached> m_cache;
    quint64 m_useClock = 0;
    int m_cacheLimit = DefaultCacheLimit;
    int m_decodes = 0;
    QHash<QString, QImage> m_icons; // thread only
    Reader m_reader = &BrelvantaPicturesLoader::readScaledImage;
};
