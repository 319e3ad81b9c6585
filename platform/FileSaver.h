#pragma once

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

// Writes a user's file so that it is either whole or not there: the bytes go
// to a temporary file beside it, every write, the last bytes and the sync to
// disk are checked, and only then is the file replaced. A failure removes
// the temporary file, leaves the file as it was and gives the reason in the
// user's words (a full disk, a read-only file) with what became of the file.
// Qt's save file alone keeps its last buffered bytes until the commit and
// renames a short file over the old one when they do not fit.
class FileSaver
{
    Q_DECLARE_TR_FUNCTIONS(FileSaver)

public:
    // What the saver asks of the system; a test puts a disk that fills in its place.
    class Disk
    {
    public:
        virtual ~Disk() = default;
        // As write(2): the bytes taken, or -1 with errno set.
        virtual qint64 write(int fd, const char *data, qint64 size);
        // As fsync(2): false with errno set.
        virtual bool sync(int fd);
    };
    // The disk every saver uses from now on (nullptr: the system); returns the one before.
    static Disk *setDisk(Disk *disk);

    explicit FileSaver(const QString &path);
    ~FileSaver();
    FileSaver(const FileSaver &) = delete;
    FileSaver &operator=(const FileSaver &) = delete;

    bool open();
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Syncs and replaces the file; false leaves it as it was.
    bool commit();
    void cancel();
    // The temporary file's descriptor, for a copy the kernel does.
    int handle() const { return m_file.handle(); }
    // A write done on handle() by someone else failed with this errno.
    void fail(int error);

    // Why it failed and what became of the file, in the user's words
    // ("the disk is full. … The file as it was is unchanged."); empty while all is well.
    QString reason() const { return m_reason; }
    int error() const { return m_error; }

    // The whole file at once; false with reason() in *reason.
    static bool save(const QString &path, const QByteArray &bytes, QString *reason);

    // A file a library wrote by its path (`built`, in the same folder),
    // checked whole by the caller, synced and renamed over `path`; on a
    // failure `built` is removed and `path` kept as it was.
    static bool commitBuilt(const QString &built, const QString &path, QString *reason);
    // Why a library's file came out short when the library cannot say: a
    // disk with no room left is named, anything else is told as incomplete.
    static QString shortFileReason(const QString &path);

    // The bytes written through a descriptor someone else opened (Qt's save
    // file under QSettings) and synced, with the same checks; false with
    // the reason, without what became of the file, in *reason.
    static bool writeAndSync(int fd, const QByteArray &bytes, QString *reason);

    // The reason a file's own text ends with: whether the file as it was is kept.
    static QString outcome(bool existed);
    // Why an existing file may not be replaced (it is read-only); empty when it may.
    static QString refusal(const QString &path);

private:
    // 0, or the errno of the failed write.
    static int writeAll(int fd, const char *data, qint64 size);
    void failWith(const QString &why);

    QSaveFile m_file;
    QString m_path;
    bool m_existed = false;
    bool m_open = false;
    QString m_reason;
    int m_error = 0;
};
