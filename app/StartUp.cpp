#include "app/StartUp.h"

#include "app/AppLog.h"
#include "app/LanguageDialog.h"
#include "camerahead/CameraFieldOfView.h"
#include "camerahead/CameraHeadType.h"
#include "platform/PlatformFonts.h"
#include "platform/RestartLauncher.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SettingsFileMend.h"
#include "platform/SingleInstanceLock.h"
#include "platform/StandardFolders.h"
#include "platform/TranslatorLoader.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <memory>

namespace {

constexpr int endingCopyPollMs = 100;

const QString kLanguageKey = QStringLiteral("Language/Select Language");
constexpr int kLastLanguage = 6;

// A stored language outside the list (a damaged file) counts as not chosen.
bool storedLanguage(const QSettings &settings, int *language)
{
    if (!settings.contains(kLanguageKey))
        return false;
    bool ok = false;
    const int value = settings.value(kLanguageKey).toInt(&ok);
    if (!ok || value < 0 || value > kLastLanguage) {
        qCWarning(lcApp) << "readLanguageSetting: ignoring the stored language" << settings.value(kLanguageKey);
        return false;
    }
    *language = value;
    return true;
}

// A main file that holds settings but no usable language was damaged, not
// made on a first run: its settings stay, the program starts in English
// (the language dialog's own default) and says so, and nothing is asked.
int damagedFileLanguage(SettingsFile &main)
{
    SettingsFileCheck::unusable(main.fileName(), kLanguageKey,
                                main.contains(kLanguageKey)
                                    ? QStringLiteral("\"%1\" is no language").arg(main.value(kLanguageKey).toString())
                                    : QStringLiteral("it is missing"));
    main.setValue(kLanguageKey, 0);
    main.sync();
    if (main.status() != QSettings::NoError)
        qCWarning(lcApp) << "readLanguageSetting: could not write" << main.fileName();
    return 1;
}

QString renamedDatabase(QString path)
{
    return path.replace(QStringLiteral("TavrixDatabase"), QStringLiteral("BrelvantaDatabase"));
}

// Moves the earlier installation's file onto the main file. When it cannot be
// moved (a main file already exists), its keys are copied instead and the
// language is written, so the take-over is not repeated at every start.
void takeOverLegacyFile(const QString &legacyPath, int language)
{
    const QString mainPath = SettingsFile::pathFor(QStringLiteral("Brelvanta"));
    QDir().mkpath(QFileInfo(mainPath).absolutePath());
    if (QFile::rename(legacyPath, mainPath))
        return;

    // Its values are checked before Qt decodes any, as the program's own are.
    SettingsFileCheck::check(legacyPath);
    QSettings legacy(legacyPath, QSettings::IniFormat);
    SettingsFile main;
    const QStringList keys = legacy.allKeys();
    for (const QString &key : keys) {
        if (!main.contains(key))
            main.setValue(key, legacy.value(key));
    }
    main.setValue(kLanguageKey, language);
    main.sync();
    if (main.status() != QSettings::NoError)
        qCWarning(lcApp) << "readLanguageSetting: could not write" << main.fileName();
}

void renameLegacyDatabase(const QString &configuredFolder)
{
    QString folder;
    if (!configuredFolder.isEmpty() && QDir(configuredFolder).exists())
        folder = QString(configuredFolder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        folder = StandardFolders::documents() + QStringLiteral("/TavrixDatabase/");

    QDir dir(folder);
    if (!dir.exists())
        return;
    if (dir.exists(QStringLiteral("TavrixData.dbb2")))
        dir.rename(QStringLiteral("TavrixData.dbb2"), QStringLiteral("BrelvantaData.dbb2"));
    const QString from = QDir::cleanPath(dir.absolutePath());
    const QString to = renamedDatabase(from);
    if (to != from)
        QDir().rename(from, to);
}

void fixFolderKey(QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return;
    const QString folder = settings.value(key).toString();
    if (!QDir(folder).exists())
        settings.setValue(key, renamedDatabase(folder));
}

} // namespace

void registerSettingsGroups()
{
    // Every group the program keeps in its settings files: a group header
    // that lost a byte is named again by the one it differs from.
    QStringList groups{
        // The main file.
        QStringLiteral("BrelvantaMainWindow"), QStringLiteral("Font&Color"), QStringLiteral("Brelvanta"),
        QStringLiteral("MagNames"), QStringLiteral("Calibrations"), QStringLiteral("Units"),
        QStringLiteral("MagVisibility"), QStringLiteral("Device"), QStringLiteral("Capillaroscopy"),
        QStringLiteral("Capillaroscopy Research"), QStringLiteral("CapillaroscopyDatabases"), QStringLiteral("Database"),
        QStringLiteral("BrelvantaSettings"), QStringLiteral("ReportFonts"), QStringLiteral("Language"),
        QStringLiteral("Grid"), QStringLiteral("Rectangle"), QStringLiteral("Graticule"), QStringLiteral("Measurements"),
        QStringLiteral("Capillary"), QStringLiteral("CapValues"), QStringLiteral("BrelvantaCustom"),
        QStringLiteral("DXF"), QStringLiteral("OverlayComparisonWidget"), QStringLiteral("Show"), QStringLiteral("audio"),
        QStringLiteral("Exposure"), QStringLiteral("DFG"),
        // The report templates; a camera head's presets, and its magnification corrections by model.
        QStringLiteral("report"), QStringLiteral("Presets")};
    for (int head = ViscaFamily1Head; head <= FramedHead; ++head)
        groups << CameraFieldOfView::modelName(head);
    SettingsFileMend::addGroupNames(groups);
}

void prepareApplication()
{
    // Nothing here draws with OpenGL; under X11 the GL integration would load
    // the GL driver at the first window, which costs as much as the splash.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setDesktopSettingsAware(false);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

void applyApplicationLook()
{
    PlatformFonts::registerSubstitutions();
    PlatformFonts::applyDefaultFont();
    QApplication::setStyle(new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))));
}

