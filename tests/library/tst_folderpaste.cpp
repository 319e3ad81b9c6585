#include "TestEnvironment.h"

#include "library/FilePaste.h"
#include "library/PictureCopy.h"
#include "platform/BackgroundJobs.h"
#include "platform/DiskWaiter.h"
#include "platform/FileSaver.h"
#include "platform/StagingFolder.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 977) & 0xff);
    return data;
}

// Every entry under a folder, as an independent reader sees it: its place,
// then its kind and bytes, its link, or "folder"; with `attributes` also its
// permissions and modification time to the nanosecond.
QMap<QString, QByteArray> treeOf(const QString &folder, bool attributes = false, const QString &place = QString())
{
    QMap<QString, QByteArray> tree;
    const QByteArray at = QFile::encodeName(folder + place);
    DIR *dir = ::opendir(at.constData());
    if (!dir)
        return tree;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString inside = place + '/' + QFile::decodeName(name);
        const QByteArray path = at + '/' + name;
        struct stat status {};
        ::lstat(path.constData(), &status);
        QByteArray seen;
        if (S_ISLNK(status.st_mode)) {
            QByteArray target(4096, 0);
            target.truncate(int(::readlink(path.constData(), target.data(), size_t(target.size()))));
            seen = "link to " + target;
        } else if (S_ISDIR(status.st_mode)) {
            seen = "folder";
            tree.insert(treeOf(folder, attributes, inside));
        } else {
            QFile file(QFile::decodeName(path));
            seen = file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable";
        }
        if (attributes) {
            if (!S_ISLNK(status.st_mode))
                seen += " mode " + QByteArray::number(status.st_mode & 07777, 8);
            seen += " modified " + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
                    + QByteArray::number(qint64(status.st_mtim.tv_nsec));
        }
        tree[inside] = seen;
    }
    ::closedir(dir);
    return tree;
}

