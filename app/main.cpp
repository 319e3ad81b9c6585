#include "app/BrelvantaResources.h"
#include "app/StartUp.h"
#include "platform/PlatformFonts.h"
#include "platform/SettingsLocation.h"
#include "platform/SingleInstanceLock.h"
#include "window/MainWindowCameraControls.h"

#include <QApplication>
#include <QBitmap>
#include <QDebug>
#include <QPixmap>
#include <QSplashScreen>
#include <QTextCodec>
#include <memory>

int main(int argc, char *argv[])
{
    // No QSettings may exist before the settings root is in place.
    SettingsLocation::install(SettingsLocation::rootFromEnvironment());

    SingleInstanceLock lock(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"));
    if (!lock.tryLock())
        return 0;

    prepareApplication();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    auto app = std::make_unique<QApplication>(argc, argv);
    initBrelvantaResources();
    applyApplicationLook();

    const int language = readLanguageSetting();
    if (language == 0)
        return 0;
    installTranslators(language - 1);

    auto splashImage = std::make_unique<QPixmap>(QStringLiteral(":/Tavrix/images/color icons/Loadingnew.png"));
    auto splash = std::make_unique<QSplashScreen>(*splashImage);
    splash->setMask(splashImage->mask());
    splash->setFont(PlatformFonts::splashFont());
    splash->show();
    QCoreApplication::processEvents();
    splash->showMessage(QString(25, QLatin1Char('\n')) + QStringLiteral("      Version: 1.0 \n")
                            + QStringLiteral("      \u00a9 Brelvanta. All rights reserved."),
                        Qt::AlignLeft, Qt::black);
    QCoreApplication::processEvents();

    auto window = std::make_unique<MainWindowCameraControls>();
    window->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    window->readSettings();
    window->initializeBrelvantaSoftware();
    qDebug() << "read settings done!";
    window->generateSourcePath();

    window->show();
    window->activateWindow();
    splash->finish(window.get());
    window->showMaximized();

    const int code = app->exec();
    qDebug() << "Application exits";
    QCoreApplication::exit(0);
    restartIfAsked(code, lock);

    window.reset();
    splash.reset();
    splashImage.reset();
    app.reset();
    return code;
}