int readLanguageSetting()
{
    qCDebug(lcApp) << "readLanguageSetting";
    {
        SettingsFile main;
        int language = 0;
        if (storedLanguage(main, &language))
            return language + 1;
        // A file that could not be read is no first run: it is told, and
        // the program starts in English without writing it.
        if (!SettingsFileCheck::unreadableReason(main.fileName()).isEmpty())
            return 1;
    }

    QString legacyPath;
    QString legacyDatabase;
    int legacyLanguage = 0;
    bool legacyFound = false;
    {
        std::unique_ptr<SettingsFile> legacy(SettingsFile::openLegacy());
        legacyPath = legacy->fileName();
        if (storedLanguage(*legacy, &legacyLanguage)) {
            legacyFound = true;
            legacyDatabase = legacy->value(QStringLiteral("Capillaroscopy/databaseDir")).toString();
        }
    }

    if (legacyFound) {
        takeOverLegacyFile(legacyPath, legacyLanguage);
        renameLegacyDatabase(legacyDatabase);
        migrateCapillaroscopySettings();
        return legacyLanguage + 1;
    }
    {
        SettingsFile main;
        if (!main.allKeys().isEmpty())
            return damagedFileLanguage(main);
    }

    const QStringList languages = BrelvantaCustom::languageList();
    qApp->setStyleSheet(BrelvantaStyle::firstRunApplication());
    qApp->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    const int chosen = LanguageDialog::getLanguage(languages);
    if (chosen == -1)
        return 0;
    qCDebug(lcApp) << "languageSettings" << "Language" << chosen;
    SettingsFile main;
    main.setValue(kLanguageKey, chosen);
    main.sync();
    if (main.status() != QSettings::NoError)
        qCWarning(lcApp) << "readLanguageSetting: could not write" << main.fileName();
    return chosen + 1;
}