void setTimes(const QString &path, const QDateTime &when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    const struct timespec times[2] = {{ms / 1000, 123456789}, {ms / 1000, 987654321}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

void setMode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// What the program makes for a paste of `source` into `folder`, left as a
// kill leaves it: a child process pastes, and is killed once the first
// chunk of a file is written.
void killedPaste(const QString &source, const QString &folder)
{
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(ready[0]);
        const FilePaste paste({FilePaste::Entry{source, QString(), false}}, folder, false);
        const std::atomic<bool> never{false};
        paste.run(never, [&](qint64 written, qint64) {
            if (written > 0) {
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                for (;;)
                    ::pause();
            }
        });
        ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    QCOMPARE(got, ssize_t(1));
}

QStringList stagingNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".brelvanta-paste-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A disk whose sync of a file waits to be let go, as a slow disk's does,
// telling the test when it began. Its semaphores outlive any sync left waiting.
QSemaphore syncGo;
class HeldSync : public FileSaver::Disk
{
public:
    HeldSync()
        : m_previous(FileSaver::setDisk(this))
    {
        syncGo.tryAcquire(syncGo.available());
    }
    ~HeldSync() override
    {
        FileSaver::setDisk(m_previous);
        syncGo.release(1000);
    }
    bool sync(int fd) override
    {
        if (begins)
            begins();
        syncGo.acquire();
        return ::fsync(fd) == 0;
    }
    std::function<void()> begins;

private:
    FileSaver::Disk *m_previous;
};

// A disk whose sync of a file is held until let go, and that tells which
// process holds it: made for the helper that waits on the disk, it only
// opens, reads and writes named pipes by their paths. Given a folder to
// hold, it holds only that folder's syncs.
class ForkSafeHeldSync : public FileSaver::Disk
{
public:
    explicit ForkSafeHeldSync(const QString &folder, const QString &held = QString())
        : m_told(QFile::encodeName(folder + "/told"))
        , m_go(QFile::encodeName(folder + "/go"))
    {
        struct stat status {};
        if (!held.isEmpty() && ::stat(QFile::encodeName(held).constData(), &status) == 0)
            m_held = status.st_ino;
        ::mkfifo(m_told.constData(), 0600);
        ::mkfifo(m_go.constData(), 0600);
        // Read and write: a sync that tells never waits for the reader.
        m_toldFd = ::open(m_told.constData(), O_RDWR | O_CLOEXEC);
        m_previous = FileSaver::setDisk(this);
        DiskWaiter::declareForkSafe(this);
    }
    ~ForkSafeHeldSync() override
    {
        letGo();
        DiskWaiter::declareForkSafe(nullptr);
        FileSaver::setDisk(m_previous);
        ::close(m_toldFd);
    }
    bool sync(int fd) override
    {
        struct stat status {};
        if (m_held != 0 && (::fstat(fd, &status) != 0 || status.st_ino != m_held))
            return ::fsync(fd) == 0;
        const pid_t self = ::getpid();
        const int told = ::open(m_told.constData(), O_WRONLY);
        if (told >= 0) {
            (void)!::write(told, &self, sizeof self);
            ::close(told);
        }
        // Opens once the test lets it go; after that no sync waits.
        if (!m_let.load()) {
            const int go = ::open(m_go.constData(), O_RDONLY);
            if (go >= 0)
                ::close(go);
        }
        return ::fsync(fd) == 0;
    }
    // No sync is to come: holder() answers 0.
    void noMore()
    {
        const pid_t none = 0;
        (void)!::write(m_toldFd, &none, sizeof none);
    }
    // The process whose sync began, once one has (0: none began).
    pid_t holder()
    {
        pid_t pid = 0;
        if (::read(m_toldFd, &pid, sizeof pid) != ssize_t(sizeof pid))
            pid = 0;
        m_seen = pid > 0;
        return pid;
    }
    void letGo()
    {
        // Nobody waits to be let go before a sync has begun.
        if (!m_seen || m_let.exchange(true))
            return;
        const int go = ::open(m_go.constData(), O_WRONLY);
        if (go >= 0)
            ::close(go);
    }

private:
    QByteArray m_told;
    QByteArray m_go;
    int m_toldFd = -1;
    bool m_seen = false;
    ino_t m_held = 0;
    std::atomic<bool> m_let{false};
    FileSaver::Disk *m_previous = nullptr;
};

// The files, under no name left, that a process holds open.
QStringList heldRemoved(pid_t pid)
{
    QStringList held;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(folder + '/' + fd);
        if (target.endsWith(QLatin1String(" (deleted)")))
            held << target;
    }
    return held;
}

} // namespace

