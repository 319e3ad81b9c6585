#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "platform/SingleInstanceLock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>

// Two real copies of the program contend for the single instance.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    static QProcessEnvironment programEnvironment(const TestEnvironment &env)
    {
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert("QT_QPA_PLATFORM", "offscreen");
        pe.insert("HOME", env.home());
        pe.insert("XDG_RUNTIME_DIR", env.root() + "/runtime");
        pe.insert("BRELVANTA_CONFIG_DIR", env.configRoot());
        return pe;
    }

    static bool waitFor(const std::function<bool()> &condition, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > ms)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

private slots:
    void secondCopyLeavesAtOnce()
    {
        TestEnvironment env;
        { SettingsFile s; s.setValue("Language/Select Language", 0); }
        const QString lockPath = env.root() + "/runtime/BRELVANTAOverlay_IS_RUNNING.lock";

        QProcess first;
        first.setProcessEnvironment(programEnvironment(env));
        first.start(QStringLiteral(BRELVANTA_EXECUTABLE), QStringList());
        QVERIFY(first.waitForStarted());
        QVERIFY(waitFor([&] { return QFile::exists(lockPath); }));

        QProcess second;
        second.setProcessEnvironment(programEnvironment(env));
        second.start(QStringLiteral(BRELVANTA_EXECUTABLE), QStringList());
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // A lock left by a copy that died is taken over.
        first.kill();
        QVERIFY(first.waitForFinished(20000));
        QVERIFY(QFile::exists(lockPath));
        SingleInstanceLock lock(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), env.root() + "/runtime");
        QVERIFY(lock.tryLock());
    }

    // A start while an earlier copy is still ending waits for it, in
    // silence for a few seconds, then saying that the program is still
    // closing, and starts once that copy has let the lock go.
    void startWaitsForACopyStillEnding_data()
    {
        QTest::addColumn<bool>("noticeFirst");
        QTest::newRow("it ends within the quiet wait") << false;
        QTest::newRow("it ends after the notice") << true;
    }

    void startWaitsForACopyStillEnding()
    {
        QFETCH(bool, noticeFirst);
        TestEnvironment env;
        { SettingsFile s; s.setValue("Language/Select Language", 0); }
        // This process is the earlier copy.
        SingleInstanceLock earlier(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), env.root() + "/runtime");
        QVERIFY(earlier.tryLock());
        earlier.markEnding();

        QProcess next;
        QProcessEnvironment pe = programEnvironment(env);
        pe.insert("BRELVANTA_SIMULATED_DEVICES", "Scope=640x480");
        pe.insert("QT_LOGGING_RULES", "brelvanta.startup.debug=true");
        next.setProcessEnvironment(pe);
        next.start(QStringLiteral(BRELVANTA_EXECUTABLE), QStringList());
        QVERIFY(next.waitForStarted());
        QByteArray said;
        const auto saying = [&](const char *what) {
            return waitFor([&] {
                said += next.readAllStandardError();
                return said.contains(what) || next.state() != QProcess::Running;
            }) && said.contains(what);
        };
        QVERIFY2(saying("still ending"), said.constData());
        if (noticeFirst)
            QVERIFY2(saying("still closing"), said.constData());
        QCOMPARE(next.state(), QProcess::Running);
        QVERIFY2(!said.contains("lock taken"), said.constData());

        earlier.release();
        QVERIFY2(saying("live frame painted"), said.constData());
        QCOMPARE(said.contains("still closing"), noticeFirst);
        QCOMPARE(::kill(pid_t(next.processId()), SIGTERM), 0);
        QVERIFY(next.waitForFinished(60000));
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QCOMPARE(next.exitCode(), 0);
    }

    // Told by a copy that it is ending, a lock is waited for until it is let
    // go; a copy that runs is not waited for, nor one that took the lock meanwhile.
    void waitingForTheLock()
    {
        TestEnvironment env;
        SingleInstanceLock holder(QStringLiteral("X"), env.root());
        SingleInstanceLock next(QStringLiteral("X"), env.root());
        SingleInstanceLock third(QStringLiteral("X"), env.root());
        QVERIFY(holder.tryLock());
        QVERIFY(!next.tryLock());
        QVERIFY(!next.heldByEndingCopy());
        QVERIFY(!next.waitWhileHolderEnds(10000));

        holder.markEnding();
        QVERIFY(next.heldByEndingCopy());
        QTimer::singleShot(300, [&] { holder.release(); });
        QVERIFY(QTest::qWaitFor([&] { return next.waitWhileHolderEnds(50); }, 10000));
        QVERIFY(next.isLocked());
        // The mark went with the lock: the new holder runs.
        QVERIFY(!third.tryLock());
        QVERIFY(!third.heldByEndingCopy());
    }

    void liveHolderKeepsTheLock()
    {
        TestEnvironment env;
        SingleInstanceLock a(QStringLiteral("X"), env.root());
        SingleInstanceLock b(QStringLiteral("X"), env.root());
        QVERIFY(a.tryLock());
        QVERIFY(!b.tryLock());
        a.release();
        QVERIFY(b.tryLock());
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