void migrateCapillaroscopySettings()
{
    qCDebug(lcApp) << "capiSettings";
    SettingsFile settings;
    const QString countKey = QStringLiteral("CapillaroscopyDatabases/DatabaseCount");
    if (settings.childGroups().contains(QStringLiteral("CapillaroscopyDatabases")) && settings.contains(countKey)) {
        // A damaged count must not run far past the entries really listed.
        settings.beginGroup(QStringLiteral("CapillaroscopyDatabases/DatabaseList"));
        const int listed = settings.childKeys().size();
        settings.endGroup();
        const int count = qBound(0, settings.value(countKey).toInt(), listed);
        for (int i = 0; i < count; ++i) {
            const QString listKey = QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i);
            QString name = settings.value(listKey).toString();
            if (name == QLatin1String("TavrixData")) {
                const QString oldKey = QStringLiteral("CapillaroscopyDatabases/databaseDir/TavrixData");
                const QVariant folder = settings.value(oldKey);
                settings.remove(oldKey);
                settings.setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/BrelvantaData"), folder);
                name = QStringLiteral("BrelvantaData");
                settings.setValue(listKey, name);
            }
            fixFolderKey(settings, QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name);
        }
    }
    const QString currentKey = QStringLiteral("CapillaroscopyDatabases/currentDatabase");
    if (settings.value(currentKey).toString() == QLatin1String("TavrixData"))
        settings.setValue(currentKey, QStringLiteral("BrelvantaData"));

    fixFolderKey(settings, QStringLiteral("Capillaroscopy Research/databaseDir"));
    fixFolderKey(settings, QStringLiteral("Capillaroscopy/databaseDir"));
    fixFolderKey(settings, QStringLiteral("databaseDir"));
    settings.setValue(QStringLiteral("CapillaroscopyDatabases/selectedIndex"), 0);
}

int installTranslators(int language)
{
    static const char *const codes[] = {"fr", "de", "sv", "zh", "ru", "es"};
    if (language == 0) {
        // English texts are the sources themselves: only their plural forms are translated.
        auto *plurals = new QTranslator(QCoreApplication::instance());
        if (!plurals->load(QStringLiteral("brelvanta_en"), TranslatorLoader::programTranslationsFolder())) {
            delete plurals;
            return 0;
        }
        QCoreApplication::installTranslator(plurals);
        return 1;
    }
    if (language < 1 || language > 6)
        return 0;
    const QString code = QLatin1String(codes[language - 1]);
    return TranslatorLoader::install(QStringLiteral("brelvanta_") + code, QStringLiteral("qt_") + code).size();
}

bool restartIfAsked(int exitCode, SingleInstanceLock &lock)
{
    if (exitCode != RestartExitCode)
        return false;
    lock.release();
    QCoreApplication::quit();
    if (RestartLauncher::restartCurrentProgram())
        return true;
    qCWarning(lcApp) << "restartIfAsked: the program could not be started again";
    Prompt::critical(nullptr, QStringLiteral("Brelvanta"),
                     QCoreApplication::translate("StartUp", "The program could not be started again.\n"
                                                            "Please start it again yourself."));
    return false;
}

bool waitForEndingCopy(SingleInstanceLock &lock)
{
    qCWarning(lcApp) << "waitForEndingCopy: the earlier copy is still closing";
    Prompt::OpenMessage notice;
    bool taken = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (lock.tryLock())
            taken = true;
        else if (lock.heldByEndingCopy())
            return;
        poll.stop();
        notice.close();
    });
    // Its ticks come inside the notice's loop, once it is open.
    poll.start(endingCopyPollMs);
    qApp->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    Prompt::warning(nullptr, QStringLiteral("Brelvanta"),
                    QCoreApplication::translate("StartUp", "Brelvanta is still closing.\n"
                                                           "It starts as soon as it has closed."),
                    QMessageBox::Cancel, QMessageBox::Cancel, notice);
    poll.stop();
    qCWarning(lcApp) << "waitForEndingCopy:" << (taken ? "the lock is taken" : "the start is abandoned");
    return taken;
}
