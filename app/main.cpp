#include "app/BrelvantaResources.h"
#include "app/AppLog.h"
#include "app/StartUp.h"
#include "platform/BackgroundJobs.h"
#include "platform/OpenCvIo.h"
#include "platform/PlatformFonts.h"
#include "platform/SettingsLocation.h"
#include "platform/ShutterSound.h"
#include "platform/SingleInstanceLock.h"
#include "platform/StartupTrace.h"
#include "platform/TerminationSignals.h"
#include "platform/UnsavedTemporaries.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoView.h"
#include "widgets/DeferredIconEnginePlugin.h"
#include "window/MainWindowCameraControls.h"

#include <QApplication>
#include <QBitmap>
#include <QDebug>
#include <QPixmap>
#include <QSplashScreen>
#include <QTextCodec>
#include <QTimer>
#include <memory>

int main(int argc, char *argv[])
{
    qCDebug(startupTrace) << "main";
    // No QSettings may exist before the settings root is in place.
    SettingsLocation::install(SettingsLocation::rootFromEnvironment());
    registerSettingsGroups();

    SingleInstanceLock lock(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"));
    // A copy that runs keeps the program to itself; one still ending is
    // waited for, a few seconds in silence, then with a notice.
    bool earlierCopyEnding = false;
    if (!lock.tryLock()) {
        if (!lock.heldByEndingCopy())
            return 0;
        qCWarning(lcApp) << "an earlier copy is still ending: its end is waited for";
        if (!lock.waitWhileHolderEnds(quietWaitForEndingCopyMs)) {
            if (!lock.heldByEndingCopy())
                return 0;
            earlierCopyEnding = true;
        }
    }
    if (!earlierCopyEnding)
        qCDebug(startupTrace) << "lock taken";

    prepareApplication();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    auto app = std::make_unique<QApplication>(argc, argv);
    initBrelvantaResources();
    DeferredIconEnginePlugin::install();
    applyApplicationLook();
    qCDebug(startupTrace) << "application built";

    const int language = readLanguageSetting();
    if (language == 0)
        return 0;
    installTranslators(language - 1);
    qCDebug(startupTrace) << "translators installed";
    if (earlierCopyEnding) {
        if (!waitForEndingCopy(lock))
            return 0;
        qCDebug(startupTrace) << "lock taken";
    }

    // A shutdown, a logout or kill ends the program as Exit does, once the
    // window runs; before the language is chosen it ends the start at once.
    auto terminationSignals = std::make_unique<TerminationSignals>();
    terminationSignals->setListening(false);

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
    qCDebug(startupTrace) << "splash shown";

    auto window = std::make_unique<MainWindowCameraControls>();
    qCDebug(startupTrace) << "window built";
    window->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    window->readSettings();
    window->initializeBrelvantaSoftware();
    qCDebug(lcApp) << "read settings done!";
    window->generateSourcePath();
    qCDebug(startupTrace) << "window initialised";

    // Watched from before the first show: finishing the splash may paint it.
    StartupTrace::noteFirstPaint(window.get(), QStringLiteral("window painted"));
    BrelvantaVideoView *view = window->videoView;
    BrelvantaLiveScene *scene = window->liveScene;
    StartupTrace::noteFirstPaint(view->viewport(), QStringLiteral("live frame painted"), [view, scene]() {
        const QPixmap frame = scene->framePixmap();
        if (frame.isNull())
            return QString();
        return QStringLiteral("%1x%2 scale %3 area %4x%5")
            .arg(frame.width()).arg(frame.height()).arg(view->transform().m11())
            .arg(view->viewport()->width()).arg(view->viewport()->height());
    });
    StartupTrace::noteEveryPaint(view->viewport(), QStringLiteral("live view painted"));
    window->show();
    window->activateWindow();
    splash->finish(window.get());
    window->showMaximized();

    // The picture-file and video libraries load in the background once the
    // live picture is up, so the first picture opened does not wait for them.
    QTimer::singleShot(window->lateStartDelayMs, window.get(),
                       [] { BackgroundJobs::withoutStop("OpenCV's libraries loaded", [] { OpenCvIo::preload(); }); });
    // What the saves of an earlier run that was killed left behind.
    const BackgroundJobs::Stop leftoversStop;
    BackgroundJobs::run("leftover temporaries removed", leftoversStop, [leftoversStop] {
        UnsavedTemporaries::removeLeftovers([leftoversStop] { return leftoversStop.requested(); });
    });

    // Signals that came while the window was made are taken up now, in the event loop.
    // From the signal on, a new start waits for this copy's end.
    QObject::connect(terminationSignals.get(), &TerminationSignals::received, window.get(),
                     [&window, &lock](int signal) {
                         lock.markEnding();
                         window->endOnSignal(signal);
                     });
    terminationSignals->setListening(true);

    const int code = app->exec();
    qCDebug(lcApp) << "Application exits";
    QCoreApplication::exit(0);
    restartIfAsked(code, lock);
    // What is left to end (the window's and its jobs') is waited for by a new start.
    lock.markEnding();

    terminationSignals.reset();
    window.reset();
    ShutterSound::release();
    // What the windows left running ends before the pool is waited for.
    BackgroundJobs::stopAll();
    splash.reset();
    splashImage.reset();
    app.reset();
    UnsavedTemporaries::closeRecord();
    return code;
}
