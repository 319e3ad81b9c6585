#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "platform/SingleInstanceLock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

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
