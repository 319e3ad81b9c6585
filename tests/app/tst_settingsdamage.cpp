#include "FakePrompt.h"
#include "FullDisk.h"
#include "TestEnvironment.h"

#include "app/StartUp.h"
#include "camerahead/CameraFieldOfView.h"
#include "camerahead/CameraHeadType.h"
#include "camerahead/CameraPresets.h"
#include "camerahead/CameraSettingsKeys.h"
#include "library/SimpleReport.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SettingsFileMend.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

enum Kind { Templates, Main, Presets, Corrections, CameraValues, GraticuleHandOff };

QPixmap logo(const QColor &colour)
{
    QPixmap picture(12, 5);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, 11, 4);
    return picture;
}

// The file of each kind as the program writes it, with values of every
// type it keeps there.
void writeSoundFile(Kind kind)
{
    switch (kind) {
    case Templates: {
        SettingsFile file(QString::fromLatin1(SimpleReport::templatesApplication));
        const QList<QPair<QString, QColor>> templates{
            {"A", QColor(34, 44, 59)}, {"Lab North", QColor(200, 10, 10)}, {"Zürich; 2", QColor(0, 128, 0)}};
        for (const auto &[name, colour] : templates) {
            file.setValue("report/logo/" + name, logo(colour));
            file.setValue("report/title/" + name, "Capillaroscopy of " + name + ", \"left hand\"");
            file.setValue("report/subtitle/" + name, "Dr. " + name + " = head");
            file.setValue("report/companyDetails/" + name, "Clinic " + name + "\nStreet 1\n8000 Town");
        }
        file.setValue("report/currentTemplate", "Lab North");
        break;
    }
    case Main: {
        SettingsFile file;
        file.setValue("Language/Select Language", 3);
        const QStringList names{"x10", "x50, ring light", "Objective 100x", "x200"};
        for (int i = 0; i < names.size(); ++i) {
            file.setValue(QString("MagNames/%1").arg(i), names.at(i));
            file.setValue(QString("Calibrations/%1").arg(i), 0.0125 * (i + 1));
            file.setValue(QString("Units/%1").arg(i), i % 2 ? QStringLiteral("mm") : QStringLiteral("µm"));
        }
        for (int i = 0; i < 7; ++i)
            file.setValue(QString("MagVisibility/%1").arg(i), i % 3 ? 1 : -1);
        file.setValue("Brelvanta/Current Mag", 8);
        file.setValue("Brelvanta/Category/0", "Normal");
        file.setValue("Font&Color/Font Type", QFont("Verdana", 12));
        file.setValue("Font&Color/Font Color", QBrush(QColor(23, 23, 23)));
        file.setValue("Font&Color/Item Color", QColor(255, 0, 0));
        file.setValue("Font&Color/Item Thickness", 1.5);
        file.setValue("Unit Type", 0);
        file.setValue("Hide Warning Message", false);
        file.setValue("snapImageFormat", ".jpg");
        file.setValue("BrelvantaMainWindow/folder", "/home/user/Pictures/Patient 12/");
        file.setValue("BrelvantaMainWindow/geometry", QByteArray("\x1\xd9\xd0\xcb\0\x3\0\0\0\0\x4\xa0", 12));
        file.setValue("Device/Device Name", "Scope");
        file.setValue("Device/Frame_Width", 1920);
        file.setValue("Database/dir", "/home/user/Documents/BrelvantaDatabase/");
        break;
    }
    case Presets: {
        const CameraPresets presets(CameraFieldOfView::modelName(ViscaFamily2Head));
        for (int n = 1; n <= 3; ++n) {
            CameraPreset preset;
            preset.zoom = 1000 * n;
            preset.focus = 300 + n;
            preset.autoFocus = n != 2;
            preset.autoExposure = n == 3;
            preset.exposure = 7;
            preset.gain = n;
            preset.shutter = 10 + n;
            preset.iris = 4;
            QVERIFY(presets.save(n, preset));
            presets.setButtonShown(n, n % 2);
        }
        presets.setLensIndex(1);
        presets.setWorkingDistance(150.5);
        presets.setScreenSize(24);
        break;
    }
    case Corrections: {
        SettingsFile file(CameraSettingsKeys::correctionFile());
        for (const int head : {ViscaFamily2Head, FramedHead}) {
            for (int zoom = 0; zoom < 3; ++zoom)
                file.setValue(CameraFieldOfView::modelName(head) + "/" + CameraFieldOfView::correctionKey(zoom * 4000, 1),
                              1.0 + zoom * 0.0125);
        }
        break;
    }
    case CameraValues: {
        SettingsFile file(QStringLiteral("CameraSettings"));
        const QStringList keys{"autoBrightness", "Gain", "Exposure", "Sharpness", "Gamma", "Denoise"};
        for (int i = 0; i < keys.size(); ++i)
            file.setValue(keys.at(i), i * 11);
        break;
    }
    case GraticuleHandOff: {
        SettingsFile file(QStringLiteral("DEV Idododoze"));
        file.setValue("Graticule", true);
        file.setValue("Graticule Image", logo(Qt::black).toImage());
        break;
    }
    }
}

