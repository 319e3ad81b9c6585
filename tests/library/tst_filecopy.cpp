/*
 * Checks copying at three levels: FileCopier called directly, FilePlacement taking a free name,
 * and the copy window driven by clicks and calls. Sources are filled with a computed byte pattern
 * in temporary folders; afterwards the contents are compared and the folder is listed, mostly with
 * hidden files, so that leftovers show. FullDisk and WatchedDisk make the disk fail or let a test
 * act at a write or sync while they are in scope. The window copies on a worker thread, which
 * tests hold in a chunk hook with two semaphores. Its questions are answered from a queue in the
 * fake prompt, filled beforehand.
 */
#include "FakePrompt.h"
#include "FullDisk.h"
#include "TestEnvironment.h"
#include "WatchedDisk.h"

#include "library/BrelvantaCopierWorker.h"
#include "library/BrelvantaCopyWidget.h"
#include "library/FileCopier.h"
#include "platform/FileErrorText.h"
#include "platform/FilePlacement.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The step of 131 alone repeats every 256 bytes, so all chunks of 4096 would look alike. The slow
// i / 977 part makes them differ, and a swapped or doubled chunk is noticed. The largest size used
// here, 12 MB, keeps i * 131 at about 1.65 billion, within an int; from roughly 16 MB on it would
// overflow.
QByteArray pattern(qint64 size)
{
    QByteArray data(int(size), Qt::Uninitialized);
    // Through the pointer: a checked write a byte is most of a large copy's test.
    char *bytes = data.data();
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = char((i * 131 + i / 977) & 0xff);
    return data;
}

// A failed check returns from this helper only. The test is marked as failed, but its next lines
// still run.
void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// A missing file gives a marker text rather than an empty array, so it cannot be mistaken for an
// empty file.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A file or folder made by the bytes of its path, as another system names them.
void makeRaw(const QByteArray &path, const QByteArray &content, bool folder = false)
{
    if (folder) {
        QVERIFY(::mkdir(path.constData(), 0755) == 0);
        return;
    }
    // O_EXCL makes an entry that already exists an error, so two names that turn out to be the
    // same are noticed.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
}

// Every entry under a folder, read by the bytes of its names, as an
// independent reader sees it: its place, and its bytes, its link or "folder".
QMap<QByteArray, QByteArray> treeOf(const QByteArray &folder, const QByteArray &place = QByteArray())
{
    QMap<QByteArray, QByteArray> tree;
    DIR *dir = ::opendir((folder + place).constData());
    if (!dir)
        return tree;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Keys are paths relative to the top folder and start with a slash, such as
        // "/visit/notes.txt". Two trees in different places can therefore be compared directly.
        const QByteArray inside = place + '/' + name;
        const QByteArray path = folder + inside;
        struct stat status {};
        ::lstat(path.constData(), &status);
        // The status comes from lstat, which describes the link itself. A link to a file is thus
        // recorded by its target and not read as a file.
        if (S_ISLNK(status.st_mode)) {
            QByteArray target(4096, 0);
            // readlink writes no terminating zero and returns the length, so the buffer is cut to
            // that.
            target.truncate(int(::readlink(path.constData(), target.data(), size_t(target.size()))));
            tree[inside] = "link to " + target;
        } else if (S_ISDIR(status.st_mode)) {
            tree[inside] = "folder";
            // Keys carry the whole relative path, so entries of a subfolder cannot overwrite those
            // of another.
            tree.insert(treeOf(folder, inside));
        } else if (S_ISREG(status.st_mode)) {
            QFile file;
            // Opened by the raw bytes of the path, since a name need not survive the way through a
            // QString. The handle then belongs to the QFile, which closes it.
            const int fd = ::open(path.constData(), O_RDONLY);
            file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
            tree[inside] = file.readAll();
        } else {
            // A pipe ends up here unopened; opening one for reading would block until somebody
            // writes to it.
            tree[inside] = "neither file, folder nor link";
        }
    }
    ::closedir(dir);
    return tree;
}

} // namespace

