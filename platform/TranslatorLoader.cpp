/*
 * Finds the two translation folders and installs one translator from each on the application. The
 * application object must exist first: it gives the program folder and owns both translators.
 */
#include "platform/TranslatorLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QString TranslatorLoader::programTranslationsFolder()
{
    const QString fromEnv = qEnvironmentVariable("BRELVANTA_TRANSLATIONS_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString TranslatorLoader::qtTranslationsFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QList<QTranslator *> TranslatorLoader::install(const QString &appName, const QString &qtName)
{
    auto *app = new QTranslator(QCoreApplication::instance());
    app->load(appName, programTranslationsFolder());
    // Installed whether or not the load succeeded: an empty translator finds nothing, so the
    // source texts show.
    QCoreApplication::installTranslator(app);

    auto *qt = new QTranslator(QCoreApplication::instance());
    // Qt ships Chinese as qt_zh_CN only.
    if (!qt->load(qtName, qtTranslationsFolder()) && qtName == QLatin1String("qt_zh"))
        qt->load(QStringLiteral("qt_zh_CN"), qtTranslationsFolder());
    // Qt searches the translator installed last first, so this one is asked before the program's
    // own.
    QCoreApplication::installTranslator(qt);
    return {app, qt};
}