QString application(Kind kind)
{
    switch (kind) {
    case Templates:
        return QString::fromLatin1(SimpleReport::templatesApplication);
    case Presets:
        return CameraFieldOfView::modelName(ViscaFamily2Head);
    case Corrections:
        return CameraSettingsKeys::correctionFile();
    case CameraValues:
        return QStringLiteral("CameraSettings");
    case GraticuleHandOff:
        return QStringLiteral("DEV Idododoze");
    case Main:
        break;
    }
    return QStringLiteral("Brelvanta");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool same(const QVariant &a, const QVariant &b)
{
    if (a.userType() == QMetaType::QPixmap && b.userType() == QMetaType::QPixmap)
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

// An independent reader: Qt's own INI reader, on a copy of the bytes under
// a name of its own (Qt keeps what it read of a path while its size and
// time stay).
struct QtReading
{
    QSettings::Status status = QSettings::NoError;
    QVariantMap values;
};

QtReading readByQt(const QString &folder, const QByteArray &bytes)
{
    static int copies = 0;
    const QString path = QStringLiteral("%1/copy-%2.ini").arg(folder).arg(++copies);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {QSettings::AccessError, {}};
    file.close();
    QtReading reading;
    {
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys)
            reading.values.insert(key, settings.value(key));
        reading.status = settings.status();
    }
    QFile::remove(path);
    return reading;
}

// A sound file of one kind as the program writes it, its lines (each with
// its line end) and the entries each line holds, by Qt's own reading.
struct SoundFile
{
    QByteArray bytes;
    QtReading original;
    QList<QPair<int, int>> lines;
    QHash<int, QStringList> entriesOfLine;
};

SoundFile soundFile(Kind kind, const QString &scratch)
{
    writeSoundFile(kind);
    SoundFile sound;
    sound.bytes = readFile(SettingsFile::pathFor(application(kind)));
    sound.original = readByQt(scratch, sound.bytes);
    const QByteArray &bytes = sound.bytes;
    for (int at = 0; at < bytes.size();) {
        const int end = bytes.indexOf('\n', at) < 0 ? bytes.size() - 1 : bytes.indexOf('\n', at);
        sound.lines.append({at, end});
        at = end + 1;
    }
    // A group header holds no entry: the entries after it are not damaged with it.
    for (int k = 0; k < sound.lines.size(); ++k) {
        const auto [first, last] = sound.lines.at(k);
        if (bytes.at(first) == '[')
            continue;
        const QtReading without = readByQt(scratch, QByteArray(bytes).remove(first, last - first + 1));
        for (auto it = sound.original.values.cbegin(); it != sound.original.values.cend(); ++it) {
            if (!without.values.contains(it.key()))
                sound.entriesOfLine[k] << it.key();
        }
    }
    return sound;
}

// Silences the log and the error output while it lives.
class Quiet
{
public:
    Quiet()
        : m_logged(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
        , m_errorOutput(::dup(STDERR_FILENO))
    {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~Quiet() { end(); }
    void end()
    {
        if (m_errorOutput < 0)
            return;
        ::dup2(m_errorOutput, STDERR_FILENO);
        ::close(m_errorOutput);
        m_errorOutput = -1;
        qInstallMessageHandler(m_logged);
    }

private:
    QtMessageHandler m_logged;
    int m_errorOutput;
};

// Each kind of file, and in how many rows its bytes are damaged: the files
// longest to damage byte by byte take several rows, each the bytes at every
// n-th place, so that a parallel run spreads them.
const struct
{
    const char *name;
    Kind kind;
    int shares;
} kinds[] = {{"report templates", Templates, 3},
             {"main settings with magnifications", Main, 2},
             {"camera head presets", Presets, 1},
             {"magnification corrections", Corrections, 1},
             {"camera values", CameraValues, 1},
             {"graticule hand-off", GraticuleHandOff, 1}};

void kindsInShares()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("share");
    QTest::addColumn<int>("shares");
    for (const auto &k : kinds) {
        for (int share = 0; share < k.shares; ++share) {
            const QByteArray name =
                k.shares == 1 ? QByteArray(k.name) : QByteArray(k.name) + ", bytes " + QByteArray::number(share + 1)
                                                         + " of " + QByteArray::number(k.shares);
            QTest::newRow(name.constData()) << int(k.kind) << share << k.shares;
        }
    }
}

} // namespace

class TestSettingsDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSettingsGroups();
        // Every damage writes the file and its copy, each to the disk for
        // sure: in memory where the system has a folder for it.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            qputenv("TMPDIR", "/dev/shm");
    }

    // Every byte of a sound file of each kind the program keeps is damaged
    // in turn, with each of the bytes a stray write or a cut most often
    // leaves. Qt's reader took a whole file as empty for one line it
    // refuses (14 of 60 such damages emptied the report templates, one
    // carriage return in the main file started the program as on a first
    // run). The program's reader must never lose an entry the damage did
    // not hit, except where it hit a group header that no name of the
    // program's fits alone; whatever it loses is told, as is every damage
    // Qt itself refuses; the file as it was is kept beside it; and a
    // damaged main file still has its language.
    void everyByteDamaged_data() { kindsInShares(); }

    void everyByteDamaged()
    {
        QFETCH(int, kind);
        QFETCH(int, share);
        QFETCH(int, shares);
        TestEnvironment env;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        writeSoundFile(Kind(kind));
        const QString app = application(Kind(kind));
        const QString path = SettingsFile::pathFor(app);
        const QByteArray sound = readFile(path);
        const QtReading original = readByQt(scratch.path(), sound);
        QCOMPARE(original.status, QSettings::NoError);
        QVERIFY(original.values.size() >= 2);

        // The lines of the file, each with its line end, and the entries each holds.
        QList<QPair<int, int>> lines;
        for (int at = 0; at < sound.size();) {
            const int end = sound.indexOf('\n', at) < 0 ? sound.size() - 1 : sound.indexOf('\n', at);
            lines.append({at, end});
            at = end + 1;
        }
        // A group header holds no entry: the entries after it are not damaged with it.
        QHash<int, QStringList> entriesOfLine;
        for (int k = 0; k < lines.size(); ++k) {
            if (sound.at(lines[k].first) == '[')
                continue;
            const QtReading without =
                readByQt(scratch.path(), QByteArray(sound).remove(lines[k].first, lines[k].second - lines[k].first + 1));
            for (auto it = original.values.cbegin(); it != original.values.cend(); ++it) {
                if (!without.values.contains(it.key()))
                    entriesOfLine[k] << it.key();
            }
        }

        // Each damage is told in the log as well, and a damaged logo by the
        // PNG decoder on the error output: thousands of lines say nothing here.
        Quiet quiet;
        const char damages[] = {'\r', '\n', '"', '\0', '\\', '=', '[', char(0xff)};
        const QDateTime written = QDateTime::currentDateTime().addDays(-1);
        int tried = 0, told = 0, keptAll = 0;
        QStringList failures;
        // The program's reading of each mended file, by its bytes: many
        // damages of one line leave the same file.
        QHash<QByteArray, QVariantMap> readings;
        for (int k = 0; k < lines.size(); ++k) {
            const bool header = sound.at(lines[k].first) == '[';
            for (int at = lines[k].first; at <= lines[k].second; ++at) {
                if (at % shares != share)
                    continue;
                for (const char byte : damages) {
                    if (sound.at(at) == byte)
                        continue;
                    ++tried;
                    QByteArray damaged = sound;
                    damaged[at] = byte;
                    QString where = QStringLiteral("%1 at byte %2 (line %3) to 0x%4")
                                        .arg(QTest::currentDataTag())
                                        .arg(at)
                                        .arg(k + 1)
                                        .arg(uchar(byte), 2, 16, QLatin1Char('0'));
                    {
                        QFile file(path);
                        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size() && file.flush());
                        // A time of its own: a reader that went by size and time would take the last one.
                        QVERIFY(file.setFileTime(written.addSecs(tried), QFileDevice::FileModificationTime));
                    }
                    SettingsFileCheck::takeRepairs();
                    // The program's check, as every settings file of it is opened; then its reading.
                    SettingsFileCheck::check(path);
                    const QByteArray mended = readFile(path);
                    const bool seen = readings.contains(mended);
                    if (!seen) {
                        QVariantMap values;
                        SettingsFile settings(app);
                        const QStringList keys = settings.allKeys();
                        for (const QString &key : keys)
                            values.insert(key, settings.value(key));
                        readings.insert(mended, values);
                    }
                    const QVariantMap read = readings.value(mended);
                    const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
                    const bool wasTold = !repairs.isEmpty();
                    told += wasTold ? 1 : 0;
                    if (wasTold) {
                        if (readFile(path + ".damaged") != damaged)
                            failures << where + ": the file as it was is not kept";
                        // What the file holds now, Qt reads as a whole.
                        if (!seen && readByQt(scratch.path(), mended).status != QSettings::NoError)
                            failures << where + ": the file is left damaged";
                    } else if (readByQt(scratch.path(), damaged).status != QSettings::NoError) {
                        failures << where + ": Qt refuses it, and nothing was told";
                    }
                    QFile::remove(path + ".damaged");

                    QStringList lost;
                    for (auto it = original.values.cbegin(); it != original.values.cend(); ++it) {
                        if (!entriesOfLine.value(k).contains(it.key())
                            && (!read.contains(it.key()) || !same(read.value(it.key()), it.value())))
                            lost << it.key();
                    }
                    keptAll += lost.isEmpty() ? 1 : 0;
                    if (!lost.isEmpty() && (!wasTold || !header))
                        failures << where + ": lost " + lost.join(", ") + (wasTold ? "" : ", and nothing was told");

                    if (kind == Main && !seen) {
                        FakePrompt prompt;
                        if (readLanguageSetting() < 1 || !prompt.dialogTitles.isEmpty())
                            failures << where + ": the program starts as on a first run";
                        SettingsFileCheck::takeRepairs();
                        QFile::remove(path + ".damaged");
                    }
                }
            }
        }
        quiet.end();
        qInfo().noquote() << QStringLiteral("%1: %2 bytes, %3 damages, %4 told, %5 kept every other entry")
                                 .arg(QTest::currentDataTag())
                                 .arg(sound.size())
                                 .arg(tried)
                                 .arg(told)
                                 .arg(keptAll);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join('\n')
                                                + QStringLiteral("\n(%1 in all)").arg(failures.size())));
    }

    // Each byte of a sound file of each kind is taken out in turn, and each
    // of the bytes a stray write most often leaves is put in at every
    // place: a line end put into a group header took out its whole group
    // (every template; every calibration, written back as 1 pixel), and one
    // taken out after a header or between two entries joined them and cost
    // the second. Every entry the damage did not hit reads as it was
    // written, headers included; whatever reads its default is named in
    // what is told (or its line is); the mended text is one Qt reads whole
    // and has nothing more to mend. On the mending itself, beside Qt's reader.
    void everyByteInsertedOrTakenOut_data() { kindsInShares(); }

    void everyByteInsertedOrTakenOut()
    {
        QFETCH(int, kind);
        QFETCH(int, share);
        QFETCH(int, shares);
        TestEnvironment env;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const SoundFile sound = soundFile(Kind(kind), scratch.path());
        QCOMPARE(sound.original.status, QSettings::NoError);
        QVERIFY(sound.original.values.size() >= 2);

        Quiet quiet;
        const char damages[] = {'\r', '\n', '"', '\0', '\\', '=', '[', ';', char(0xff)};
        QHash<QByteArray, QtReading> readings;
        int tried = 0, told = 0, keptAll = 0;
        QStringList failures;
        // A group header that lost a byte, or got one, may read as no name
        // of the program's or as two: its entries may go then, told. A line
        // end put into it costs none.
        const auto judge = [&](const QByteArray &damaged, int k, bool mayLoseGroup, const QString &where) {
            ++tried;
            QList<SettingsFileMend::Finding> findings;
            const QByteArray mended = SettingsFileMend::mended(damaged, &findings);
            if (!readings.contains(mended))
                readings.insert(mended, readByQt(scratch.path(), mended));
            const QtReading &read = readings[mended];
            told += findings.isEmpty() ? 0 : 1;
            if (read.status != QSettings::NoError) {
                failures << where + ": the mended file is still damaged";
                return;
            }
            QList<SettingsFileMend::Finding> again;
            if (SettingsFileMend::mended(mended, &again) != mended || !again.isEmpty())
                failures << where + ": the mended file is mended again";
            if (findings.isEmpty() && readByQt(scratch.path(), damaged).status != QSettings::NoError)
                failures << where + ": Qt refuses it, and nothing was told";
            QStringList named;
            bool unnamedLine = false, lineTold = false;
            for (const SettingsFileMend::Finding &finding : qAsConst(findings)) {
                named << finding.key;
                unnamedLine = unnamedLine || (!finding.mended && finding.key.isEmpty());
                lineTold = lineTold || (!finding.mended && finding.line <= k + 1 && k + 1 <= finding.lastLine);
            }
            // A key that lost a byte Qt reads as another key, without a
            // word: the damaged line's own entry then reads its default.
            bool renamed = false;
            for (auto it = read.values.cbegin(); it != read.values.cend() && !renamed; ++it)
                renamed = !sound.original.values.contains(it.key());
            QStringList lost, unnamed;
            for (auto it = sound.original.values.cbegin(); it != sound.original.values.cend(); ++it) {
                const bool hit = sound.entriesOfLine.value(k).contains(it.key());
                if (!hit && (!read.values.contains(it.key()) || !same(read.values.value(it.key()), it.value())))
                    lost << it.key();
                // Named as it reads in the file, a byte no name holds shown as "?".
                const bool isNamed = std::any_of(named.cbegin(), named.cend(), [&](const QString &name) {
                    if (name == it.key() || QString(name).remove('?') == it.key())
                        return true;
                    if (name.size() != it.key().size())
                        return false;
                    for (int i = 0; i < name.size(); ++i) {
                        if (name.at(i) != it.key().at(i) && name.at(i) != '?')
                            return false;
                    }
                    return true;
                });
                // The damaged line's own entry: named, or its line told as taken out.
                const bool ownTold = lineTold && sound.entriesOfLine.value(k).contains(it.key());
                if (!read.values.contains(it.key()) && !isNamed && !unnamedLine && !renamed && !ownTold)
                    unnamed << it.key();
            }
            keptAll += lost.isEmpty() ? 1 : 0;
            if (!lost.isEmpty() && !(mayLoseGroup && !findings.isEmpty()))
                failures << where + ": lost " + lost.join(", ");
            if (!unnamed.isEmpty())
                failures << where + ": reset without a word: " + unnamed.join(", ");
        };
        const QByteArray &bytes = sound.bytes;
        for (int k = 0; k < sound.lines.size(); ++k) {
            const auto [first, last] = sound.lines.at(k);
            const int lastPlace = k + 1 == sound.lines.size() ? bytes.size() : last;
            for (int at = first; at <= lastPlace; ++at) {
                if (at % shares != share)
                    continue;
                const QString place = QStringLiteral("%1, line %2, byte %3").arg(QTest::currentDataTag()).arg(k + 1).arg(at);
                const bool header = bytes.at(first) == '[' && at < last;
                if (at < bytes.size())
                    judge(QByteArray(bytes).remove(at, 1), k, header, place + QStringLiteral(" taken out"));
                for (const char byte : damages)
                    judge(QByteArray(bytes).insert(at, byte), k, header && byte != '\n' && byte != '\r',
                          place + QStringLiteral(" with 0x%1 put in").arg(uchar(byte), 2, 16, QLatin1Char('0')));
            }
        }
        quiet.end();
        qInfo().noquote() << QStringLiteral("%1: %2 bytes, %3 damages, %4 told, %5 kept every other entry")
                                 .arg(QTest::currentDataTag())
                                 .arg(bytes.size())
                                 .arg(tried)
                                 .arg(told)
                                 .arg(keptAll);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join('\n')
                                                + QStringLiteral("\n(%1 in all)").arg(failures.size())));
    }

    // A file of each kind that cannot be read whole (here: no room for the
    // copy Qt reads it from, as in a RAM folder smaller than the file) was
    // taken as empty, and the next write kept only what it wrote; the main
    // file started the program as on a first run. It is told, the program
    // asks nothing, and no write replaces it.
    void aFileNotReadWholeIsKept_data()
    {
        QTest::addColumn<int>("kind");
        for (const auto &k : kinds)
            QTest::newRow(k.name) << int(k.kind);
    }

    void aFileNotReadWholeIsKept()
    {
        QFETCH(int, kind);
        TestEnvironment env;
        writeSoundFile(Kind(kind));
        const QString app = application(Kind(kind));
        const QString path = SettingsFile::pathFor(app);
        const QByteArray sound = readFile(path);
        {
            // Qt reads a path again only once its size or time changed.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        SettingsFileCheck::takeRepairs();
        Quiet quiet;
        {
            FullDisk noRoom(0);
            FakePrompt prompt;
            if (kind == Main) {
                QCOMPARE(readLanguageSetting(), 1);
                QVERIFY(prompt.dialogTitles.isEmpty());
            }
            SettingsFile settings(app);
            QVERIFY(settings.allKeys().isEmpty());
        }
        SettingsFile settings(app);
        settings.setValue(QStringLiteral("written/after"), 1);
        settings.sync();
        quiet.end();
        QCOMPARE(settings.status(), QSettings::AccessError);
        QCOMPARE(readFile(path), sound);
        const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
        QCOMPARE(repairs.size(), 1);
        QVERIFY2(repairs.first().readError.contains("the disk is full"), qPrintable(repairs.first().readError));
    }
};

QTEST_MAIN(TestSettingsDamage)
#include "tst_settingsdamage.moc"
