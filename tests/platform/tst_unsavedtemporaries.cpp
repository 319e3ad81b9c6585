#include "TestEnvironment.h"

#include "platform/FileSaver.h"
#include "platform/SettingsLocation.h"
#include "platform/UnsavedTemporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The child's part: a save begun and the program killed in its midst.
constexpr char killedSaveVariable[] = "UNSAVED_TEMPORARIES_KILLED_SAVE";

[[noreturn]] void saveAndBeKilled(const QString &path)
{
    SettingsLocation::install(SettingsLocation::rootFromEnvironment());
    FileSaver saver(path);
    if (saver.open())
        saver.write(QByteArray(1 << 20, 'p'));
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
}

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

} // namespace

// What a save killed in its midst leaves is removed by a later start, and
// nothing the program cannot prove it made.
class TestUnsavedTemporaries : public QObject
{
    Q_OBJECT

    // The temporary files in the folder, by name.
    static QStringList temporaries(const QString &folder)
    {
        return QDir(folder).entryList({QStringLiteral("*.brelvanta-unsaved-*")},
                                      QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }

    // A program that saves path and is killed before the file is in place;
    // the temporary it leaves.
    static QString killedSave(const TestEnvironment &env, const QString &path)
    {
        const QStringList before = temporaries(QFileInfo(path).absolutePath());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(killedSaveVariable), path);
        environment.insert(QStringLiteral("BRELVANTA_CONFIG_DIR"), env.configRoot());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::CrashExit)
            return QString();
        QStringList after = temporaries(QFileInfo(path).absolutePath());
        for (const QString &name : before)
            after.removeOne(name);
        return after.size() == 1 ? QFileInfo(path).absolutePath() + QLatin1Char('/') + after.first() : QString();
    }

private slots:
    // Each case next to a killed save's leftover, which goes while what the
    // case made stays as it was.
    void onlyProvenLeftoversGo_data()
    {
        QTest::addColumn<QString>("made");
        QTest::newRow("a killed save's temporary alone") << "";
        QTest::newRow("a user's file with the temporaries' mark") << "marked";
        QTest::newRow("the leftover's name taken by a user's file") << "replaced";
        QTest::newRow("the leftover's name a link to a user's file") << "link";
        QTest::newRow("a record naming a user's file") << "forged";
        QTest::newRow("a save of this run under way") << "running";
    }

    void onlyProvenLeftoversGo()
    {
        QFETCH(QString, made);
        TestEnvironment env;
        const QString folder = env.home() + QStringLiteral("/Pictures");
        const QString leftover = killedSave(env, folder + QStringLiteral("/2026-12-18-T101010000.jpg"));
        QVERIFY(!leftover.isEmpty());
        QCOMPARE(QFileInfo(leftover).size(), qint64(1 << 20));

        // What the case makes: its path, and the bytes it must keep.
        QString kept;
        const QByteArray keptBytes("the user's own");
        FileSaver running(folder + QStringLiteral("/running.jpg"));
        QString other = killedSave(env, folder + QStringLiteral("/second.jpg"));
        QVERIFY(!other.isEmpty());
        if (made == QLatin1String("marked")) {
            kept = folder + QStringLiteral("/notes.txt.brelvanta-unsaved-a1B2c3~");
            writeFile(kept, keptBytes);
        } else if (made == QLatin1String("replaced")) {
            kept = other;
            QVERIFY(QFile::remove(other));
            writeFile(kept, keptBytes);
        } else if (made == QLatin1String("link")) {
            kept = env.home() + QStringLiteral("/Documents/report.txt");
            writeFile(kept, keptBytes);
            QVERIFY(QFile::remove(other));
            QVERIFY(QFile::link(kept, other));
        } else if (made == QLatin1String("forged")) {
            // Its device, inode and time made as the program records them,
            // in a record of no live run.
            kept = env.home() + QStringLiteral("/Documents/thesis.odt");
            writeFile(kept, keptBytes);
            struct statx status {};
            QCOMPARE(::statx(AT_FDCWD, QFile::encodeName(kept).constData(), 0, STATX_BTIME | STATX_INO, &status), 0);
            const qint64 birth = status.stx_mask & STATX_BTIME
                                     ? qint64(status.stx_btime.tv_sec) * 1000000000 + status.stx_btime.tv_nsec
                                     : 0;
            writeFile(UnsavedTemporaries::recordFolder() + QStringLiteral("/1-forged.run"),
                      QByteArray::number(quint64(makedev(status.stx_dev_major, status.stx_dev_minor))) + ' '
                          + QByteArray::number(quint64(status.stx_ino)) + ' ' + QByteArray::number(birth) + ' '
                          + QFile::encodeName(kept).toHex() + '\n');
        } else if (made == QLatin1String("running")) {
            QVERIFY(running.open());
            QVERIFY(running.write(keptBytes));
            kept = QFile::decodeName(running.temporaryPath());
        }

        const QStringList removed = UnsavedTemporaries::removeLeftovers();
        QVERIFY2(!QFileInfo::exists(leftover), qPrintable(removed.join(QLatin1Char(' '))));
        QVERIFY(removed.contains(leftover));
        if (!kept.isEmpty()) {
            QVERIFY2(!removed.contains(kept), qPrintable(kept));
            QCOMPARE(readFile(kept), keptBytes);
        }
        if (made == QLatin1String("link"))
            QVERIFY(QFileInfo(other).isSymLink());
        // The save under way still puts its file in place.
        if (made == QLatin1String("running")) {
            QVERIFY(running.commit());
            QCOMPARE(readFile(folder + QStringLiteral("/running.jpg")), keptBytes);
        }
        // Nothing is removed twice, nor anything further.
        QCOMPARE(UnsavedTemporaries::removeLeftovers(), QStringList());
    }
};

int main(int argc, char *argv[])
{
    const QString killedSave = qEnvironmentVariable(killedSaveVariable);
    if (!killedSave.isEmpty())
        saveAndBeKilled(killedSave);
    QCoreApplication app(argc, argv);
    TestUnsavedTemporaries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unsavedtemporaries.moc"
