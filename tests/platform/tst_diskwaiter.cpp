#include "platform/DiskWaiter.h"
#include "platform/FileSaver.h"

#include <QTemporaryFile>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(DiskWaiter::Outcome)

namespace {

// A disk whose sync, run in the helper, fails with EEXIST while a
// descriptor the program had open is still open there. Only calls what a
// forked process may.
class InheritedWatch : public FileSaver::Disk
{
public:
    explicit InheritedWatch(int watched)
        : m_watched(watched)
    {
    }
    bool sync(int fd) override
    {
        // The file to sync arrives under the lowest free number, which is
        // the watched one once that is closed.
        if (fd != m_watched && ::fcntl(m_watched, F_GETFD) != -1) {
            errno = EEXIST;
            return false;
        }
        return ::fsync(fd) == 0;
    }

private:
    const int m_watched;
};

} // namespace

class TestDiskWaiter : public QObject
{
    Q_OBJECT

    // Each row's disk lives on, so that no row is served by a helper an
    // earlier row started, before its descriptor was open.
    std::vector<std::unique_ptr<InheritedWatch>> m_disks;

private slots:
    void cleanup()
    {
        DiskWaiter::closeInheritedOneByOne(false);
        DiskWaiter::declareForkSafe(nullptr);
        FileSaver::setDisk(nullptr);
    }

    void theHelperKeepsNothingTheProgramHadOpen_data()
    {
        QTest::addColumn<bool>("oneByOne");
        QTest::addColumn<bool>("atTheLimit");
        QTest::newRow("in one call") << false << false;
        QTest::newRow("in one call, at the limit") << false << true;
        QTest::newRow("one by one") << true << false;
        QTest::newRow("one by one, at the limit") << true << true;
    }

    // Kept open there, a descriptor keeps a file, a pipe or the window
    // system's connection alive after the program has let go of it.
    void theHelperKeepsNothingTheProgramHadOpen()
    {
        QFETCH(bool, oneByOne);
        QFETCH(bool, atTheLimit);
        QTemporaryFile file;
        QVERIFY(file.open());
        QVERIFY(file.write("bytes to sync") > 0);
        QVERIFY(file.flush());

        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        int watched = pipeEnds[1];
        if (atTheLimit) {
            rlimit files{};
            QVERIFY(::getrlimit(RLIMIT_NOFILE, &files) == 0);
            const int top = int(qMin<rlim_t>(files.rlim_cur, 1 << 20)) - 1;
            QVERIFY(::dup2(watched, top) == top);
            ::close(watched);
            watched = top;
        }
        m_disks.push_back(std::make_unique<InheritedWatch>(watched));
        FileSaver::setDisk(m_disks.back().get());
        DiskWaiter::declareForkSafe(m_disks.back().get());
        DiskWaiter::closeInheritedOneByOne(oneByOne);

        const std::atomic<bool> stop{false};
        int error = 0;
        const DiskWaiter::Outcome outcome = DiskWaiter::sync(file.handle(), stop, &error);
        ::close(watched);
        ::close(pipeEnds[0]);
        QVERIFY2(outcome != DiskWaiter::Outcome::Failed || error != EEXIST,
                 "a descriptor of the program stayed open in the helper");
        QCOMPARE(outcome, DiskWaiter::Outcome::Done);
    }
};

QTEST_GUILESS_MAIN(TestDiskWaiter)
#include "tst_diskwaiter.moc"