class TestFolderPaste : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    // The next paste, or a picture's Save A Copy, into a folder removes what
    // a killed paste left there, and nothing the program cannot prove it
    // made: a folder of the user's of that name, one of another user, a
    // link, one a running paste holds, a copy of a leftover, and what was
    // put into a leftover after the kill all stay as they were.
    void onlyWhatTheProgramMadeGoes_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("saveACopy");
        const QStringList kinds{"killed paste", "files added after the kill", "user's folder of that name",
                                "user's folder with a forged mark", "copy of a killed paste", "link to a killed paste",
                                "held by a running paste", "another user's killed paste"};
        for (const QString &kind : kinds) {
            if (kind.startsWith("another user") && ::geteuid() != 0)
                continue; // only root can give a folder to another user
            QTest::addRow("%s, next paste", qPrintable(kind)) << kind << false;
            QTest::addRow("%s, save a copy", qPrintable(kind)) << kind << true;
        }
    }

    void onlyWhatTheProgramMadeGoes()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, saveACopy);
        QTemporaryDir dir;
        const QString target = dir.filePath("target");
        const QString elsewhere = dir.filePath("elsewhere");
        const QString source = dir.filePath("Visit");
        QVERIFY(QDir().mkpath(target) && QDir().mkpath(elsewhere) && QDir().mkpath(source + "/inner"));
        write(source + "/a.txt", "first");
        write(source + "/inner/big.avi", pattern(3 << 19));

        // The rows whose leftover the program itself left in the target folder.
        const bool killed = QStringList{"killed paste", "files added after the kill", "held by a running paste",
                                        "another user's killed paste"}
                                .contains(leftover);
        if (killed)
            killedPaste(source, target + '/');
        if (QTest::currentTestFailed())
            return;
        const QStringList made = stagingNames(target);
        QCOMPARE(made.size(), killed ? 1 : 0);
        const QString staging = killed ? target + '/' + made.first() : QString();
        // What the program made, as the kill left it.
        const QMap<QString, QByteArray> programs = treeOf(target);
        if (killed)
            QVERIFY2(programs.keys().join(' ').contains(".brelvanta-unsaved-"), "the kill left no part file");

        int held = -1;
        if (leftover == "files added after the kill") {
            write(staging + "/notes.txt", "the user's notes");
            write(staging + "/Visit/photo.jpg", "the user's photo");
        } else if (leftover.startsWith("user's folder")) {
            const QString own = target + "/.brelvanta-paste-abc123";
            QVERIFY(QDir().mkpath(own));
            write(own + "/notes.txt", "the user's notes");
            write(own + "/photo.jpg", "the user's photo");
            if (leftover.contains("forged")) {
                // As the program writes its mark, but naming another folder.
                write(own + '/' + StagingFolder::markName(),
                      "brelvanta-staging 1 " + StagingFolder::runToken() + " 1 2 "
                          + QByteArray::number(::geteuid()) + "\n");
                setMode(own + '/' + StagingFolder::markName(), 0600);
            }
            setMode(own, 0700);
        } else if (leftover == "copy of a killed paste") {
            const QString other = dir.filePath("other");
            QVERIFY(QDir().mkpath(other));
            killedPaste(source, other + '/');
            const QString original = other + '/' + stagingNames(other).first();
            QCOMPARE(QProcess::execute("cp", {"-a", original, target + "/.brelvanta-paste-C0pied"}), 0);
        } else if (leftover == "link to a killed paste") {
            killedPaste(source, elsewhere + '/');
            const QString original = elsewhere + '/' + stagingNames(elsewhere).first();
            QVERIFY(QFile::link(original, target + "/.brelvanta-paste-L1nked"));
        } else if (leftover == "held by a running paste") {
            held = ::open(QFile::encodeName(staging).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(held >= 0);
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        } else if (leftover == "another user's killed paste") {
            const passwd *nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(QProcess::execute("chown", {"-R", QString::number(nobody->pw_uid), staging}), 0);
        }
        const QMap<QString, QByteArray> before = treeOf(target);
        const QMap<QString, QByteArray> beforeElsewhere = treeOf(elsewhere);
        // Proven the program's own and free: what it made goes, what was added stays.
        const bool proven = leftover == "killed paste" || leftover == "files added after the kill";
        QMap<QString, QByteArray> expected = before;
        if (proven) {
            for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
                const bool holdsAdded = std::any_of(before.keyBegin(), before.keyEnd(), [&](const QString &path) {
                    return !programs.contains(path) && path.startsWith(it.key() + '/');
                });
                const bool isMark = it.key().endsWith('/' + StagingFolder::markName());
                if (!holdsAdded && !(isMark && expected.size() > programs.size()))
                    expected.remove(it.key());
            }
        }

        write(dir.filePath("c.jpg"), "a picture");
        write(dir.filePath("c.txt"), "its measurements");
        if (saveACopy) {
            QString error;
            QVERIFY2(PictureCopy::copy(dir.filePath("c.jpg"), target + "/c.jpg", false, PictureCopy::SideFile::New,
                                       &error),
                     qPrintable(error));
            QTRY_VERIFY(!BackgroundJobs::running().contains("staging leftovers"));
        } else {
            const FilePaste paste({FilePaste::Entry{dir.filePath("c.jpg"), dir.filePath("c.txt"), false}},
                                  target + '/', false);
            const std::atomic<bool> never{false};
            const FilePaste::Report report = paste.run(never, {});
            QCOMPARE(report.pasted, QStringList{"c.jpg"});
            QVERIFY(report.failures.isEmpty());
        }
        if (held >= 0)
            ::close(held);
        expected.insert("/c.jpg", "file a picture");
        expected.insert("/c.txt", "file its measurements");
        QCOMPARE(treeOf(target), expected);
        QCOMPARE(treeOf(elsewhere), beforeElsewhere);
    }

    // A pasted or a cut folder keeps each file's and folder's permissions
    // and modification time; a cut within one file system is a rename, and
    // one across file systems leaves nothing of the source once the copy is
    // whole. A private file stays private.
    void aFolderKeepsModesAndTimes_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("acrossFileSystems");
        QTest::newRow("paste") << false << false;
        QTest::newRow("cut") << true << false;
        QTest::newRow("paste to another file system") << false << true;
        QTest::newRow("cut to another file system") << true << true;
    }

    void aFolderKeepsModesAndTimes()
    {
        QFETCH(bool, cut);
        QFETCH(bool, acrossFileSystems);
        QTemporaryDir dir;
        std::unique_ptr<QTemporaryDir> other;
        if (acrossFileSystems) {
            struct stat here {}, shm {};
            if (::stat(QFile::encodeName(dir.path()).constData(), &here) != 0
                || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
                QSKIP("no second file system at /dev/shm");
            other = std::make_unique<QTemporaryDir>("/dev/shm/folderpaste-XXXXXX");
            QVERIFY(other->isValid());
        }
        const QString target = (other ? other->path() : dir.filePath("target")) + '/';
        QVERIFY(QDir().mkpath(target));
        const QString source = dir.filePath("Visit");
        QVERIFY(QDir().mkpath(source + "/old/deeper"));
        write(source + "/private.jpg", "a private picture");
        write(source + "/notes.txt", "notes");
        write(source + "/old/deeper/kept.txt", "read only");
        QVERIFY(QFile::link("notes.txt", source + "/link"));
        setMode(source + "/private.jpg", 0600);
        setMode(source + "/notes.txt", 0644);
        setMode(source + "/old/deeper/kept.txt", 0400);
        setMode(source + "/old/deeper", 0750);
        setMode(source + "/old", 0711);
        setMode(source, 0750);
        setTimes(source + "/private.jpg", QDateTime({2020, 3, 4}, {5, 6}, Qt::UTC));
        setTimes(source + "/notes.txt", QDateTime({2018, 1, 2}, {3, 4}, Qt::UTC));
        setTimes(source + "/old/deeper/kept.txt", QDateTime({2016, 7, 8}, {9, 10}, Qt::UTC));
        setTimes(source + "/link", QDateTime({2015, 1, 1}, {0, 0}, Qt::UTC));
        setTimes(source + "/old/deeper", QDateTime({2017, 2, 3}, {4, 5}, Qt::UTC));
        setTimes(source + "/old", QDateTime({2019, 9, 9}, {9, 9}, Qt::UTC));
        setTimes(source, QDateTime({2021, 11, 12}, {13, 14}, Qt::UTC));
        const QMap<QString, QByteArray> original = treeOf(source, true);
        struct stat sourceStatus {};
        QCOMPARE(::stat(QFile::encodeName(source).constData(), &sourceStatus), 0);

        const FilePaste paste({FilePaste::Entry{source, QString(), false}}, target, cut);
        const std::atomic<bool> never{false};
        const FilePaste::Report report = paste.run(never, {});
        QCOMPARE(report.pasted, QStringList{"Visit"});
        QVERIFY2(report.failures.isEmpty(), qPrintable(report.failures.join('\n')));

        QCOMPARE(treeOf(target + "Visit", true), original);
        QMap<QString, QByteArray> top = treeOf(target, true);
        QCOMPARE(top.value("/Visit"), QByteArray("folder mode 750 modified ") + QByteArray::number(qint64(sourceStatus.st_mtim.tv_sec))
                                           + '.' + QByteArray::number(qint64(sourceStatus.st_mtim.tv_nsec)));
        QCOMPARE(stagingNames(target), QStringList());
        QCOMPARE(QFileInfo::exists(source), !cut);
        if (!cut)
            QCOMPARE(treeOf(source, true), original);
        struct stat moved {};
        QCOMPARE(::stat(QFile::encodeName(target + "Visit").constData(), &moved), 0);
        // Within one file system a cut moves the folder itself.
        QCOMPARE(moved.st_ino == sourceStatus.st_ino && moved.st_dev == sourceStatus.st_dev, cut && !acrossFileSystems);
    }

    // A cut across file systems removes of its source only what the copy
    // holds: a file that changed after it was copied stays, and so does the
    // folder holding it, and the user is told.
    void aCutKeepsWhatChangedMeanwhile()
    {
        QTemporaryDir dir;
        struct stat here {}, shm {};
        if (::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 || ::stat("/dev/shm", &shm) != 0
            || here.st_dev == shm.st_dev)
            QSKIP("no second file system at /dev/shm");
        QTemporaryDir other("/dev/shm/folderpaste-XXXXXX");
        const QString source = dir.filePath("Visit");
        QVERIFY(QDir().mkpath(source + "/inner"));
        write(source + "/a.txt", "first");
        write(source + "/inner/b.txt", pattern(100000));
        // Written again once the copy has it whole, before the source goes.
        bool changed = false;
        const FilePaste paste({FilePaste::Entry{source, QString(), false}}, other.path() + '/', true);
        const std::atomic<bool> never{false};
        const FilePaste::Report report = paste.run(never, [&](qint64 written, qint64 total) {
            if (written == total && !changed) {
                changed = true;
                write(source + "/inner/b.txt", "changed meanwhile");
            }
        });
        QVERIFY(changed);
        QCOMPARE(report.pasted, QStringList{"Visit"});
        QCOMPARE(report.failures.size(), 1);
        QVERIFY2(report.failures.first().contains("could not be removed"), qPrintable(report.failures.first()));
        QCOMPARE(treeOf(source), (QMap<QString, QByteArray>{{"/inner", "folder"},
                                                              {"/inner/b.txt", "file changed meanwhile"}}));
    }

    // A stop while the disk takes its time over a copy's last sync ends the
    // paste at once, the sync left to finish by itself, with nothing under
    // a name and nothing in the staging folder.
    void aStopDuringASlowSyncKeepsNothing_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }

    void aStopDuringASlowSyncKeepsNothing()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString target = dir.filePath("target") + '/';
        QVERIFY(QDir().mkpath(target));
        const QString source = dir.filePath(folder ? "Visit" : "big.avi");
        if (folder) {
            QVERIFY(QDir().mkpath(source));
            write(source + "/big.avi", pattern(100000));
        } else {
            write(source, pattern(100000));
        }
        std::atomic<bool> cancel{false};
        HeldSync disk;
        disk.begins = [&cancel] { cancel = true; };
        const FilePaste paste({FilePaste::Entry{source, QString(), false}}, target, false);
        const FilePaste::Report report = paste.run(cancel, {});
        QVERIFY(report.cancelled);
        QVERIFY(report.pasted.isEmpty());
        QCOMPARE(treeOf(target), (QMap<QString, QByteArray>{}));
    }

    // A thread blocked in a sync holds the program's end until the disk is
    // done, whatever stops it: the sync is waited for in another process,
    // which also takes the last close of the file given up.
    void aSyncHeldByTheDiskHoldsNoThreadOfTheProgram_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("file") << false << true;
        QTest::newRow("folder") << true << true;
        // The first sync is a folder's own, of the names it holds.
        QTest::newRow("folder of empty folders") << true << false;
    }

    void aSyncHeldByTheDiskHoldsNoThreadOfTheProgram()
    {
        QFETCH(bool, folder);
        QFETCH(bool, withFile);
        QTemporaryDir dir;
        const QString target = dir.filePath("target") + '/';
        QVERIFY(QDir().mkpath(target));
        const QString source = dir.filePath(folder ? "Visit" : "big.avi");
        if (folder) {
            QVERIFY(QDir().mkpath(withFile ? source : source + "/sub/inner"));
            if (withFile)
                write(source + "/big.avi", pattern(100000));
        } else {
            write(source, pattern(100000));
        }
        std::atomic<bool> cancel{false};
        ForkSafeHeldSync disk(dir.path());
        FilePaste::Report report;
        std::thread copying([&] {
            const FilePaste paste({FilePaste::Entry{source, QString(), false}}, target, false);
            report = paste.run(cancel, {});
            disk.noMore();
        });
        const pid_t holder = disk.holder();
        const bool elsewhere = holder > 0 && holder != ::getpid();
        if (elsewhere) {
            cancel = true;
        } else {
            // Let it go first, or the copy never returns.
            disk.letGo();
        }
        copying.join();
        QVERIFY2(holder > 0, "no sync went through the disk");
        QVERIFY2(elsewhere, "the sync held a thread of the copying process");
        QVERIFY(report.cancelled);
        QVERIFY(report.pasted.isEmpty());
        QCOMPARE(treeOf(target), (QMap<QString, QByteArray>{}));
        if (!withFile) {
            disk.letGo();
            return;
        }
        // The file given up, its name gone, is still held there, until the disk is done.
        const QStringList held = heldRemoved(holder);
        QCOMPARE(held.size(), 1);
        QVERIFY2(held.first().contains(QLatin1String(".brelvanta-unsaved-")), qPrintable(held.first()));
        disk.letGo();
    }

    void aStopWhileTheNameGoesToTheDiskKeepsBoth_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("cut");
        QTest::newRow("file") << false << false;
        QTest::newRow("file, cut") << false << true;
        QTest::newRow("folder") << true << false;
        QTest::newRow("folder, cut") << true << true;
    }

    // The target folder's sync after the copy took its name waits behind all
    // the disk has queued: a stop there neither waits for it nor removes a
    // cut's source, whose copy's name may not be on the disk yet.
    void aStopWhileTheNameGoesToTheDiskKeepsBoth()
    {
        QFETCH(bool, folder);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        struct stat here {}, shm {};
        if (::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 || ::stat("/dev/shm", &shm) != 0
            || here.st_dev == shm.st_dev)
            QSKIP("no second file system at /dev/shm");
        // From another file system, so that a cut is a copy and then a removal.
        QTemporaryDir other(QStringLiteral("/dev/shm/folderpaste-XXXXXX"));
        const QString target = dir.filePath("target") + '/';
        QVERIFY(QDir().mkpath(target));
        const QString source = other.filePath(folder ? "Visit" : "big.avi");
        if (folder) {
            QVERIFY(QDir().mkpath(source + "/sub"));
            write(source + "/sub/a.jpg", pattern(3000));
            write(source + "/b.txt", "note");
        } else {
            write(source, pattern(100000));
        }
        const QMap<QString, QByteArray> before = treeOf(other.path());
        std::atomic<bool> cancel{false};
        ForkSafeHeldSync disk(dir.path(), target);
        FilePaste::Report report;
        std::thread copying([&] {
            const FilePaste paste({FilePaste::Entry{source, QString(), false}}, target, cut);
            report = paste.run(cancel, {});
            disk.noMore();
        });
        const pid_t holder = disk.holder();
        const bool elsewhere = holder > 0 && holder != ::getpid();
        if (elsewhere)
            cancel = true;
        else
            disk.letGo();
        copying.join();
        disk.letGo();
        QVERIFY2(holder > 0, "the target folder's sync went past the disk");
        QVERIFY2(elsewhere, "the sync held a thread of the copying process");
        // The copy has its name, whole; the source is all there still.
        const QString name = QFileInfo(source).fileName();
        QCOMPARE(report.pasted, QStringList{name});
        QCOMPARE(report.cancelled, cut);
        QCOMPARE(treeOf(other.path()), before);
        QCOMPARE(treeOf(target), before);
    }
};

QTEST_MAIN(TestFolderPaste)
#include "tst_folderpaste.moc"
