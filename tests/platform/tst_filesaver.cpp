#include "FullDisk.h"

#include "platform/BackgroundSave.h"
#include "platform/FileSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// A small tmpfs of its own, when the test may mount one (as root in CI).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &path)
        : m_path(path)
    {
        if (::geteuid() != 0)
            return;
        m_mounted = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

// Writes the bytes in pieces of an encoder's size, as a picture coder does.
BackgroundSave::Writer piecesOf(const QByteArray &bytes)
{
    return [bytes](QIODevice &out, QString *) {
        for (int at = 0; at < bytes.size(); at += 8192)
            if (out.write(bytes.constData() + at, std::min(8192, bytes.size() - at)) < 0)
                return false;
        return true;
    };
}

// A writer that writes its first piece, says so, and waits to be let go
// before it writes the rest.
struct HeldWriter
{
    QSemaphore started;
    QSemaphore go;
    std::atomic<bool> secondWriteFailed{false};

    BackgroundSave::Writer writer(const QByteArray &bytes)
    {
        return [this, bytes](QIODevice &out, QString *) {
            const int half = bytes.size() / 2;
            if (out.write(bytes.constData(), half) < 0)
                return false;
            started.release();
            go.acquire();
            if (out.write(bytes.constData() + half, bytes.size() - half) < 0) {
                secondWriteFailed = true;
                return false;
            }
            return true;
        };
    }
};

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    // Whatever fails, and wherever in the write: the file as it was stays,
    // nothing else is left beside it, and the reason names the cause and
    // what became of the file. The same beside the window's thread, the
    // bytes written by a worker in an encoder's pieces.
    void wholeOrNothing_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("failSync");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("why");  // empty: saved
        QTest::addColumn<QString>("after");

        const QString full = QStringLiteral("the disk is full");
        const QString kept = QStringLiteral("The file as it was is unchanged.");
        const QString none = QStringLiteral("No part of it was left on the disk.");
        // The room the file's bytes need, and one byte less.
        const qint64 enough = -1;
        const qint64 oneShort = -2;
        for (const bool beside : {false, true}) {
            const auto row = [beside](const char *name) -> QTestData & {
                return QTest::addRow("%s%s", name, beside ? ", beside the window" : "") << beside;
            };
            row("room enough, replacing") << enough << false << true << false << QString() << QString();
            row("room enough, new") << enough << false << false << false << QString() << QString();
            row("full part-way, replacing") << qint64(4096) << false << true << false << full << kept;
            row("full part-way, new") << qint64(4096) << false << false << false << full << none;
            row("no room at all") << qint64(0) << false << true << false << full << kept;
            row("short of the last byte") << oneShort << false << true << false << full << kept;
            row("the sync fails") << enough << true << true << false
                                  << QStringLiteral("could not be read or written") << kept;
            row("read-only file") << enough << false << true << true << QStringLiteral("read-only") << kept;
        }
    }

    void wholeOrNothing()
    {
        QFETCH(bool, beside);
        QFETCH(qint64, room);
        QFETCH(bool, failSync);
        QFETCH(bool, existing);
        QFETCH(bool, readOnly);
        QFETCH(QString, why);
        QFETCH(QString, after);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray old = pattern(3000);
        if (existing)
            writeFile(path, old);
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Beside the window, more than the worker gathers into one write.
        const QByteArray data = pattern(beside ? (3 << 20) + 6910 : 6910);
        if (room < 0)
            room = room == -1 ? data.size() + (1 << 20) : data.size() - 1;

        QString reason;
        bool saved = false;
        {
            FullDisk disk(room, failSync);
            if (beside) {
                BackgroundSave save(path, piecesOf(data));
                QSignalSpy finished(&save, &BackgroundSave::finished);
                QVERIFY(save.isRunning());
                QTRY_COMPARE(finished.count(), 1);
                QVERIFY(!save.isRunning());
                saved = finished.first().at(0).toBool();
                reason = finished.first().at(1).toString();
            } else {
                saved = FileSaver::save(path, data, &reason);
            }
        }
        QCOMPARE(saved, why.isEmpty());
        if (saved) {
            QCOMPARE(readFile(path), data);
            QVERIFY(reason.isEmpty());
        } else {
            QVERIFY2(reason.contains(why), qPrintable(reason));
            QVERIFY2(reason.endsWith(after), qPrintable(reason));
            QCOMPARE(QFileInfo::exists(path), existing);
            if (existing)
                QCOMPARE(readFile(path), old);
        }
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(left, (saved || existing) ? QStringList{QStringLiteral("picture.png")} : QStringList());
    }

    // A replaced file keeps who may read and write it.
    void replacingKeepsThePermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared.csv"));
        writeFile(path, "old");
        const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                          | QFile::ReadOther | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(path, shared));
        QString reason;
        QVERIFY2(FileSaver::save(path, "new", &reason), qPrintable(reason));
        QCOMPARE(QFileInfo(path).permissions(), shared);

        // The same for a file a library wrote by the temporary file's path.
        FileSaver saver(path);
        QVERIFY(saver.open());
        writeFile(QFile::decodeName(saver.temporaryPath()), "newer");
        QVERIFY2(saver.commit(), qPrintable(saver.reason()));
        QCOMPARE(readFile(path), QByteArray("newer"));
        QCOMPARE(QFileInfo(path).permissions(), shared);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shared.csv")});
    }

    // A library's file whose sync fails is removed and the old file kept.
    void aBuiltFileThatCannotBeKeptGoes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawing.dxf"));
        writeFile(path, "old drawing");
        QString reason;
        {
            FullDisk disk(1 << 20, true);
            FileSaver saver(path);
            QVERIFY(saver.open());
            writeFile(QFile::decodeName(saver.temporaryPath()), "new drawing");
            QVERIFY(!saver.commit());
            reason = saver.reason();
        }
        QVERIFY2(reason.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(reason));
        QCOMPARE(readFile(path), QByteArray("old drawing"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("drawing.dxf")});
    }

    // A saved file keeps its owner and group, its mode, and a link to it
    // stays a link; a file with other hard links is refused, unchanged.
    void whatTheFileIsBeyondItsBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("owner and group") << "owner";
        QTest::newRow("relative symbolic link") << "relative link";
        QTest::newRow("absolute symbolic link") << "absolute link";
        QTest::newRow("link to a link") << "link to a link";
        QTest::newRow("hard link") << "hard link";
    }

    void whatTheFileIsBeyondItsBytes()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString file = dir.filePath(QStringLiteral("real/notes.csv"));
        writeFile(file, "old");
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                                | QFile::ReadGroup | QFile::WriteGroup));
        QString saved = file;
        const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("notes.csv")));
        if (kind == "owner") {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
        } else if (kind == "relative link") {
            QVERIFY(::symlink("real/notes.csv", link.constData()) == 0);
        } else if (kind == "absolute link") {
            QVERIFY(::symlink(QFile::encodeName(file).constData(), link.constData()) == 0);
        } else if (kind == "link to a link") {
            QVERIFY(::symlink("real/notes.csv", link.constData()) == 0);
            QVERIFY(::symlink("notes.csv", QFile::encodeName(dir.filePath(QStringLiteral("again.csv"))).constData())
                    == 0);
        } else {
            QVERIFY(::link(QFile::encodeName(file).constData(), link.constData()) == 0);
        }
        if (kind.endsWith("link"))
            saved = dir.filePath(kind == "link to a link" ? QStringLiteral("again.csv") : QStringLiteral("notes.csv"));
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &before) == 0);

        QString reason;
        const bool written = FileSaver::save(saved, "new", &reason);
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        if (kind == "hard link") {
            QVERIFY(!written);
            QVERIFY2(reason.contains(QStringLiteral("hard links")), qPrintable(reason));
            QVERIFY2(reason.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(reason));
            QCOMPARE(readFile(file), QByteArray("old"));
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_nlink, nlink_t(2));
            return;
        }
        QVERIFY2(written, qPrintable(reason));
        QCOMPARE(readFile(file), QByteArray("new"));
        if (kind.endsWith("link"))
            QVERIFY(QFileInfo(QFile::decodeName(link)).isSymLink());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("notes.csv")});
    }

    // Another user, not of the file's group, writing a file of that group:
    // replaced, it would pass to the user's group, and the group would lose
    // its rights; it is refused, unchanged, with the reason.
    void aGroupThatIsNotTheUsersIsNotLost()
    {
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString path = dir.filePath(QStringLiteral("shared.jpg"));
        writeFile(path, "old");
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::chown(native.constData(), 65534, 100) == 0);
        QVERIFY(::chmod(native.constData(), 0664) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // As "nobody", of no group but its own.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            QString reason;
            const bool saved = FileSaver::save(path, "new", &reason);
            ::_exit(!saved && reason.contains(QStringLiteral("group"))
                            && reason.endsWith(QStringLiteral("The file as it was is unchanged."))
                        ? 0
                        : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(readFile(path), QByteArray("old"));
        struct stat after {};
        QVERIFY(::stat(native.constData(), &after) == 0);
        QCOMPARE(after.st_gid, gid_t(100));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shared.jpg")});
    }

    // The temporary name fits the file system's limit for any name that
    // does, and is cut before a character, not inside it.
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("251 bytes") << QString(247, QLatin1Char('n')) + QStringLiteral(".jpg");
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + QStringLiteral(".jpg");
        QTest::newRow("125 Cyrillic letters") << QString(125, QChar(0x0436)) + QStringLiteral(".jpg");
        QTest::newRow("Cyrillic, 255 bytes") << QStringLiteral("n") + QString(125, QChar(0x0436))
                                                    + QStringLiteral(".jpg");
    }

    void longNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeFile(path, "old");
        QString reason;
        QVERIFY2(FileSaver::save(path, "new", &reason), qPrintable(reason));
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        const QByteArray temporary = FileSaver::temporaryName(QFile::encodeName(name), 255);
        QVERIFY(temporary.size() <= 255);
        QVERIFY(temporary.endsWith("XXXXXX~"));
        QVERIFY(QString::fromUtf8(temporary).toUtf8() == temporary);
    }

    // A temporary file a killed write left is removed by the next write of
    // its file; one being written, another file's, and every file of the
    // user's, whatever it is called, stays. "XXXXXX" in a name: made as the
    // saver makes its temporary file, from the name it gives.
    void leftoversOfAKilledWrite_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("removed");
        const QString temporary = QString::fromUtf8(FileSaver::temporaryName("drawing.dxf", 255));
        QTest::newRow("left by a killed write") << temporary << false << true;
        QTest::newRow("still being written") << temporary << true << false;
        QTest::newRow("another file's")
            << QString::fromUtf8(FileSaver::temporaryName("drawing.dx", 255)) << false << false;
        QTest::newRow("the user's backup") << "drawing.dxf.backup" << false << false;
        QTest::newRow("an editor's backup") << "drawing.dxf.backup~" << false << false;
        QTest::newRow("the user's dated copy") << "drawing.dxf.2024v1~" << false << false;
        QTest::newRow("the mark of earlier versions") << "drawing.dxf.a1B2c3~" << false << false;
    }

    void leftoversOfAKilledWrite()
    {
        QFETCH(QString, other);
        QFETCH(bool, locked);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawing.dxf"));
        writeFile(path, "old");
        QByteArray made = QFile::encodeName(dir.filePath(other));
        if (other.contains(QLatin1String("XXXXXX"))) {
            const int fd = ::mkostemps(made.data(), 1, O_CLOEXEC);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "part of a drawing", 17), ssize_t(17));
            ::close(fd);
        } else {
            writeFile(QFile::decodeName(made), "part of a drawing");
        }
        QFile held(QFile::decodeName(made));
        QVERIFY(held.open(QIODevice::ReadOnly));
        if (locked)
            QVERIFY(::flock(held.handle(), LOCK_EX) == 0);
        QString reason;
        QVERIFY2(FileSaver::save(path, "new", &reason), qPrintable(reason));
        QCOMPARE(QFileInfo::exists(QFile::decodeName(made)), !removed);
        if (!removed)
            QCOMPARE(readFile(QFile::decodeName(made)), QByteArray("part of a drawing"));
        QCOMPARE(readFile(path), QByteArray("new"));
    }

    // A program killed in the middle of a save leaves its temporary file;
    // the next save of the file removes it, also when the name was cut to
    // fit the limit. While the program still writes, it stays.
    void aKilledProgramsTemporaryFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("killed");
        QTest::newRow("killed") << "drawing.dxf" << true;
        QTest::newRow("still writing") << "drawing.dxf" << false;
        QTest::newRow("255 bytes, killed") << QString(251, QLatin1Char('n')) + QStringLiteral(".jpg") << true;
        QTest::newRow("Cyrillic, 255 bytes, killed")
            << QStringLiteral("n") + QString(125, QChar(0x0436)) + QStringLiteral(".jpg") << true;
    }

    void aKilledProgramsTemporaryFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, killed);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeFile(path, "old");
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            FileSaver saver(path);
            if (!saver.open() || !saver.write(pattern(5000)) || ::write(ready[1], "w", 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        QVERIFY(child > 0);
        // The child goes however the test ends.
        struct Reaper
        {
            pid_t pid;
            ~Reaper()
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        } reaper{child};
        ::close(ready[1]);
        char written = 0;
        QCOMPARE(::read(ready[0], &written, 1), ssize_t(1));
        ::close(ready[0]);
        if (killed) {
            int status = 0;
            QCOMPARE(::kill(child, SIGKILL), 0);
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
        }
        const QStringList during = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(during.size(), 2);
        const QString temporary = during.at(during.at(0) == name ? 1 : 0);
        QCOMPARE(QFileInfo(dir.filePath(temporary)).size(), qint64(5000));

        QString reason;
        QVERIFY2(FileSaver::save(path, "new", &reason), qPrintable(reason));
        QCOMPARE(readFile(path), QByteArray("new"));
        QStringList after{name};
        if (!killed)
            after << temporary;
        after.sort();
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, after);
    }

    // On a real filesystem that fills: Qt's save file alone renames the part
    // that fitted over the old file and calls it saved; the saver does not.
    void aRealFullDisk()
    {
        QTemporaryDir dir;
        SmallDisk disk(dir.path());
        if (!disk.isMounted())
            QSKIP("mounting a small tmpfs needs root");
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray old = pattern(3000);
        writeFile(path, old);
        writeFile(dir.filePath(QStringLiteral("filler")), QByteArray(56 * 1024, 'f')); // 4 KB left

        QString reason;
        QVERIFY(!FileSaver::save(path, pattern(6910), &reason));
        QVERIFY2(reason.contains(QStringLiteral("the disk is full")), qPrintable(reason));
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("picture.png")}));
        QVERIFY(FileSaver::save(path, pattern(4000), &reason));
        QCOMPARE(readFile(path), pattern(4000));
    }

    // The room a recording checks before each frame is the disk's own, as
    // Qt's storage reader sees it, as the disk fills; a folder that is not
    // there says nothing.
    void freeBytesAsTheDiskSays()
    {
        QTemporaryDir dir;
        SmallDisk disk(dir.path());
        if (!disk.isMounted())
            QSKIP("mounting a small tmpfs needs root");
        const QString path = dir.filePath(QStringLiteral("V.avi"));
        for (const int filled : {0, 20, 50}) {
            writeFile(path, QByteArray(filled * 1024, 'v'));
            QStorageInfo qt(dir.path());
            qt.refresh();
            QCOMPARE(FileSaver::freeBytesBeside(path), qt.bytesAvailable());
        }
        QVERIFY(FileSaver::freeBytesBeside(path) < 16 * 1024);
        QCOMPARE(FileSaver::freeBytesBeside(dir.filePath(QStringLiteral("gone/V.avi"))), qint64(-1));
    }

    // A writer that cannot make the bytes is told in its own words; one
    // that throws is told as a file not written whole, and the window goes on.
    void besideTheWindowWriterFailureIsTold_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QString>("told");
        QTest::newRow("says why") << false << QStringLiteral("the picture could not be coded.");
        QTest::newRow("throws") << true << QStringLiteral("the file could not be written whole.");
    }

    void besideTheWindowWriterFailureIsTold()
    {
        QFETCH(bool, throws);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("overlay.png"));
        BackgroundSave save(path, [throws](QIODevice &out, QString *reason) {
            out.write("\x89PNG", 4);
            if (throws)
                throw std::runtime_error("coder failed");
            *reason = QStringLiteral("the picture could not be coded.");
            return false;
        });
        QSignalSpy finished(&save, &BackgroundSave::finished);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(), told + QStringLiteral(" No part of it was left on the disk."));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A stop part-way gives the save up at its next write, without a word:
    // the file keeps what it had and nothing else stays beside it. Stopped
    // by its owner's end, it is not waited for.
    void besideTheWindowStopGivesUp_data()
    {
        QTest::addColumn<bool>("ownerGoes");
        QTest::newRow("stopped") << false;
        QTest::newRow("its owner goes") << true;
    }

    void besideTheWindowStopGivesUp()
    {
        QFETCH(bool, ownerGoes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.pdf"));
        const QByteArray old = pattern(900);
        writeFile(path, old);
        HeldWriter held;
        auto save = std::make_unique<BackgroundSave>(path, held.writer(pattern(1 << 20)));
        QSignalSpy finished(save.get(), &BackgroundSave::finished);
        QVERIFY(held.started.tryAcquire(1, 10000));
        // The writer is still held: neither the stop nor the owner's end waits for it.
        if (ownerGoes)
            save.reset();
        else
            save->stop();
        held.go.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(held.secondWriteFailed);
        if (!ownerGoes) {
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.first().at(0).toBool(), false);
            QCOMPARE(finished.first().at(1).toString(), QString());
        }
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("print.pdf")});
    }
};

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
