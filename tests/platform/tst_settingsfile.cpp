#include "FullDisk.h"
#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SettingsFileLock.h"
#include "platform/SettingsFileMend.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHostInfo>
#include <QLockFile>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 3 x 2 PNG as Qt keeps it in a serialized pixmap, up to its header.
const QByteArray pngHeader = R"(\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x3\0\0\0\x2\b\x2\0\0\0\x12\x16\xf1M)";

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Values kept as serialized Qt objects that claim more than they hold:
    // Qt's decoder reserves what they claim (or a list that long) as soon as
    // their group is read, and the program ended at every start, or when the
    // report window read its templates. Each is taken out of the file with a
    // warning and reads its default; the other keys stay.
    void damagedSerializedValuesFallBack_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QByteArray>("value");
        const QByteArray polygon = R"(@Variant(\0\0\0\xa8\x40\0\0\0))";
        QTest::newRow("polygon of 2^30 points") << "Brelvanta" << polygon;
        QTest::newRow("in the report templates") << "Brelvanta_Templates" << polygon;
        QTest::newRow("list of 2^30 values") << "Brelvanta" << QByteArray(R"(@Variant(\0\0\0\t\x40\0\0\0))");
        QTest::newRow("at sign escaped in hex") << "Brelvanta" << QByteArray(R"(\x40Variant(\0\0\0\xa8\x40\0\0\0))");
        QTest::newRow("at sign escaped in octal") << "Brelvanta" << QByteArray(R"(\100Variant(\0\0\0\xa8\x40\0\0\0))");
        QTest::newRow("quoted") << "Brelvanta" << "\"" + polygon + "\"";
        QTest::newRow("blanks after it") << "Brelvanta" << polygon + "   ";
        QTest::newRow("second of a list") << "Brelvanta" << "a, " + polygon;
        QTest::newRow("date form") << "Brelvanta" << QByteArray(R"(@DateTime(\0\0\0G\0\x40\0\0\0))");
        QTest::newRow("font name of 2 GB") << "Brelvanta" << QByteArray(R"(@Variant(\0\0\0@\x7f\xff\xff\xfe\0\0))");
        QTest::newRow("brush of a texture") << "Brelvanta"
                                            << R"(@Variant(\0\0\0\x42\x18\x1\xff\xff\0\0\0\0\0\0\0\0\0\0\0\x1)"
                                                   + pngHeader + ")";
        QTest::newRow("logo with a text chunk of 2 GB")
            << "Brelvanta_Templates" << R"(@Variant(\0\0\0\x41\0\0\0\x1)" + pngHeader + R"(\x7f\xff\xff\xfftEXtab))";
        QTest::newRow("logo of 100,000 x 100,000")
            << "Brelvanta_Templates"
            << QByteArray(R"(@Variant(\0\0\0\x41\0\0\0\x1\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x1\x86\xa0\0\x1\x86\xa0)"
                          R"(\b\x2\0\0\0\x12\x16\xf1M\0\0\0\0IEND\xae\x42`\x82))");
    }

    void damagedSerializedValuesFallBack()
    {
        QFETCH(QString, application);
        QFETCH(QByteArray, value);
        TestEnvironment env;
        const QString path = env.settingsPath(application);
        const QByteArray original =
            "[Font%26Color]\nItem%20Color=" + value + "\nItem%20Thickness=3\n\n[report]\ntitle=T\n";
        writeFile(path, original);
        SettingsFileCheck::takeRepairs();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged value .*Item Color"));
        SettingsFile settings(application);
        QCOMPARE(settings.value("Font&Color/Item Color", QColor(Qt::blue)).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(settings.value("Font&Color/Item Thickness").toInt(), 3);
        QCOMPARE(settings.value("report/title").toString(), QStringLiteral("T"));
        // Out of the file: the warning comes once.
        QVERIFY(!readFile(path).contains("Item%20Color"));
        QVERIFY(readFile(path).contains("Item%20Thickness=3"));
        // For the window: the setting by its name, and the file as it was beside it.
        QCOMPARE(readFile(path + ".damaged"), original);
        const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
        QCOMPARE(repairs.size(), 1);
        QCOMPARE(repairs.first().path, path);
        QCOMPARE(repairs.first().keys, QStringList{"Font&Color/Item Color"});
        QCOMPARE(repairs.first().copy, path + ".damaged");
    }

    // Each repair keeps its own copy: the file as it was the first time is
    // never replaced by a later one. Keys of no group are named alone.
    void everyRepairKeepsItsOwnCopy()
    {
        TestEnvironment env;
        const QString path = env.settingsPath();
        const QByteArray first = R"([General]
a%20b=@Variant(\0\0\0\t\x40\0\0\0)
kept=1
)";
        const QByteArray second = R"([General]
kept=1
[x]
c=@Variant(\0\0\0\xa8\x40\0\0\0)
d=@Variant(\0\0\0\t\x40\0\0\0)
)";
        SettingsFileCheck::takeRepairs();
        writeFile(path, first);
        QVERIFY(SettingsFileCheck::check(path));
        writeFile(path, second);
        QVERIFY(SettingsFileCheck::check(path));
        // Checked already: nothing more.
        QVERIFY(!SettingsFileCheck::check(path));

        const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
        QCOMPARE(repairs.size(), 2);
        QCOMPARE(repairs.at(0).keys, QStringList{"a b"});
        QCOMPARE(repairs.at(0).copy, path + ".damaged");
        QCOMPARE(repairs.at(1).keys, (QStringList{"x/c", "x/d"}));
        QCOMPARE(repairs.at(1).copy, path + ".damaged-2");
        QCOMPARE(readFile(path + ".damaged"), first);
        QCOMPARE(readFile(path + ".damaged-2"), second);
        QVERIFY(!readFile(path).contains("Variant"));
        QVERIFY(readFile(path).contains("kept=1"));
    }

    // A line cut short whose quote stays open, or that ends in a backslash,
    // is read by Qt on into the lines after it, which then vanish: a cut
    // logo of one template took the next template's logo along, without a
    // word. Only the cut line is taken out, and told by its key where it
    // names one; the others read their own values, and the file as it was
    // is kept.
    void aCutLineCostsNoOtherEntry_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("named");
        const QByteArray logo = R"(@Variant(\0\0\0\x41\0\0\0\0))";
        const QByteArray tail = "title\\A=\"Lab, north\"\ntitle\\C=\"Lab, south\"\n";
        QTest::newRow("quote left open") << "[report]\nlogo\\A=\"" + logo + "\"\nlogo\\B=\"@Variant(\\0\\0\nlogo\\C=\""
                                                + logo + "\"\n" + tail
                                         << QStringList{"report/logo/B"};
        QTest::newRow("quote left open on the last line")
            << "[report]\n" + tail + "logo\\B=\"@Variant(\\0\\0\n" << QStringList{"report/logo/B"};
        QTest::newRow("last line without its end")
            << "[report]\n" + tail + "logo\\B=\"@Var" << QStringList{"report/logo/B"};
        QTest::newRow("backslash at the end")
            << "[report]\nlogo\\B=@Variant(\\0\\\n" + tail << QStringList{"report/logo/B"};
        QTest::newRow("carriage returns as line ends")
            << QByteArray("[report]\rlogo\\B=\"@Va\rtitle\\A=\"Lab, north\"\r\ntitle\\C=\"Lab, south\"\r\n")
            << QStringList{"report/logo/B"};
        QTest::newRow("two cut lines in a row")
            << "[report]\nlogo\\B=\"@Va\nlogo\\D=\"x\\\n" + tail << QStringList{"report/logo/B", "report/logo/D"};
        QTest::newRow("quote open in the key") << "[report]\nlo\"go=1\n" + tail << QStringList();
        QTest::newRow("quote open after a group") << "[report]\"\n" + tail << QStringList();
    }

    void aCutLineCostsNoOtherEntry()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, named);
        TestEnvironment env;
        const QString path = env.settingsPath(QStringLiteral("Brelvanta_Templates"));
        writeFile(path, file);
        SettingsFileCheck::takeRepairs();
        for (int i = 0; i < std::max(1, int(named.size())); ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged (value|line)"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as it was"));
        {
            SettingsFile settings(QStringLiteral("Brelvanta_Templates"));
            QCOMPARE(settings.value("report/title/A").toString(), QStringLiteral("Lab, north"));
            QCOMPARE(settings.value("report/title/C").toString(), QStringLiteral("Lab, south"));
            QCOMPARE(settings.contains("report/logo/A"), file.contains("logo\\A"));
            QCOMPARE(settings.contains("report/logo/C"), file.contains("logo\\C"));
            for (const QString &key : named)
                QVERIFY2(!settings.contains(key), qPrintable(key));
            // A change written by the program keeps every entry.
            settings.setValue("report/currentTemplate", "B");
        }
        QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value("report/title/C").toString(), QStringLiteral("Lab, south"));
        QCOMPARE(written.contains("report/logo/C"), file.contains("logo\\C"));
        QCOMPARE(readFile(path + ".damaged"), file);
        // Told, also where the line names no setting.
        const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
        QCOMPARE(repairs.size(), 1);
        QCOMPARE(repairs.first().keys, named);
    }

    // Whatever line of a file Qt wrote is cut, at whatever byte, every other
    // entry reads as it was written.
    void noCutOfALineCostsAnother()
    {
        TestEnvironment env;
        const QString path = env.root() + QStringLiteral("/cut.ini");
        QPixmap logo(2, 1);
        logo.fill(QColor(34, 44, 59));
        const QVariantMap values{{"report/logo/A", logo},
                                 {"report/logo/B", logo},
                                 {"report/title/A", QStringLiteral("Lab, \"north\"; = ")},
                                 {"report/title/B", QStringLiteral("a\\b\nc")},
                                 {"list", QStringList{"a", "b,c"}},
                                 {"Font&Color/Item Color", QColor(1, 2, 3)},
                                 {"Font&Color/name", QStringLiteral("Grün")}};
        {
            QSettings ini(path, QSettings::IniFormat);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                ini.setValue(it.key(), it.value());
        }
        const QList<QByteArray> lines = readFile(path).split('\n');
        QSettings original(path, QSettings::IniFormat);
        QHash<int, QString> keyOfLine;
        for (int k = 0; k < lines.size(); ++k) {
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                // Within its group, as the file writes it.
                const QString key = it.key().contains('/') ? it.key().section('/', 1) : it.key();
                if (lines.at(k).startsWith(QUrl::toPercentEncoding(key, "/").replace('/', '\\') + '='))
                    keyOfLine.insert(k, it.key());
            }
        }
        QCOMPARE(keyOfLine.size(), values.size());
        int cuts = 0;
        for (auto line = keyOfLine.cbegin(); line != keyOfLine.cend(); ++line) {
            for (int at = 0; at < lines.at(line.key()).size(); ++at) {
                QList<QByteArray> cut = lines;
                cut[line.key()].truncate(at);
                writeFile(path, cut.join('\n'));
                SettingsFileCheck::repair(path);
                QFile::remove(path + ".damaged");
                QSettings ini(path, QSettings::IniFormat);
                for (auto it = values.cbegin(); it != values.cend(); ++it) {
                    if (it.key() == line.value())
                        continue;
                    const QVariant read = ini.value(it.key());
                    QVERIFY2(it.value().userType() == QMetaType::QPixmap
                                 ? read.value<QPixmap>().toImage() == logo.toImage()
                                 : read == original.value(it.key()),
                             qPrintable(QStringLiteral("%1 cut at %2 loses %3")
                                            .arg(line.value())
                                            .arg(at)
                                            .arg(it.key())));
                }
                ++cuts;
            }
        }
        QVERIFY(cuts > 100);
    }

    // The copy of a damaged file holds its bytes, through a symbolic link
    // too; a file that cannot be repaired is copied and told once, not at
    // every start.
    void aDamagedFileIsKeptOnce_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a symbolic link") << true << false;
        QTest::newRow("a read-only file") << false << true;
        QTest::newRow("a read-only file behind a link") << true << true;
    }

    void aDamagedFileIsKeptOnce()
    {
        QFETCH(bool, linked);
        QFETCH(bool, readOnly);
        TestEnvironment env;
        const QString path = env.settingsPath();
        const QString real = linked ? env.root() + "/elsewhere/settings.ini" : path;
        const QByteArray original = "[General]\nbad=@Variant(\\0\\0\\0\\t\\x40\\0\\0\\0)\nkept=1\n";
        writeFile(real, original);
        if (linked) {
            QDir().mkpath(QFileInfo(path).path());
            QVERIFY(QFile::link(real, path));
        }
        if (readOnly)
            QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        SettingsFileCheck::takeRepairs();
        QDateTime time = QFileInfo(real).lastModified();
        for (int start = 0; start < 3; ++start) {
            // Another start: the file's time moves on, as a copy or a restore would move it.
            QFile file(real);
            QVERIFY(file.open(QIODevice::ReadOnly));
            time = time.addSecs(10);
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
            file.close();
            SettingsFile settings;
            QVERIFY(!settings.contains("bad"));
            QCOMPARE(settings.value("kept").toInt(), 1);
        }
        const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
        QCOMPARE(repairs.size(), 1);
        QCOMPARE(repairs.first().copy, path + ".damaged");
        const QString writeError = repairs.first().writeError;
        QCOMPARE(writeError.isEmpty(), !readOnly);
        if (readOnly)
            QVERIFY2(writeError.contains("read-only") && writeError.endsWith("The file as it was is unchanged."),
                     qPrintable(writeError));
        QVERIFY(!QFileInfo(path + ".damaged").isSymLink());
        QCOMPARE(readFile(path + ".damaged"), original);
        QVERIFY(!QFileInfo::exists(path + ".damaged-2"));
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
        QCOMPARE(readFile(real) == original, readOnly);
        QCOMPARE(QFileInfo(real).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 readOnly ? QFile::Permissions() : QFile::WriteOwner);
    }

    // A read-only settings file, or one with another hard link, stays as it
    // is, also for an administrator, and the refusal says why and that the
    // file is unchanged; a file of another user written by the
    // administrator stays that user's.
    void whatTheSettingsFileIsBeyondItsBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why"); // empty: written
        QTest::newRow("read-only") << "read-only" << "read-only";
        QTest::newRow("another hard link") << "hard link" << "hard links";
        QTest::newRow("another user's") << "owner" << "";
    }

    void whatTheSettingsFileIsBeyondItsBytes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        const bool readOnly = !why.isEmpty();
        if (kind == "owner" && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        TestEnvironment env;
        const QString path = env.settingsPath();
        {
            SettingsFile settings;
            settings.setValue("kept", 1);
        }
        const QByteArray nativePath = QFile::encodeName(path);
        QVERIFY(::chmod(nativePath.constData(), kind == "read-only" ? 0444 : 0664) == 0);
        if (kind == "owner")
            QVERIFY(::chown(nativePath.constData(), 65534, 65534) == 0);
        if (kind == "hard link")
            QVERIFY(::link(nativePath.constData(), QFile::encodeName(env.root() + "/other.ini").constData()) == 0);
        struct stat before {};
        QVERIFY(::stat(nativePath.constData(), &before) == 0);
        const QByteArray bytes = readFile(path);
        SettingsFile settings;
        settings.setValue("changed", 2);
        settings.sync();
        struct stat after {};
        QVERIFY(::stat(nativePath.constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        if (readOnly) {
            QCOMPARE(settings.status(), QSettings::AccessError);
            QCOMPARE(readFile(path), bytes);
            QVERIFY2(settings.failure().contains(why), qPrintable(settings.failure()));
            QVERIFY2(settings.failure().endsWith("The file as it was is unchanged."), qPrintable(settings.failure()));
        } else {
            QCOMPARE(settings.status(), QSettings::NoError);
            QVERIFY(readFile(path).contains("changed=2"));
        }
    }

    // A disk with no byte left: the reason is the full disk, also where Qt
    // gives up before the settings' text is written.
    void aRealFullDiskIsNamed()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        TestEnvironment env;
        const QString folder = QFileInfo(env.settingsPath()).absolutePath();
        QDir().mkpath(folder);
        const QByteArray nativeFolder = QFile::encodeName(folder);
        QCOMPARE(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}), 0);
        const auto unmount = qScopeGuard([&folder] { QProcess::execute("umount", {folder}); });
        {
            SettingsFile settings;
            settings.setValue("kept", 1);
        }
        const QByteArray bytes = readFile(env.settingsPath());
        {
            // Filled to the last byte.
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
            while (filler.write("f", 1) == 1) {
            }
        }
        SettingsFile settings;
        settings.setValue("changed", QString(10000, QLatin1Char('x')));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::AccessError);
        QVERIFY2(settings.failure().contains("the disk is full"), qPrintable(settings.failure()));
        QVERIFY2(settings.failure().endsWith("The file as it was is unchanged."), qPrintable(settings.failure()));
        QCOMPARE(readFile(env.settingsPath()), bytes);
    }

    // Qt takes a file it could not read whole as empty, and its next write
    // replaced it with the few keys changed: with no room left for the copy
    // Qt reads the file from (a RAM folder smaller than the file), a file
    // of templates became the one new template, without a word. Such a file
    // is told once, and no write of this run replaces it, also through
    // another settings object of the same file.
    void aFileNotReadWholeIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("no room for the copy it is read from") << "room";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("no right to read it") << "rights";
    }

    void aFileNotReadWholeIsNeverWrittenOver()
    {
        QFETCH(QString, why);
        if (why == "rights" && ::geteuid() == 0)
            QSKIP("the administrator reads any file");
        TestEnvironment env;
        const QString path = env.settingsPath(QStringLiteral("Brelvanta_Templates"));
        QByteArray original = "[report]\ncurrentTemplate=A\n";
        for (int i = 0; i < 200; ++i)
            original += "title\\T" + QByteArray::number(i) + "=Lab " + QByteArray::number(i) + "\n";
        if (why == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            writeFile(path, original);
        if (why == "rights")
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        SettingsFileCheck::takeRepairs();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read whole"));
        {
            std::unique_ptr<FullDisk> disk(why == "room" ? new FullDisk(0) : nullptr);
            SettingsFile settings(QStringLiteral("Brelvanta_Templates"));
            QVERIFY(!settings.contains("report/title/T1"));
        }
        const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
        QCOMPARE(repairs.size(), 1);
        QCOMPARE(repairs.first().path, path);
        QVERIFY(!repairs.first().readError.isEmpty());
        if (why == "room")
            QVERIFY2(repairs.first().readError.contains("the disk is full"), qPrintable(repairs.first().readError));
        for (int write = 0; write < 2; ++write) {
            SettingsFile settings(QStringLiteral("Brelvanta_Templates"));
            settings.setValue("report/title/New", "new");
            settings.sync();
            QCOMPARE(settings.status(), QSettings::AccessError);
            QVERIFY2(settings.failure().contains("could not be read whole"), qPrintable(settings.failure()));
        }
        if (why != "folder") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(readFile(path), original);
        }
        QVERIFY(SettingsFileCheck::takeRepairs().isEmpty());
    }

    // A lock file is removed only where its program is proven gone: a copy
    // that was killed on this computer, whoever it ran as (an ordinary user
    // cannot take over the administrator's lock as Qt does). A program that
    // runs, another computer's, or what is no lock file stays.
    void onlyAProvenStaleLockIsRemoved_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a program that ended") << "ended" << true;
        QTest::newRow("a program that runs") << "runs" << false;
        QTest::newRow("another computer") << "elsewhere" << false;
        QTest::newRow("a folder of its name") << "folder" << false;
        QTest::newRow("no lock file of Qt's") << "garbage" << false;
    }

    void onlyAProvenStaleLockIsRemoved()
    {
        QFETCH(QString, holder);
        QFETCH(bool, removed);
        TestEnvironment env;
        const QString lock = env.root() + "/settings.ini.change.lock";
        // The id of a program that ran and ended.
        QProcess ended;
        ended.start("sleep", {"60"});
        QVERIFY(ended.waitForStarted());
        const QByteArray endedId = QByteArray::number(ended.processId());
        ended.kill();
        QVERIFY(ended.waitForFinished());
        const QByteArray host = QHostInfo::localHostName().toLocal8Bit();
        if (holder == "ended")
            writeFile(lock, endedId + "\nbrelvanta\n" + host + "\n");
        else if (holder == "runs")
            writeFile(lock, QByteArray::number(::getpid()) + "\nbrelvanta\n" + host + "\n");
        else if (holder == "elsewhere")
            writeFile(lock, endedId + "\nbrelvanta\nsomewhere-else\n");
        else if (holder == "folder")
            QVERIFY(QDir().mkpath(lock));
        else
            writeFile(lock, "not a lock\n");
        QCOMPARE(SettingsFileLock::removeIfProvenStale(lock), removed);
        QCOMPARE(QFileInfo::exists(lock), !removed);
    }

    // A change lock that cannot be taken (a stopped copy holds it, a folder
    // took its name) cost its whole wait on every change and at the end:
    // it is told once, and a later change does not wait for it. Once it can
    // be taken again, it is.
    void aLockNotTakenIsToldOnceAndNotWaitedForAgain()
    {
        TestEnvironment env;
        const QString path = env.settingsPath();
        writeFile(path, "[General]\nkept=1\n");
        QLockFile other(path + ".change.lock");
        QVERIFY(other.tryLock(0));
        SettingsFileCheck::takeRepairs();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("changed without its lock"));
        {
            SettingsFileLock::setWaitMs(50);
            const SettingsFileLock first(path);
            QVERIFY(!first.isLocked());
        }
        {
            // A wait now would outlast the test's own time limit.
            SettingsFileLock::setWaitMs(24 * 3600 * 1000);
            const SettingsFileLock second(path);
            QVERIFY(!second.isLocked());
        }
        const QList<SettingsFileCheck::Repair> told = SettingsFileCheck::takeRepairs();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().lockError.contains("another running copy"), qPrintable(told.first().lockError));
        other.unlock();
        const SettingsFileLock again(path);
        QVERIFY(again.isLocked());
        SettingsFileLock::setWaitMs(SettingsFileLock::defaultWaitMs);
    }

    // What Qt writes itself passes untouched: colours, fonts, brushes, a
    // logo, a list with a colour, a date, a text that looks like a value.
    void storedObjectsAreKept()
    {
        TestEnvironment env;
        QPixmap logo(3, 2);
        logo.fill(Qt::red);
        const QVariantMap values{{"Font&Color/Item Color", QColor(1, 2, 3)},
                                 {"Font&Color/Font Type", QFont("DejaVu Sans", 12)},
                                 {"Font&Color/Font Color", QBrush(QColor(44, 44, 61))},
                                 {"list", QVariantList{QColor(Qt::red), QStringLiteral("x")}},
                                 {"when", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))},
                                 {"text", QStringLiteral("@Variant(\x01, =;)")}};
        {
            SettingsFile settings;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.setValue("logo/a", logo);
            settings.setValue("logo/none", QPixmap());
        }
        const QByteArray written = readFile(env.settingsPath());
        SettingsFile settings;
        QCOMPARE(readFile(env.settingsPath()), written);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QCOMPARE(settings.value(it.key()), it.value());
        QCOMPARE(settings.value("logo/a").value<QPixmap>().toImage(), logo.toImage());
        QVERIFY(settings.value("logo/none").value<QPixmap>().isNull());
    }

    // The file is Qt's own INI text, read back as such by another reader.
    void theFileIsQtsIni()
    {
        TestEnvironment env;
        {
            SettingsFile settings;
            settings.setValue("Font&Color/Item Color", QColor(1, 2, 3));
            settings.setValue("Item Thickness", 3);
            settings.setValue("list", QStringList{"a", "b,c"});
        }
        QSettings ini(env.settingsPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Font&Color/Item Color").value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(ini.value("Item Thickness").toInt(), 3);
        QCOMPARE(ini.value("list").toStringList(), (QStringList{"a", "b,c"}));
        QVERIFY(readFile(env.settingsPath()).startsWith("[General]\n"));
    }

    // A disk that fills while the settings are written keeps the file as it
    // was (Qt's own writer renames a short or empty file over it), and the
    // reason is there for the message.
    void aFullDiskKeepsTheSettings_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("failSync");
        QTest::addColumn<QString>("why");
        QTest::newRow("no room") << qint64(0) << false << "the disk is full";
        QTest::newRow("full part-way") << qint64(100) << false << "the disk is full";
        QTest::newRow("the sync fails") << qint64(1 << 20) << true << "could not be read or written";
    }

    void aFullDiskKeepsTheSettings()
    {
        QFETCH(qint64, room);
        QFETCH(bool, failSync);
        QFETCH(QString, why);
        TestEnvironment env;
        {
            SettingsFile settings;
            for (int i = 0; i < 50; ++i)
                settings.setValue(QStringLiteral("Group/key %1").arg(i), QStringLiteral("value %1").arg(i));
        }
        // Read as bytes from here on: Qt keeps the change that failed and
        // writes it with the next settings file opened, the disk permitting.
        const QString path = env.settingsPath();
        const QByteArray before = readFile(path);
        QVERIFY(before.contains("value 49"));
        {
            FullDisk disk(room, failSync);
            SettingsFile settings;
            settings.setValue(QStringLiteral("Group/key 1"), QStringLiteral("a longer value than before"));
            settings.sync();
            QCOMPARE(settings.status(), QSettings::AccessError);
            QVERIFY2(SettingsFile::lastFailure().contains(why), qPrintable(SettingsFile::lastFailure()));
            QVERIFY2(settings.failure().contains(why), qPrintable(settings.failure()));
            QVERIFY2(settings.failure().endsWith("The file as it was is unchanged."), qPrintable(settings.failure()));
        }
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        SettingsFile settings;
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
        QVERIFY(SettingsFile::lastFailure().isEmpty());
        QVERIFY(readFile(path).contains("a longer value than before"));
    }

    // A stored number out of its range (a grid of 1e308 pixels, a contrast
    // of NaN) reads its default once, with a warning, and is taken out.
    void outOfRangeNumbersFallBackOnce_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<double>("read");
        QTest::newRow("1e308") << QByteArray("1e308") << 600.0;
        QTest::newRow("NaN") << QByteArray("nan") << 600.0;
        QTest::newRow("infinity") << QByteArray("-inf") << 600.0;
        QTest::newRow("below") << QByteArray("4.5") << 600.0;
        QTest::newRow("no number") << QByteArray("wide") << 600.0;
        QTest::newRow("in range") << QByteArray("40.5") << 40.5;
    }

    void outOfRangeNumbersFallBackOnce()
    {
        QFETCH(QByteArray, stored);
        QFETCH(double, read);
        TestEnvironment env;
        writeFile(env.settingsPath(), "[General]\nGridPixelSize=" + stored + "\n");
        const bool kept = read != 600.0;
        if (!kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("GridPixelSize holds"));
        {
            SettingsFile settings;
            QCOMPARE(SettingsFileCheck::number(settings, "GridPixelSize", 5, 2147483647, 600), read);
        }
        SettingsFile settings;
        QCOMPARE(settings.contains("GridPixelSize"), kept);
    }

    // Whatever is damaged, and however (a byte changed, one more, one
    // fewer, a few at once), what the check leaves is a file Qt reads
    // without a format error, and a file it left has nothing more to mend.
    // Qt's reader is the judge, on the bytes alone: 4,000 damages drawn
    // from a fixed seed over a file of every kind of line Qt writes.
    void nothingQtRefusesIsLeft()
    {
        TestEnvironment env;
        const QString path = env.root() + QStringLiteral("/sound.ini");
        {
            QSettings ini(path, QSettings::IniFormat);
            QPixmap logo(3, 2);
            logo.fill(QColor(34, 44, 59));
            ini.setValue("report/logo/A", logo);
            ini.setValue("report/title/A", QStringLiteral("Lab, \"north\"; = "));
            ini.setValue("report/title/B", QStringLiteral("a\\b\nc Grün"));
            ini.setValue("list", QStringList{"a", "b,c"});
            ini.setValue("Font&Color/Item Color", QColor(1, 2, 3));
            ini.setValue("MagNames/0", "x10");
            ini.setValue("Calibrations/0", 0.0125);
        }
        const QByteArray sound = readFile(path);
        static const char likely[] = "\r\n\"\\=[];,\0";
        QRandomGenerator random(0x93);
        QStringList failures;
        for (int trial = 0; trial < 4000 && failures.size() < 5; ++trial) {
            QByteArray damaged = sound;
            for (int n = 1 + random.bounded(3); n > 0; --n) {
                const int at = random.bounded(damaged.size());
                const char byte = random.bounded(2) ? likely[random.bounded(int(sizeof likely) - 1)]
                                                    : char(random.bounded(256));
                switch (random.bounded(3)) {
                case 0:
                    damaged[at] = byte;
                    break;
                case 1:
                    damaged.insert(at, byte);
                    break;
                default:
                    damaged.remove(at, 1);
                }
            }
            QList<SettingsFileMend::Finding> findings;
            const QByteArray mended = SettingsFileMend::mended(damaged, &findings);
            const QString copy = env.root() + QStringLiteral("/mended-%1.ini").arg(trial);
            writeFile(copy, mended);
            QSettings read(copy, QSettings::IniFormat);
            read.allKeys();
            QList<SettingsFileMend::Finding> again;
            if (read.status() != QSettings::NoError || SettingsFileMend::mended(mended, &again) != mended
                || !again.isEmpty())
                failures << QString::fromLatin1(damaged.toPercentEncoding(" =[]\"\\;,\n"));
            QFile::remove(copy);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n\n"))));
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
