#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

#include <functional>

// Writes a user's file so that it is either whole or not there: the bytes go
// to a temporary file beside it, every write, the last bytes and the sync to
// disk are checked, and only then is the file replaced. A failure removes
// the temporary file, leaves the file as it was and gives the reason in the
// user's words (a full disk, a read-only file) with what became of the file.
// Qt's save file alone keeps its last buffered bytes until the commit and
// renames a short file over the old one when they do not fit.
//
// The replaced file keeps what it was beyond its bytes: its mode, its owner
// and group where the user may set them (an administrator always may), and
// its place: a symbolic link's target is written, the link stays. A file
// with other hard links, or of a group that is none of the user's, is
// refused with its reason before anything is written: a rename would split
// it from its other names, which would keep the old bytes, or give it the
// user's group, and writing over it in place could leave it half-written.
// The temporary file's name is the file's own, shortened to fit the file
// system's limit, with ".brelvanta-unsaved-XXXXXX~"; it is locked while it
// is written, so a later write of the same file removes one a killed
// program left behind, and only a file that carries this mark.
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
        // As sync_file_range(2) with these flags: false with errno set.
        virtual bool syncRange(int fd, qint64 offset, qint64 length, unsigned int flags);
    };
    // The disk every saver uses from now on (nullptr: the system); returns the one before.
    static Disk *setDisk(Disk *disk);
    // The disk savers use now, for a sync run beside one.
    static Disk *disk();

    explicit FileSaver(const QString &path);
    ~FileSaver();
    FileSaver(const FileSaver &) = delete;
    FileSaver &operator=(const FileSaver &) = delete;

    bool open();
    bool write(const char *data, qint64 size);
    // The temporary file's path, for a library that writes only by path:
    // what it writes there is synced and renamed by commit().
    QByteArray temporaryPath() const { return m_temporary; }
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // The bytes up to `end` are written (here or on handle()): starts them
    // on their way to the disk and waits for those more than
    // writeBackAhead before them, so that the bytes not yet on the disk stay
    // few while a large file is written, and neither commit() nor a writer
    // that gives up midway waits long. False, the file given up, when the
    // disk cannot keep them.
    bool writeBack(qint64 end);
    static constexpr qint64 writeBackAhead = qint64(8) << 20;
    // Waits for a range of the file to be on the disk in place of
    // writeBack() on the writing thread, for a writer that may be stopped
    // meanwhile. False with errno set; ECANCELED: stopped, and writeBack()
    // returns false with the file as it was, for the writer to cancel.
    using Wait = std::function<bool(int fd, qint64 offset, qint64 length)>;
    void setWait(Wait wait) { m_wait = std::move(wait); }
    // Puts every byte written on the disk; false, the file given up, when it
    // cannot. For a writer that may still give up once they are there.
    bool sync();
    // Syncs and replaces the file; false leaves it as it was.
    bool commit();
    // Syncs and gives the file its name only while the name is free: a file
    // that appeared under it meanwhile, from any program, is kept, and the
    // reason says so (error() EEXIST). For a file whose name was free when
    // the user chose it.
    bool commitIfFree();
    void cancel();
    // The temporary file's descriptor, for a copy the kernel does.
    int handle() const { return m_fd; }
    // A write done on handle() by someone else failed with this errno.
    void fail(int error);
    // A write someone else did failed for this reason (in the user's words).
    void failWith(const QString &why);

    // Why it failed and what became of the file, in the user's words
    // ("the disk is full. … The file as it was is unchanged."); empty while all is well.
    QString reason() const { return m_reason; }
    int error() const { return m_error; }

    // The whole file at once; false with reason() in *reason.
    static bool save(const QString &path, const QByteArray &bytes, QString *reason);

    // Bytes free to an unprivileged writer on the disk of the folder that
    // holds path; -1 when the disk does not say. One system call, cheap
    // enough for every frame of a recording.
    static qint64 freeBytesBeside(const QString &path);

    // Why a library's file came out short when the library cannot say: a
    // disk with no room left is named, anything else is told as incomplete.
    static QString shortFileReason(const QString &path);

    // The bytes written through a descriptor someone else opened (Qt's save
    // file under QSettings) and synced, with the same checks; false with
    // the reason, without what became of the file, in *reason.
    static bool writeAndSync(int fd, const QByteArray &bytes, QString *reason);
    // The same without the sync, for a scratch file that only carries text
    // between two readers.
    static bool writeUnsynced(int fd, const QByteArray &bytes, QString *reason);

    // The reason a file's own text ends with: whether the file as it was is kept.
    static QString outcome(bool existed);
    // Why an existing file may not be replaced (it is read-only, or it has
    // other hard links); empty when it may.
    static QString refusal(const QString &path);
    // Only the first: why a file marked read-only may not be replaced.
    static QString readOnlyRefusal(const QString &path);
    // The file a path writes to: a symbolic link's final target.
    static QString target(const QString &path);
    // The temporary file's name for a file name:
    // "<name>.brelvanta-unsaved-XXXXXX~", the name shortened (never inside a
    // character) to fit nameMax bytes.
    static QByteArray temporaryName(const QByteArray &name, long nameMax);
    // Gives a temporary file (descriptor fd) what the file at `path` has
    // beyond its bytes: mode, owner and group as far as the user may set
    // them; a new file the mode the user's umask allows. Empty, or why the
    // file may not be replaced: its group is none of the user's, and would
    // lose its rights to it.
    static QString keepAttributes(int fd, const QString &path);

private:
    // 0, or the errno of the failed write.
    static int writeAll(int fd, const char *data, qint64 size);
    void removeTemporary();

    // Syncs and puts the file in place, replacing a file there or not.
    bool finish(bool replace);

    int m_fd = -1;
    // What writeBack() has started, and waited for, on the disk.
    qint64 m_started = 0;
    qint64 m_settled = 0;
    bool m_writeBack = true;
    Wait m_wait;
    QByteArray m_temporary;
    QString m_path;
    QString m_target;
    bool m_existed = false;
    bool m_open = false;
    QString m_reason;
    int m_error = 0;
};