class TestFileCopy : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        // Hooks capture a test's local variables by reference, so none may stay set when the next
        // test begins.
        BrelvantaCopierWorker::setChunkHook({});
        m_prompt.reset();
        m_env.reset();
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << qint64(5242880) << qint64(10485760) << "Transferred 50 %, total 10485760 bytes";
        // 999 of 1000 is 99.9 %, rounded down, so the text does not claim 100 % before the last
        // byte.
        QTest::newRow("truncated") << qint64(999) << qint64(1000) << "Transferred 99 %, total 1000 bytes";
        // With a total of 0 there is nothing to divide by; an empty file counts as fully
        // transferred.
        QTest::newRow("empty file") << qint64(0) << qint64(0) << "Transferred 100 %, total 0 bytes";
        // 6 GiB is 6442450944, more than 32 bits hold, so both the numbers and the percentage need
        // 64-bit arithmetic.
        QTest::newRow("beyond 4 GiB") << qint64(3) * 1024 * 1024 * 1024 << qint64(6) * 1024 * 1024 * 1024
                                      << "Transferred 50 %, total 6442450944 bytes";
    }

    void progressText()
    {
        QFETCH(qint64, written);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QCOMPARE(FileCopier::progressText(written, total), text);
    }

    // Why a file operation failed, as the user reads it: from the errno the
    // kernel gives and from the system text Qt keeps in its place.
    void failuresInTheUsersWords_data()
    {
        // The words are only a part of the expected message, except in the last row: EINVAL has no
        // wording of its own and gives the system's text.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("words");
        QTest::newRow("full disk") << ENOSPC << "the disk is full";
        QTest::newRow("quota") << EDQUOT << "quota";
        QTest::newRow("read-only disk") << EROFS << "read-only";
        QTest::newRow("no permission") << EACCES << "permission";
        QTest::newRow("gone") << ENOENT << "does not exist";
        QTest::newRow("other: the system's text") << EINVAL << QString::fromLocal8Bit(std::strerror(EINVAL));
    }

    void failuresInTheUsersWords()
    {
        QFETCH(int, error);
        QFETCH(QString, words);
        const QString text = FileErrorText::forErrno(error);
        QVERIFY2(text.contains(words), qPrintable(text));
        // The same failure has to read the same whether it comes as a number or as the system's
        // text for that number.
        QCOMPARE(FileErrorText::forSystemText(QString::fromLocal8Bit(std::strerror(error))), text);
    }

    // /dev/full stands for a disk that has no room left.
    void aFullDiskSaysSo()
    {
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        const QByteArray data = pattern(100000);
        // A write may only reach QFile's buffer and look successful, so the flush belongs to the
        // test: one of the two has to fail.
        const bool written = full.write(data) == data.size() && full.flush();
        QVERIFY(!written);
        const QString text = FileErrorText::of(full);
        QVERIFY2(text.contains("the disk is full"), qPrintable(text));
    }

    // Every failure leaves an existing destination as it was, and no stray
    // temporary file beside it.
    void copier_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("destination"); // relative to the folder; "SOURCE" is the source itself
        QTest::addColumn<int>("cancelAtPercent"); // -1: never
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("kernel");

        // These rows run twice, once for each value of the last argument to FileCopier::copy. Both
        // ways must give the same results.
        for (bool kernel : {true, false}) {
            const char *way = kernel ? "kernel: " : "buffer: ";
            QTest::addRow("%snormal, replacing", way) << 300000 << "out/copy.avi" << -1 << true << "" << kernel;
            QTest::addRow("%sempty file", way) << 0 << "out/copy.avi" << -1 << true << "" << kernel;
            QTest::addRow("%scancel midway", way) << 300000 << "out/copy.avi" << 50 << false << "cancelled" << kernel;
        }
        QTest::newRow("same path") << 300000 << "SOURCE" << -1 << false << "same file" << true;
        // The path differs as text but leads to the same file, so comparing the two strings would
        // not be enough.
        QTest::newRow("same file through ..") << 300000 << "out/../clip.avi" << -1 << false << "same file" << true;
        // The parent of this destination is a regular file, so nothing can be created below it,
        // whatever rights the user running the test has.
        QTest::newRow("unwritable destination") << 300000 << "blocker/copy.avi" << -1 << false << "" << true;
        // A size of -1 means that the source is never written.
        QTest::newRow("missing source") << -1 << "out/copy.avi" << -1 << false << "" << true;
    }

    void copier()
    {
        QFETCH(int, size);
        QFETCH(QString, destination);
        QFETCH(int, cancelAtPercent);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(bool, kernel);

        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("clip.avi"));
        const QByteArray data = pattern(qMax(size, 0));
        if (size >= 0)
            write(source, data);
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        write(dir.filePath(QStringLiteral("blocker")), "a file, not a folder");
        const QByteArray old("the old copy");
        const QString target = destination == QLatin1String("SOURCE") ? source : dir.filePath(destination);
        // Only these rows start with an earlier copy in place. In the two same-file rows the
        // target is the source.
        if (destination.startsWith(QLatin1String("out/copy")))
            write(target, old);
        // Taken after the setup and compared again after a failure. For the destination below the
        // blocker it is the marker text both times.
        const QByteArray before = read(target);

        std::atomic<bool> cancel{false};
        QList<int> percents;
        const FileCopier::Result result = FileCopier::copy(
            source, target, cancel,
            [&](qint64 written, qint64 total) {
                // The cancel is raised from inside the progress call. With chunks of 16384 bytes,
                // nine make 147456 of 300000, or 49 %, and ten make 54 %, so the limit of 50 is
                // first passed at the tenth.
                percents << FileCopier::percent(written, total);
                if (cancelAtPercent >= 0 && percents.last() >= cancelAtPercent)
                    cancel = true;
            },
            16384, kernel);

        QCOMPARE(result.ok, ok);
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
        if (ok) {
            QCOMPARE(read(target), data);
            // This also requires an empty file to report its progress at least once.
            QCOMPARE(percents.last(), 100);
        } else {
            QVERIFY(!result.error.isEmpty());
            // For the same-file rows this shows that the refused copy did not truncate its own
            // source.
            QCOMPARE(read(target), before);
            if (size >= 0)
                QCOMPARE(read(source), data);
        }
        // One file at most: the finished copy or the earlier one. A second would be a temporary
        // file left behind.
        const QStringList left = QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.size() <= 1, qPrintable(left.join(QLatin1Char(' '))));
    }

    // A disk that fills part-way through a copy, or one that fails to keep
    // it: the earlier copy stays, nothing else is left, and the reason says so.
    void aDiskThatFillsKeepsTheEarlierCopy_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("failSync");
        QTest::addColumn<QString>("why");
        // The source has 12524 bytes and is copied in chunks of 4096. Room for 8192 ends after two
        // chunks, and 12523 is one byte short. The last row has plenty of room, so only the sync
        // can fail.
        QTest::newRow("full after 8 KB") << qint64(8192) << false << "the disk is full";
        QTest::newRow("short of the last byte") << qint64(12523) << false << "the disk is full";
        QTest::newRow("the sync fails") << qint64(1 << 20) << true << "could not be read or written";
    }

    void aDiskThatFillsKeepsTheEarlierCopy()
    {
        QFETCH(qint64, room);
        QFETCH(bool, failSync);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("picture.jpg"));
        write(source, pattern(12524));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        const QString target = dir.filePath(QStringLiteral("out/picture.jpg"));
        write(target, "the earlier copy");
        const std::atomic<bool> never{false};
        FileCopier::Result result;
        {
            // The disk fails only within these braces. Reading back and listing happen after it is
            // gone.
            FullDisk disk(room, failSync);
            result = FileCopier::copy(source, target, never, {}, 4096, false);
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(why), qPrintable(result.error));
        // The message must also tell the user that the earlier file is still intact, which the
        // next check confirms.
        QVERIFY2(result.error.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(result.error));
        QCOMPARE(read(target), QByteArray("the earlier copy"));
        // Hidden entries are listed too, since a temporary file whose name starts with a dot would
        // otherwise go unnoticed.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("picture.jpg")});
    }

    // A cancel that comes while the copy's last bytes go to the disk (the
    // bar at 100 %) is honoured: the copy never takes its name.
    void aCancelAtTheLastSyncKeepsNothing_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("over an earlier copy") << true;
        QTest::newRow("a new name") << false;
    }

    void aCancelAtTheLastSyncKeepsNothing()
    {
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("clip.avi"));
        write(source, pattern(300000));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        const QString target = dir.filePath(QStringLiteral("out/clip.avi"));
        if (replacing)
            write(target, "the earlier copy");
        std::atomic<bool> cancel{false};
        FileCopier::Result result;
        {
            WatchedDisk disk;
            // Runs just before the sync, when all bytes are written and only the name is still to
            // be given.
            disk.beforeSync = [&cancel] { cancel = true; };
            // copy may replace an existing file, while copyNew is for a name that should be free.
            // Both have to look at the cancel flag once more after the sync.
            result = replacing ? FileCopier::copy(source, target, cancel) : FileCopier::copyNew(source, target, cancel);
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("cancelled")), qPrintable(result.error));
        // Replacing leaves just the earlier copy; with a new name the folder must be empty.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 replacing ? QStringList{QStringLiteral("clip.avi")} : QStringList());
        if (replacing)
            QCOMPARE(read(target), QByteArray("the earlier copy"));
    }

    // The bytes go to the disk while the copy runs, a few chunks behind it:
    // the last sync has little left, and a cancel while a chunk goes to the
    // disk stops the copy before the next one.
    void theCopyReachesTheDiskAsItGoes_data()
    {
        QTest::addColumn<bool>("kernel");
        QTest::addColumn<int>("cancelAtWait"); // 0: never
        QTest::newRow("kernel") << true << 0;
        QTest::newRow("buffer") << false << 0;
        QTest::newRow("kernel, cancelled while a chunk goes to the disk") << true << 3;
        QTest::newRow("buffer, cancelled while a chunk goes to the disk") << false << 3;
    }

    void theCopyReachesTheDiskAsItGoes()
    {
        QFETCH(bool, kernel);
        QFETCH(int, cancelAtWait);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("clip.avi"));
        // The bound checked at the end says something only while this size is well above
        // writeBackAhead plus one chunk.
        const qint64 size = qint64(12) << 20;
        write(source, pattern(size));
        const QString target = dir.filePath(QStringLiteral("copy.avi"));
        std::atomic<bool> cancel{false};
        // Two edges move through the file: started is the end of the bytes whose writing to the
        // disk has begun, settled the end of those that have been waited for.
        qint64 started = 0;
        qint64 settled = 0;
        // Stays at -1 if the final sync never comes, which the check for a value of at least 0
        // then catches.
        qint64 unsettledAtTheEnd = -1;
        int waits = 0;
        int stepsAfterCancel = 0;
        FileCopier::Result result;
        {
            WatchedDisk disk;
            disk.beforeStep = [&](qint64 offset, qint64 length, bool waiting) {
                // A step seen after the cancel means that the copy went on to another chunk.
                if (cancel)
                    ++stepsAfterCancel;
                if (!waiting) {
                    // Each range has to begin where the last one ended, without gap or overlap. A
                    // failed check leaves only this callback, but still fails the test.
                    QCOMPARE(offset, started);
                    started = offset + length;
                    return;
                }
                QCOMPARE(offset, settled);
                settled = offset + length;
                // The counter is raised before it is compared, so it is at least 1 here, and a
                // cancelAtWait of 0 never matches.
                if (++waits == cancelAtWait)
                    cancel = true;
            };
            // What has not been waited for by now is what the final sync still has to bring to the
            // disk.
            disk.beforeSync = [&] { unsettledAtTheEnd = size - settled; };
            result = FileCopier::copy(source, target, cancel, {}, FileCopier::defaultChunkBytes, kernel);
        }
        if (cancelAtWait > 0) {
            QVERIFY(!result.ok);
            QCOMPARE(stepsAfterCancel, 0);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("clip.avi")});
            return;
        }
        QVERIFY2(result.ok, qPrintable(result.error));
        // Write-back must have been started for the whole file, including a last chunk that is not
        // full.
        QCOMPARE(started, size);
        QVERIFY(unsettledAtTheEnd >= 0);
        // At the final sync the waiting may lag by the allowed distance plus the one chunk in
        // hand, and no more.
        QVERIFY2(unsettledAtTheEnd <= FileSaver::writeBackAhead + FileCopier::defaultChunkBytes,
                 qPrintable(QString::number(unsettledAtTheEnd)));
        QCOMPARE(read(target), read(source));
    }

    // The window as the user drives it: "..." picks the destination, "Copy" copies.
    void windowCopies()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("note.wav"));
        const QByteArray data = pattern(200000);
        write(source, data);
        const QString target = dir.filePath(QStringLiteral("saved.wav"));

        BrelvantaCopyWidget window;
        window.show(source);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.sourceField->text(), QStringLiteral("note.wav"));
        // Queued before the click, because the click itself opens the question and takes the
        // answer.
        m_prompt->files.enqueue(target);
        QTest::mouseClick(window.browseButton, Qt::LeftButton);
        QCOMPARE(window.destinationField->text(), QDir::toNativeSeparators(target));
        QTest::mouseClick(window.copyButton, Qt::LeftButton);
        // The copy runs on the worker, so its message arrives only while the event loop is
        // turning, which the waiting check sees to.
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("is now exported to")),
                 qPrintable(m_prompt->messages.first().text));
        QCOMPARE(read(target), data);
        // Waited for separately: the button need not be enabled again at the moment the message
        // appears.
        QTRY_VERIFY(window.copyButton->isEnabled());
        QVERIFY(window.statusLabel->text().contains(QStringLiteral("Transferred 100 %")));
    }

    // "..." offers the source's kind by its last suffix, in either case.
    void browseOffersTheSourcesKind_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("filter");
        QTest::newRow("audio note") << "note.wav" << "Audio (*.wav)";
        QTest::newRow("video in capitals") << "clip.AVI" << "Video (*.AVI)";
        QTest::newRow("picture") << "scan.tif" << "Images (*.tif)";
        QTest::newRow("dots in the name") << "scan.v2.tif" << "Images (*.tif)";
        QTest::newRow("dotted date") << "31.05.2017 sample.JPG" << "Images (*.JPG)";
        QTest::newRow("no suffix") << "scan" << "Images (*)";
    }

    void browseOffersTheSourcesKind()
    {
        QFETCH(QString, source);
        QFETCH(QString, filter);
        QTemporaryDir dir;
        write(dir.filePath(source), "data");
        BrelvantaCopyWidget window;
        window.show(dir.filePath(source));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No answer is queued, so the question comes back without a file. The offered filter is
        // recorded all the same, and the destination field has to stay empty.
        QTest::mouseClick(window.browseButton, Qt::LeftButton);
        QCOMPARE(m_prompt->saveFileFilters, QStringList{filter});
        QVERIFY(window.destinationField->text().isEmpty());
    }

    void windowWithoutDestination()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("note.wav"));
        write(source, "RIFF");
        BrelvantaCopyWidget window;
        window.show(source);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.copyButton, Qt::LeftButton);
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("Failed to copy, no exporting location has been selected."));
        // After the refusal the window must be usable again, so that the user can choose a
        // destination and retry.
        QTRY_VERIFY(window.copyButton->isEnabled());
    }

    // "Cancel" during a copy closes the window, stops the copy and keeps the old file.
    void windowCancelKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("clip.avi"));
        write(source, pattern(4 << 20));
        const QString target = dir.filePath(QStringLiteral("copy.avi"));
        write(target, "the old copy");

        // The worker releases "reached" when it comes to a chunk and then waits for "release".
        // Both are declared before the window and so outlive it.
        QSemaphore reached, release;
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            // The time limit of ten seconds keeps a failed test from holding the worker for ever.
            release.tryAcquire(1, 10000);
        });
        BrelvantaCopyWidget window;
        window.show(source);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        m_prompt->files.enqueue(target);
        QTest::mouseClick(window.browseButton, Qt::LeftButton);
        QTest::mouseClick(window.copyButton, Qt::LeftButton);
        // Waits with the event loop running. The plain wait on the semaphore below blocks this
        // thread and delivers no events.
        QTRY_VERIFY(window.currentCopy() != nullptr);
        // Past this line the worker stands in the hook, so the cancel is certain to fall in the
        // middle of the copy.
        QVERIFY(reached.tryAcquire(1, 10000));
        QTest::mouseClick(window.cancelButton, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // Enough permits at once for the remaining chunks, so the worker passes the hook without
        // stopping again.
        release.release(1000);
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains(QStringLiteral("could not be exported to")) && text.contains(QStringLiteral("cancelled")),
                 qPrintable(text));
        QCOMPARE(read(target), QByteArray("the old copy"));
        // The copy is let go of only after the worker has ended, which may be later than the
        // message.
        QTRY_VERIFY(window.currentCopy() == nullptr);
    }

    void copyVideoAsksAndCopies_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("chosen") << "dest.avi";
        QTest::newRow("cancelled") << "";
    }

    void copyVideoAsksAndCopies()
    {
        QFETCH(QString, answer);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("V01012026_101010.avi"));
        write(source, pattern(70000));
        // A null name is the prompt's answer for a dismissed question.
        m_prompt->files.enqueue(answer.isEmpty() ? QString() : dir.filePath(answer));
        BrelvantaCopyWidget window;
        window.copyVideo(source);
        // A video is copied without the window ever being shown; only the question and the message
        // are seen.
        QVERIFY(!window.isVisible());
        if (answer.isEmpty()) {
            // Dismissing the question is no failure: there is no message, and the folder holds
            // nothing but the source.
            QVERIFY(m_prompt->messages.isEmpty());
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
            return;
        }
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("is now exported to")));
        QCOMPARE(read(dir.filePath(answer)), read(source));
    }

    // A video's copy to a name that was free when it was chosen never
    // replaces a file another program writes there meanwhile: it is kept and
    // the user is told. A file chosen to be replaced is replaced.
    void aVideoCopyKeepsAFileThatAppears_data()
    {
        QTest::addColumn<bool>("chosenToReplace");
        QTest::newRow("a new name") << false;
        QTest::newRow("a file chosen to be replaced") << true;
    }

    void aVideoCopyKeepsAFileThatAppears()
    {
        QFETCH(bool, chosenToReplace);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("V01012026_101010.avi"));
        write(source, pattern(3 << 20));
        const QString target = dir.filePath(QStringLiteral("export.avi"));
        if (chosenToReplace)
            write(target, "the file the user chose to replace");
        // Declared before the window, so it is still in place for as long as the window can copy.
        WatchedDisk disk;
        // Another program writes the name while the copy's last bytes go to the disk.
        disk.beforeSync = [&target] {
            // Syncs made on the main thread are passed over, so the other program writes only
            // during the worker's own.
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                return;
            QFile other(target);
            if (other.open(QIODevice::WriteOnly))
                other.write("another program's file");
        };
        m_prompt->files.enqueue(target);
        BrelvantaCopyWidget window;
        window.copyVideo(source);
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        const QString told = m_prompt->messages.first().text;
        if (chosenToReplace) {
            QVERIFY2(told.contains(QStringLiteral("is now exported to")), qPrintable(told));
            // The other program's bytes went to the same name here as well, and the copy replaces
            // them, because the user had agreed to lose what is under this name.
            QCOMPARE(read(target), read(source));
        } else {
            // The message has to say what failed, which name it concerns and why.
            for (const QString &part : {QStringLiteral("could not be exported to"), QStringLiteral("export.avi"),
                                        QStringLiteral("another program saved a file under this name")})
                QVERIFY2(told.contains(part), qPrintable(told));
            QCOMPARE(read(target), QByteArray("another program's file"));
        }
        // Neither outcome may leave the copy behind under a temporary name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("V01012026_101010.avi"), QStringLiteral("export.avi")}));
    }

    // "Copy All" copies every entry of the folder whatever the bytes of its
    // name (Latin-1 names of another system among them), links as links;
    // what is no file, folder or link is named, and the copy is not called done.
    void copyAllCopiesEveryName_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("names of any bytes") << false;
        QTest::newRow("with a pipe") << true;
    }

    void copyAllCopiesEveryName()
    {
        QFETCH(bool, pipe);
        QTemporaryDir dir;
        const QByteArray database = QFile::encodeName(dir.filePath(QStringLiteral("Database")));
        makeRaw(database, {}, true);
        makeRaw(database + "/plain.jpg", "a picture");
        // In Latin-1 the byte E9 is an accented e; on its own it is not valid UTF-8. When changing
        // these names, mind that a hex escape swallows every hex digit after it, so the next
        // character must not be 0 to 9 or a to f.
        makeRaw(database + "/caf\xe9.txt", "a Latin-1 name");
        makeRaw(database + "/visit-\xe9t\xe9", {}, true);
        // FF and FE occur nowhere in UTF-8, so this name cannot be read as such text at all.
        makeRaw(database + "/visit-\xe9t\xe9/\xff\xfe.jpg", pattern(200000));
        makeRaw(database + "/visit-\xe9t\xe9/notes.txt", "notes");
        makeRaw(database + "/empty", {}, true);
        // The target is relative and holds raw bytes too. It has to arrive unchanged, and it then
        // leads to the notes inside the copy.
        QVERIFY(::symlink("visit-\xe9t\xe9/notes.txt", (database + "/link to notes").constData()) == 0);
        if (pipe)
            QVERIFY(::mkfifo((database + "/visit-\xe9t\xe9/pipe").constData(), 0644) == 0);
        // Beside the source folder and not inside it, so the copy does not contain itself.
        const QString backups = dir.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(backups));

        m_prompt->files.enqueue(backups);
        BrelvantaCopyWidget window;
        window.copyAll(QFile::decodeName(database));
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        const QString told = m_prompt->messages.first().text;
        QMap<QByteArray, QByteArray> expected = treeOf(database);
        if (pipe) {
            QVERIFY2(told.contains(QStringLiteral("was exported, but not whole, to"))
                         && told.contains(QFile::decodeName("visit-\xe9t\xe9/pipe")),
                     qPrintable(told));
            // The pipe is the single entry allowed to be absent; all the others must be there
            // although the copy is reported as not whole.
            expected.remove("/visit-\xe9t\xe9/pipe");
        } else {
            QVERIFY2(told.contains(QStringLiteral("is now exported to")), qPrintable(told));
        }
        // The chosen folder receives a folder with the source's own name, and the contents go
        // below that.
        QCOMPARE(treeOf(QFile::encodeName(backups + "/Database")), expected);
        QCOMPARE(QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Database")});
    }

    // A folder takes its name only once all it holds is copied: held half-way
    // (as a killed copy stops), nothing is under a name in the folder but the
    // hidden staging folder.
    void aFolderTakesItsNameOnlyWhole()
    {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("Database"));
        QVERIFY(QDir().mkpath(database + QStringLiteral("/visit")));
        write(database + QStringLiteral("/a.txt"), "first");
        write(database + QStringLiteral("/visit/b.avi"), pattern(3 << 20));
        const QString backups = dir.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(backups));
        QSemaphore reached, release;
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            release.tryAcquire(1, 10000);
        });
        m_prompt->files.enqueue(backups);
        BrelvantaCopyWidget window;
        window.copyAll(database);
        QVERIFY(reached.tryAcquire(1, 10000));
        // Listed while the worker is held, but checked only after the release: a failed check
        // returns at once and would otherwise leave the worker waiting.
        const QStringList during = QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Cleared before the permits are given, so later chunks need not come through the hook.
        BrelvantaCopierWorker::setChunkHook({});
        release.release(1000);
        // The staging folder is the only entry, so "Database" does not exist yet, not even as an
        // empty folder.
        QCOMPARE(during.size(), 1);
        QVERIFY2(during.first().startsWith(QStringLiteral(".brelvanta-paste-")), qPrintable(during.first()));
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("is now exported to")));
        QCOMPARE(QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Database")});
        QCOMPARE(read(backups + QStringLiteral("/Database/visit/b.avi")), pattern(3 << 20));
        QCOMPARE(read(backups + QStringLiteral("/Database/a.txt")), QByteArray("first"));
    }

    // A name is taken only while free, by each way the file system may offer.
    void placementNeverReplaces_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("folder"); // a folder with all it holds is placed
        // Three methods, each with a file and a folder, the name free and taken: twelve rows. The
        // method travels as an int and is cast back in the test.
        for (const auto &way : {std::make_pair("rename", FilePlacement::Method::Rename),
                                std::make_pair("link", FilePlacement::Method::Link),
                                std::make_pair("placeholder", FilePlacement::Method::Placeholder)}) {
            for (bool folder : {false, true}) {
                const char *kind = folder ? "folder" : "file";
                QTest::addRow("%s, %s, name free", way.first, kind) << int(way.second) << false << folder;
                QTest::addRow("%s, %s, name taken", way.first, kind) << int(way.second) << true << folder;
            }
        }
    }

    void placementNeverReplaces()
    {
        QFETCH(int, method);
        QFETCH(bool, taken);
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("copy"));
        const QString to = dir.filePath(QStringLiteral("name.avi"));
        if (folder) {
            QVERIFY(QDir().mkpath(from));
            write(from + QStringLiteral("/inside"), "the copy");
        } else {
            write(from, "the copy");
        }
        // What holds the name is always a file, in the folder rows too, so there a folder meets a
        // file.
        if (taken)
            write(to, "another program's file");
        const FilePlacement::Result result = FilePlacement::moveIfFree(from, to, FilePlacement::Method(method));
        QCOMPARE(int(result.outcome), int(taken ? FilePlacement::Outcome::Taken : FilePlacement::Outcome::Placed));
        // A placed folder is checked through the file inside it; in the other cases the name
        // itself is read.
        QCOMPARE(read(taken || !folder ? to : to + QStringLiteral("/inside")),
                 taken ? QByteArray("another program's file") : QByteArray("the copy"));
        // When the name is taken, the copy stays where it was for the caller to deal with. When it
        // is placed, the old name must be gone, also after a hard link, which for a moment gives
        // the file two names.
        QCOMPARE(QFileInfo::exists(from), taken);
        // Taken leaves the copy and the other file, placed leaves one entry. A forgotten
        // placeholder would raise the count.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 taken ? 2 : 1);
    }

    // A second "Save A Copy" while one runs is told, not dropped, and the
    // first copy's message names its own files.
    void aSecondVideoCopyIsRefusedTruly()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.avi"));
        const QString small = dir.filePath(QStringLiteral("small.avi"));
        write(big, pattern(3 << 20));
        write(small, pattern(1000));
        QSemaphore reached, release;
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            release.tryAcquire(1, 10000);
        });
        BrelvantaCopyWidget window;
        m_prompt->files.enqueue(dir.filePath(QStringLiteral("out1.avi")));
        window.copyVideo(big);
        QVERIFY(reached.tryAcquire(1, 10000));
        // Queued only to show that it is not used: it must still be in the queue after the
        // refusal.
        m_prompt->files.enqueue(dir.filePath(QStringLiteral("out2.avi")));
        window.copyVideo(small);
        // Checked without waiting, since the refusal is given within the call while the first copy
        // is held in the hook.
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("big.avi"))
                     && m_prompt->messages.first().text.contains(QStringLiteral("still being copied")),
                 qPrintable(m_prompt->messages.first().text));
        // The second destination was not even asked for.
        QCOMPARE(m_prompt->files.size(), 1);
        QCOMPARE(window.runningCopy().contains(QStringLiteral("out1.avi")), true);
        BrelvantaCopierWorker::setChunkHook({});
        release.release(1000);
        // The second message belongs to the first copy, which was not disturbed by the refused
        // one.
        QTRY_COMPARE(m_prompt->messages.size(), 2);
        const QString done = m_prompt->messages.last().text;
        QVERIFY2(done.contains(QStringLiteral("big.avi")) && done.contains(QStringLiteral("out1.avi"))
                     && done.contains(QStringLiteral("is now exported to")),
                 qPrintable(done));
        QCOMPARE(read(dir.filePath(QStringLiteral("out1.avi"))), read(big));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out2.avi"))));
    }

    // Stopped for the program's end, a copy leaves nothing of its destination and no message.
    void aStoppedCopyLeavesNothing()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.avi"));
        write(big, pattern(3 << 20));
        QSemaphore reached, release;
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            // Only 200 ms here, because nobody releases the worker in this test. While the stop is
            // under way, the hook has to let go by itself.
            release.tryAcquire(1, 200);
        });
        BrelvantaCopyWidget window;
        m_prompt->files.enqueue(dir.filePath(QStringLiteral("out.avi")));
        window.copyVideo(big);
        QVERIFY(reached.tryAcquire(1, 10000));
        QVERIFY(!window.runningCopy().isEmpty());
        window.stopRunningCopy();
        // No events are processed between the stop and these checks, so the copy must be over and
        // its temporary file removed when the call returns.
        QVERIFY(window.runningCopy().isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.avi"});
        // Lets the event loop run for a moment, so that a message still queued by the stopped copy
        // would show up.
        QTest::qWait(50);
        QVERIFY(m_prompt->messages.isEmpty());
    }
};

// Supplies the main function with a GUI application, which the window tests need.
QTEST_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
