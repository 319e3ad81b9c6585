/*
 * Runs the main window's side jobs: the graticule laid over the picture in full screen, the
 * compare, overlay, live comparison and DXF windows, and the report, audio note, adjustment and
 * capture device actions. A graticule picture is picked in graticuleFunc, read in the background
 * and checked in graticuleRead, or taken from settings after the DXF window closes. An auxiliary
 * window is built by createAuxiliaryWindow, wired through signal relays, marked open and shown;
 * its destroySignal leads to the matching destroy method. The open flags and window pointers are
 * shared state: they decide whether another window may open and where dropped or captured pictures
 * go.
 */
#include "window/BrelvantaMainWindow.h"

#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "compare/CompareWindowControl.h"
#include "compare/LiveComparisonControl.h"
#include "compare/OverlayWindowControl.h"
#include "dxf/DXFImage.h"
#include "dxf/DxfWindowControl.h"
#include "formats/PictureLoading.h"
#include "library/AudioInput.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/capture/CaptureKit.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaSceneHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MagnificationTable.h"
#include "widgets/AuxiliaryWindow.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "widgets/WindowPlacement.h"
#include "window/CameraCaptureBox.h"
#include "window/DeviceResolutionDialog.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Graticule: a picture (or a DXF drawing rendered to one) of exactly the
// size of the picture on display, laid over it in full screen.

namespace {

// Compares with a relative tolerance of one part in 10^12, wide enough for rounding noise but not
// for a pixel: 1920 against 1920 gives 0 <= 1920, while 1920 against 1921 gives 1e12 <= 1920 and
// fails. If either length is 0 the right side is 0, so only another 0 matches.
bool sameLength(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

// Starts the graticule and returns before the picture is read; graticuleRead finishes the job when
// the reading reports. Switching off only drops a pending reading here, while graticuleShown and
// graticulePixmap are cleared by graticuleOff.
void BrelvantaMainWindow::graticuleFunc(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::graticuleFunc";
    // A newer choice, or the switch turned off, cancels a read still under
    // way; it goes once stopped, never waited for.
    dropGraticuleReading();
    if (!on)
        return;
    const QString pathKey = QStringLiteral("Graticule/path");
    QString path;
    {
        SettingsFile settings;
        const bool stored = settings.contains(pathKey);
        // The dialog is skipped only when a path is stored and useStoredGraticulePath is set. With
        // a stored path but no such flag, the dialog opens at that path; with nothing stored it
        // opens in the home folder.
        if (stored && useStoredGraticulePath) {
            path = settings.value(pathKey).toString();
        } else {
            const QString start = stored ? settings.value(pathKey).toString() : QDir::homePath();
            path = Prompt::openFileName(this, tr("Open Overlay File"), start,
                                        tr("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff "
                                           "*.TIF *.TIFF)") + QStringLiteral(";;") + tr("DXF Drawing (*.dxf *.DXF)"));
        }
    }
    // An empty path means the dialog was cancelled or the stored value was empty; the action is
    // unchecked again and a graticule shown earlier is cleared as well.
    if (path.isEmpty()) {
        graticuleOff();
        return;
    }
    qCDebug(lcWindow) << path;
    // A drawing is rendered here into a picture, which is read like any other.
    const bool converted = DXFImage::checkDXF(currentScene, path, this);
    if (!converted)
        ui->actionGraticule->setChecked(false);
    {
        SettingsFile settings;
        // What is stored is the path as it stands after checkDXF, and before the picture has been
        // read, so a path whose picture fails to load is still the starting point next time.
        settings.setValue(pathKey, path);
    }
    // Any picture may have been picked: it is bounded, and read off the
    // window's thread; the window goes on meanwhile.
    graticuleReading = new PictureLoading(path, this);
    connect(graticuleReading, &PictureLoading::finished, this,
            [this, converted] { graticuleRead(converted); });
}

// Ends a reading in one of two ways: the picture fits the scene and full screen opens with it, or
// graticuleOff resets the pixmap, the flag and the action.
void BrelvantaMainWindow::graticuleRead(bool converted)
{
    PictureLoading *read = graticuleReading;
    // The member is null once a reading has been dropped or already handled, so a report that
    // arrives then has nothing to act on.
    if (!read)
        return;
    // Let go of before any message box: while one is open the user's events still run, and a new
    // choice must find no finished reading in the member. The object is deleted later because this
    // runs from its own finished signal; it stays usable for picture() and error() below.
    graticuleReading = nullptr;
    read->deleteLater();
    const QImage picture = read->picture();
    if (picture.isNull()) {
        Prompt::warning(this, tr("Error"), tr("The image could not be loaded.") + QLatin1Char('\n') + read->error());
        graticuleOff();
        return;
    }
    if (!converted) {
        graticuleOff();
        return;
    }
    // Checked against the picture on display when the read ends.
    const QSizeF sceneSize = currentScene ? currentScene->sceneRect().size() : QSizeF();
    if (sameLength(picture.width(), sceneSize.width()) && sameLength(picture.height(), sceneSize.height())) {
        graticulePixmap = QPixmap::fromImage(picture);
        graticuleShown = true;
        fullScreenView();
        return;
    }
    Prompt::warning(this, tr("Error"),
                    tr("The loaded image need to have the same size as live image ") + QLatin1Char('(') +
                        QString::number(sceneSize.width()) + QLatin1Char('x') + QString::number(sceneSize.height()) +
                        QLatin1Char(')'));
    graticuleOff();
}

// The flag and the pixmap are cleared before the action is unchecked, since a change of the
// checked state emits the action's signals, and whatever listens then finds the graticule already
// gone.
void BrelvantaMainWindow::graticuleOff()
{
    graticuleShown = false;
    graticulePixmap = QPixmap();
    ui->actionGraticule->setChecked(false);
}

// Cancels the pending reading, if there is one, and forgets it. The reading is not deleted here;
// clearing the member is what makes graticuleRead ignore a late report.
void BrelvantaMainWindow::dropGraticuleReading()
{
    if (!graticuleReading)
        return;
    qCDebug(lcWindow) << "BrelvantaMainWindow: the graticule read of" << graticuleReading->path() << "is dropped";
    graticuleReading->drop();
    graticuleReading = nullptr;
}

// ---------------------------------------------------------------------------
// Device resolution dialog

int BrelvantaMainWindow::selectCaptureDeviceResolution()
{
    return DeviceResolutionDialog::ask(this);
}

// ---------------------------------------------------------------------------
// Auxiliary windows. The main window calls them through their interfaces
// (AuxiliaryWindow and the one of their kind), so a renamed call does not
// build; it hears their signals through their meta-objects, and a signal a
// window does not declare is simply not connected.

namespace {

// Gives nullptr when the widget does not implement the interface, and also for a null widget, so
// callers test the result instead of the window.
AuxiliaryWindow *calls(QWidget *window)
{
    return dynamic_cast<AuxiliaryWindow *>(window);
}

// Both interfaces are required: the common AuxiliaryWindow and the one belonging to the kind.
// createAuxiliaryWindow refuses a window that fails this, which is why the show methods may use
// the result of their dynamic_cast without testing it.
bool hasTheCallsOfItsKind(QWidget *window, AuxiliaryWindowKind kind)
{
    if (!calls(window))
        return false;
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        return dynamic_cast<CompareWindowControl *>(window);
    case AuxiliaryWindowKind::Overlay:
        return dynamic_cast<OverlayWindowControl *>(window);
    case AuxiliaryWindowKind::LiveComparison:
        return dynamic_cast<LiveComparisonControl *>(window);
    case AuxiliaryWindowKind::Dxf:
        return dynamic_cast<DxfWindowControl *>(window);
    }
    return false;
}

// A relay that repeats the window's signal as relaySignal, or nullptr when
// the window does not declare the signal.
AuxiliarySignalRelay *relayFor(QWidget *window, const char *signature, const QMetaMethod &relaySignal)
{
    // Signals are looked up by their normalized text, so spacing and const references in the given
    // signature make no difference: "saveImage(const QImage &)" becomes "saveImage(QImage)".
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const QMetaObject *meta = window->metaObject();
    const int index = meta->indexOfSignal(normalized.constData());
    if (index < 0)
        return nullptr;
    // The window is the relay's parent, so the relay and both of its connections end with the
    // window and nobody else has to delete it.
    auto *relay = new AuxiliarySignalRelay(window);
    QObject::connect(window, meta->method(index), relay, relaySignal);
    return relay;
}

// An owned window stays above its owner, also while the user picks
// pictures in the browser or presses on a thumbnail to drag it in; X11
// window managers keep only transient (dialog type) windows above the
// window they belong to.
void keepAboveMainWindow(QWidget *window)
{
#ifdef Q_OS_WIN
    window->setWindowFlags(Qt::Window);
#else
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
#endif
}

} // namespace

// Null as soon as dxfWindowOpen is false, even if the pointer is still set. Code that needs the
// DXF window while it closes has to ask before the flag is cleared, as destroyDXFOverlayWindow
// does.
DxfWindowControl *BrelvantaMainWindow::dxfControl() const
{
    return dxfWindowOpen ? dynamic_cast<DxfWindowControl *>(dxfWindow) : nullptr;
}

OverlayWindowControl *BrelvantaMainWindow::overlayControl() const
{
    return overlayWindowOpen ? dynamic_cast<OverlayWindowControl *>(overlayWindow) : nullptr;
}

// Goes by the pointer and not by liveCompareWindowOpen, unlike the two methods above. It therefore
// already answers while showCompareLiveWindow is still setting things up, between storing the
// pointer and raising the flag.
LiveComparisonControl *BrelvantaMainWindow::liveComparisonControl() const
{
    return liveCompareWindow ? dynamic_cast<LiveComparisonControl *>(liveCompareWindow) : nullptr;
}

// A snapshot of the four flags; it does not follow later changes, so it is fetched anew for each
// check.
AuxiliaryWindowsOpen BrelvantaMainWindow::auxiliaryWindowsOpen() const
{
    AuxiliaryWindowsOpen open;
    open.compare = compareWindowOpen;
    open.overlay = overlayWindowOpen;
    open.liveComparison = liveCompareWindowOpen;
    open.dxf = dxfWindowOpen;
    return open;
}

// Returns a window that has passed hasTheCallsOfItsKind, or nullptr after telling the user that
// this kind is not available. The show methods call it before they store the pointer or touch the
// video and the menus, so a refusal leaves nothing to undo.
QWidget *BrelvantaMainWindow::createAuxiliaryWindow(AuxiliaryWindowKind kind)
{
    QWidget *window = AuxiliaryWindowFactory::instance()->create(kind, this, sceneData.calibration, sceneData.unit);
    if (window && hasTheCallsOfItsKind(window, kind))
        return window;
    if (window) {
        qCWarning(lcWindow) << "createAuxiliaryWindow: the window lacks the calls of its kind" << int(kind);
        // Deleted at once instead of later: the window has not been shown, and none of its signals
        // is connected to the main window yet.
        delete window;
    }
    QString text;
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        text = tr("The image comparison window is not available yet.");
        break;
    case AuxiliaryWindowKind::Overlay:
        text = tr("The overlay window is not available yet.");
        break;
    case AuxiliaryWindowKind::LiveComparison:
        text = tr("The live comparison window is not available yet.");
        break;
    case AuxiliaryWindowKind::Dxf:
        text = tr("The DXF window is not available yet.");
        break;
    }
    Prompt::information(this, productName, text);
    return nullptr;
}

// Joins two links: the window's signal, found by its text, to the relay's forwarded signal, and
// that one to the typed slot. The slot's side is checked when building, the window's side only at
// run time.
void BrelvantaMainWindow::connectAuxiliaryWindow(QWidget *window, const char *signature,
                                                 void (BrelvantaMainWindow::*slot)())
{
    const QMetaMethod relaySignal = QMetaMethod::fromSignal(&AuxiliarySignalRelay::forwarded);
    if (AuxiliarySignalRelay *relay = relayFor(window, signature, relaySignal))
        connect(relay, &AuxiliarySignalRelay::forwarded, this, slot);
}

// The same chain for signals that carry a picture; the relay passes the QImage on through
// imageForwarded, so the signature has to have a matching argument.
void BrelvantaMainWindow::connectAuxiliaryWindow(QWidget *window, const char *signature,
                                                 void (BrelvantaMainWindow::*slot)(QImage))
{
    const QMetaMethod relaySignal = QMetaMethod::fromSignal(&AuxiliarySignalRelay::imageForwarded);
    if (AuxiliarySignalRelay *relay = relayFor(window, signature, relaySignal))
        connect(relay, &AuxiliarySignalRelay::imageForwarded, this, slot);
}

void BrelvantaMainWindow::showAuxiliaryWindow(QWidget *window)
{
    // Flags come first because setWindowFlags hides a window that is already visible; show() has
    // to be the last step.
    keepAboveMainWindow(window);
    window->setWindowIcon(windowIcon());
    placeAuxiliaryWindow(window);
    window->show();
}

// Placed before it is shown and without a timer, so that the first open is
// as right as the tenth: the window's own placement where it has one, else
// the screen's free area right of the picture browser.
void BrelvantaMainWindow::placeAuxiliaryWindow(QWidget *window)
{
    // Windows from createAuxiliaryWindow have this interface by then, so they take this branch;
    // the frame placement below serves other widgets.
    if (AuxiliaryWindow *auxiliary = calls(window)) {
        auxiliary->maximize();
        return;
    }
    WindowPlacement::placeFrame(window, WindowPlacement::freeArea(window, 270));
}

// The window asked for its own end from its close handler: it goes once
// control has returned from there.
void BrelvantaMainWindow::deleteAuxiliaryWindow(QWidget *&window)
{
    // Taken by reference so that the caller's member is null on return, while the widget itself
    // lives on until the event loop deletes it. A null member is accepted.
    if (window) {
        window->hide();
        window->deleteLater();
    }
    window = nullptr;
}

void BrelvantaMainWindow::setChildButtonsEnabled(QWidget *widget, bool enabled)
{
    if (!widget)
        return;
    // The search goes through all levels of children, so buttons of child windows are found too.
    // Earlier states are not remembered: enabling switches on every button found.
    const QList<QAbstractButton *> buttons = widget->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->setEnabled(enabled);
}

void BrelvantaMainWindow::showCompareWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::showCompareWindow";
    if (auxiliaryWindowsOpen().any())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::Compare);
    if (!window)
        return;
    compareWindow = window;
    // Its Save a Copy is written among the window's own saves, and outlives it.
    dynamic_cast<CompareWindowControl *>(window)->setSaveBeside(
        [this](const QString &path, BackgroundSave::Writer writer, std::function<void(bool, const QString &)> done) {
            saveBeside(path, std::move(writer), std::move(done));
        });
    connectAuxiliaryWindow(window, "destroySignal()", &BrelvantaMainWindow::destroyCompareWindow);
    connectAuxiliaryWindow(window, "itemDroppedSignal()", &BrelvantaMainWindow::generateDropData);
    connectAuxiliaryWindow(window, "saveImage(QImage)", &BrelvantaMainWindow::saveOverlayImage);
    compareWindowOpen = true;
    showAuxiliaryWindow(window);
}

void BrelvantaMainWindow::showOverlayWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::showOverlayWindow";
    // The order of the two tests matters: liveMayReplaceStill is called only when no auxiliary
    // window is open.
    if (auxiliaryWindowsOpen().any() || !liveMayReplaceStill())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::Overlay);
    if (!window)
        return;
    playVideo();
    overlayWindow = window;
    window->setWindowTitle(tr("Interval Display"));
    connectAuxiliaryWindow(window, "destroySignal()", &BrelvantaMainWindow::destroyOverlayWindow);
    connectAuxiliaryWindow(window, "itemDroppedSignal()", &BrelvantaMainWindow::generateDropData);
    connectAuxiliaryWindow(window, "saveOverlay(QImage)", &BrelvantaMainWindow::saveOverlayImage);
    // The flag goes up before overlayLiveEnabled runs, because overlayControl returns nullptr
    // until then.
    overlayWindowOpen = true;
    showAuxiliaryWindow(window);
    overlayLiveEnabled();
}

void BrelvantaMainWindow::showCompareLiveWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::showCompareLiveWindow";
    if (auxiliaryWindowsOpen().any() || !videoRunning)
        return;
    // Asked once the window can open: an agreement left unused would leave
    // the measurements on display marked saved.
    if (!videoHandler || videoHandler->getFrameWidth() < 10)
        return;
    if (!exitOk())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::LiveComparison);
    if (!window)
        return;
    liveCompareWindow = window;

    fullView();
    menuBar()->hide();
    ui->actionOpen->setEnabled(false);
    playVideo();
    ui->actionCompare_Image->setEnabled(false);

    LiveComparisonControl *live = dynamic_cast<LiveComparisonControl *>(window);
    live->setToolBarActions({ui->actionPlay, ui->actionSnap, ui->actionCross, ui->actionRectangle, ui->actionGrid,
                             ui->actionRuler});

    connectAuxiliaryWindow(window, "destroySignal()", &BrelvantaMainWindow::destroyCompareLiveWindow);
    connectAuxiliaryWindow(window, "spaceSignal()", &BrelvantaMainWindow::playPauseVideoSwitch);
    connectAuxiliaryWindow(window, "itemDroppedSignal()", &BrelvantaMainWindow::generateDropData);
    connectAuxiliaryWindow(window, "captureImageWithMeasurements()", &BrelvantaMainWindow::saveImageClicked);
    connectAuxiliaryWindow(window, "captureImageWithoutMeasurements()", &BrelvantaMainWindow::captureImageClicked);
    // These are the steps of showAuxiliaryWindow written out, because the live view has to be
    // attached after the flags are set and before the window is placed and shown.
    keepAboveMainWindow(window);
    window->setWindowIcon(windowIcon());

    // The live view moves into the window for as long as it is open.
    QWidget *liveView = liveScrollArea->takeWidget();
    live->attachLiveImage(liveView, videoHandler->getFrameWidth(), videoHandler->getFrameHeight());

    liveCompareWindowOpen = true;
    placeAuxiliaryWindow(window);
    window->show();
}

void BrelvantaMainWindow::showDXFWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::showDXFWindow";
    if (auxiliaryWindowsOpen().any() || !liveMayReplaceStill())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::Dxf);
    if (!window)
        return;
    playVideo();
    // No button of the main window works while the DXF window is open.
    setChildButtonsEnabled(this, false);
    // Its own buttons are children of the main window too.
    setChildButtonsEnabled(window, true);
    dxfWindow = window;
    window->setWindowTitle(tr("DXF Edit and Overlay"));
    placeCameraControlsPanel(true);
    connectAuxiliaryWindow(window, "destroySignal()", &BrelvantaMainWindow::destroyDXFOverlayWindow);
    connectAuxiliaryWindow(window, "saveDXFOverlayImage(QImage)", &BrelvantaMainWindow::saveOverlayImage);
    connectAuxiliaryWindow(window, "cameraControlsClicked()", &BrelvantaMainWindow::openCameraSettings);
    dxfWindowOpen = true;
    showAuxiliaryWindow(window);
    dxfLiveEnabled();
}

void BrelvantaMainWindow::destroyCompareWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::destroyCompareWindow";
    // The flag makes closing happen once: a second destroySignal finds it false and returns. The
    // other destroy methods begin the same way.
    if (!compareWindowOpen)
        return;
    compareWindowOpen = false;
    deleteAuxiliaryWindow(compareWindow);
    pauseVideo();
}

void BrelvantaMainWindow::destroyOverlayWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::destroyOverlayWindow";
    if (!overlayWindowOpen)
        return;
    // Called while the flag and the pointer still stand, since overlayControl gives nullptr once
    // the flag is cleared.
    overlayLiveDisabled();
    overlayWindowOpen = false;
    deleteAuxiliaryWindow(overlayWindow);
    pauseVideo();
}

void BrelvantaMainWindow::destroyCompareLiveWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::destroyCompareLiveWindow";
    if (!liveCompareWindowOpen)
        return;
    ui->actionCompare_Image->setEnabled(true);
    imageScrollArea->hide();
    liveScrollArea->show();
    menuBar()->show();
    ui->actionOpen->setEnabled(true);
    // The view goes back into the scroll area before the window is deleted. setWidget makes the
    // scroll area its owner again, so the view cannot be destroyed together with the window.
    if (videoView && liveScrollArea->widget() != videoView)
        liveScrollArea->setWidget(videoView);
    liveCompareWindowOpen = false;
    deleteAuxiliaryWindow(liveCompareWindow);
    playVideo();
    zoomFit();
}

void BrelvantaMainWindow::destroyDXFOverlayWindow()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::destroyDXFOverlayWindow";
    if (!dxfWindowOpen)
        return;
    dxfLiveDisabled();
    // Has to come before dxfWindowOpen is cleared, or dxfControl would return nullptr and the
    // preset widget would not be taken out of the window.
    if (DxfWindowControl *dxf = dxfControl()) {
        dxfWindow->hide();
        dxf->addPresetWidget(nullptr, false);
    }
    dxfWindowOpen = false;
    placeCameraControlsPanel(false);
    // Deletion is deferred, so the window's direct connections to the main window are cut now and
    // no signal sent over them in the meantime gets through.
    if (dxfWindow)
        disconnect(dxfWindow, nullptr, this, nullptr);
    deleteAuxiliaryWindow(dxfWindow);
    setChildButtonsEnabled(this, true);
    pauseVideo();
    takeOverDxfGraticule();
}

// The DXF window may leave a graticule for the main window; it is taken over once.
void BrelvantaMainWindow::takeOverDxfGraticule()
{
    QImage image;
    {
        SettingsFile settings(QStringLiteral("DEV Idododoze"));
        // A missing flag reads as false. The flag is cleared only once a readable picture has been
        // found, and before the size is checked, so a picture of the wrong size is reported once
        // and not offered again.
        if (!settings.value(QStringLiteral("Graticule"), false).toBool())
            return;
        image = settings.value(QStringLiteral("Graticule Image")).value<QImage>();
        if (image.isNull())
            return;
        settings.setValue(QStringLiteral("Graticule"), false);
    }
    // It replaces a graticule picture still being read.
    dropGraticuleReading();
    graticulePixmap = QPixmap::fromImage(image);
    if (graticulePixmap.isNull())
        return;
    const QSizeF sceneSize = currentScene ? currentScene->sceneRect().size() : QSizeF();
    if (QSizeF(graticulePixmap.size()) == sceneSize) {
        {
            // The picture is already here, so the action is checked silently; its signals would
            // otherwise reach whatever starts a graticule from the action.
            const QSignalBlocker blocker(ui->actionGraticule);
            ui->actionGraticule->setChecked(true);
        }
        graticuleShown = true;
        fullScreenView();
        return;
    }
    Prompt::warning(this, tr("Error"),
                    tr("The loaded image need to have the same size as live image ") + QLatin1Char('(') +
                        QString::number(sceneSize.width()) + QLatin1Char('x') + QString::number(sceneSize.height()) +
                        QLatin1Char(')') + QStringLiteral("The image size is ") + QString::number(image.width()));
    ui->actionGraticule->setChecked(false);
}

// Hands the path over and has it opened at once. The result says whether a window was open to take
// the picture, so false means the caller has to deal with it.
bool BrelvantaMainWindow::offerPictureToAuxiliaryWindow(const QString &path)
{
    QWidget *window = nullptr;
    if (liveCompareWindowOpen)
        window = liveCompareWindow;
    else if (compareWindowOpen)
        window = compareWindow;
    else if (overlayWindowOpen)
        window = overlayWindow;
    else if (dxfWindowOpen)
        window = dxfWindow;
    else
        return false;
    if (AuxiliaryWindow *auxiliary = calls(window)) {
        auxiliary->setFilePath(path);
        auxiliary->openFilePath();
    }
    return true;
}

bool BrelvantaMainWindow::offerImageToAuxiliaryWindow(const QImage &image, bool liveComparisonTakes)
{
    QWidget *window = nullptr;
    if (liveCompareWindowOpen) {
        // True without passing the image on: an open live comparison keeps the image from the main
        // window even when it is not meant to take it itself.
        if (!liveComparisonTakes)
            return true;
        window = liveCompareWindow;
    } else if (compareWindowOpen) {
        window = compareWindow;
    } else if (overlayWindowOpen) {
        window = overlayWindow;
    } else if (dxfWindowOpen) {
        window = dxfWindow;
    } else {
        return false;
    }
    if (AuxiliaryWindow *auxiliary = calls(window))
        auxiliary->changeScene(image);
    return true;
}

void BrelvantaMainWindow::showAuxiliaryWindowsAgain()
{
    // The live comparison window is not among these; the three others are shown again only if
    // marked open and still present.
    const QList<QPair<bool, QWidget *>> windows{
        {compareWindowOpen, compareWindow}, {overlayWindowOpen, overlayWindow}, {dxfWindowOpen, dxfWindow}};
    for (const auto &window : windows) {
        if (window.first && window.second)
            window.second->show();
    }
}

void BrelvantaMainWindow::generateDropData()
{
    QListWidgetItem *item = picturesWidget ? picturesWidget->currentItem() : nullptr;
    if (!item)
        return;
    // The two strings are joined as they are, so currentFolder has to end with a separator:
    // "pics/" and "a.png" give "pics/a.png".
    const QString path = currentFolder + item->text();
    const QList<QPair<bool, QWidget *>> windows{{compareWindowOpen, compareWindow},
                                                {liveCompareWindowOpen, liveCompareWindow},
                                                {overlayWindowOpen, overlayWindow},
                                                {dxfWindowOpen, dxfWindow}};
    for (const auto &window : windows) {
        // Only the path is set; unlike offerPictureToAuxiliaryWindow, this does not call
        // openFilePath, so opening is left to the window that reported the drop.
        if (AuxiliaryWindow *auxiliary = window.first ? calls(window.second) : nullptr)
            auxiliary->setFilePath(path);
    }
}

// ---------------------------------------------------------------------------
// Report, audio notes, adjustments and the capture device

void BrelvantaMainWindow::simpleReport()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::simpleReport";
    // A report being written is never thrown away: its window comes forward.
    if (!reportWindow)
        reportWindow = new ReportAttributes;
    // Set on each call, also for a report window that already exists, so it follows a change of
    // the current folder.
    reportWindow->setPictureFolder(currentFolder);
    reportWindow->show();
    reportWindow->raise();
    reportWindow->activateWindow();
}

// Serves the button as well as the recorder's own ending, so the button may not match the request
// yet; it is brought in line with its signals blocked, which keeps this method from being called
// again through it. Asking for a recording while one exists changes nothing further.
void BrelvantaMainWindow::recordAudio(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::recordAudio" << on;
    VereviduZiveziv *button = captureBar->recordAudioButton;
    // A note is kept in the picture folder: without one, none is recorded.
    if (on && !audioRecorder && currentFolder.isEmpty()) {
        {
            const QSignalBlocker blocker(button);
            button->setChecked(false);
        }
        Prompt::warning(this, tr("Audio Note"), noPictureFolderReason());
        return;
    }
    {
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    }
    if (on) {
        if (audioRecorder)
            return;
        audioRecorder = new AudioInput(currentFolder);
        // Direct: the note is reported from inside stopRecording, before the recorder goes.
        connect(audioRecorder, &AudioInput::recordingDone, this, &BrelvantaMainWindow::saveAudio,
                Qt::DirectConnection);
        // A note that ended by itself (time limit, lost input) leaves the button as it was before.
        connect(audioRecorder, &AudioInput::recordingDone, this, [this] {
            // A queued report can arrive after the recorder was let go or a new one begun. The
            // null test covers the first case; isRecording keeps a note still under way from being
            // stopped by an older report.
            if (audioRecorder && !audioRecorder->isRecording())
                recordAudio(false);
        }, Qt::QueuedConnection);
        connect(audioRecorder, &AudioInput::recordingFailed, this, [this](const QString &reason) {
            Prompt::warning(this, tr("Audio Note"), tr("The audio note could not be recorded.\n\n%1").arg(reason));
            if (audioRecorder && !audioRecorder->isRecording())
                recordAudio(false);
        }, Qt::QueuedConnection);
        captureBar->showAudioRecording(true);
        // Started after the connections are made, so an early failure is heard. Because the
        // failure handler is queued, it cannot delete the recorder while startRecording is still
        // running.
        audioRecorder->startRecording();
        return;
    }
    captureBar->showAudioRecording(false);
    if (!audioRecorder)
        return;
    // Let go of it first: a device's input runs the event loop while it is
    // deleted, and the note's queued report would then delete it again.
    AudioInput *recorder = audioRecorder;
    audioRecorder = nullptr;
    // saveAudio is called from within this call through the direct connection, so the disconnect
    // and the delete have to follow it.
    recorder->stopRecording();
    disconnect(recorder, nullptr, this, nullptr);
    delete recorder;
}

void BrelvantaMainWindow::openAdjust()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openAdjust";
    // The adjustment dialogs keep their values per kind of camera.
    int adjustmentType = 0;
    // The first match wins: a camera with predefined magnifications gives 4 even if the camera
    // controls button is shown, otherwise a button that is not hidden gives 3, and the rest 0.
    // isHidden asks about the button itself, so a panel that is merely not on screen does not
    // count.
    if (MagnificationTable::offersPredefined(captureDeviceName))
        adjustmentType = 4;
    else if (!toolPanel->cameraControlsButton->isHidden())
        adjustmentType = 3;
    {
        SettingsFile settings;
        // Written before either dialog is opened, so the stored type already belongs to the
        // present camera.
        settings.setValue(QStringLiteral("ContrastAdjustmenttype"), adjustmentType);
    }
    if (imageMode == 0) {
        if (videoHandler)
            videoHandler->showAdjustment(productName);
    } else {
        imageView->showAdjustment();
    }
}

void BrelvantaMainWindow::claheFunc(bool on)
{
    // In the live mode the video is paused first, because the setting is applied to imageView and
    // not to the video handler.
    if (imageMode == 0)
        pauseVideo();
    imageView->setClaheChecked(on);
}

void BrelvantaMainWindow::rightClickCamera(QMouseEvent *event)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::rightClickCamera";
    CaptureKit &kit = CaptureKit::instance();
    // The count is kept in a member because chooseCaptureDevice walks the same list after the menu
    // closes.
    captureDeviceCount = kit.listDevices();
    QMenu menu;
    for (int i = 0; i < captureDeviceCount; ++i)
        menu.addAction(kit.deviceName(i));
    // Without a mouse event the menu opens at the cursor. A dismissed menu yields no action and
    // leaves the device as it was.
    const QPoint position = event ? event->globalPos() : QCursor::pos();
    QAction *chosen = Prompt::menu(menu, position);
    if (chosen)
        chooseCaptureDevice(chosen->text());
}

void BrelvantaMainWindow::chooseCaptureDevice(const QString &name)
{
    CaptureKit &kit = CaptureKit::instance();
    // Finds the index by name and runs through the whole list, so the last of several equal names
    // decides; with no match deviceIndex keeps its value.
    for (int i = 0; i < captureDeviceCount; ++i) {
        if (kit.deviceName(i) == name)
            deviceIndex = i;
    }
    captureDeviceName = name;
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("deviceName"), name);
    }
    // Comes last, when index, name and stored setting already agree on the new device.
    restartCamera();
}

void BrelvantaMainWindow::refreshDevice()
{
    restartCamera();
}

void BrelvantaMainWindow::setLoading(int percent)
{
    if (!progressBar)
        return;
    // Exactly 100 switches to the finished text; 40 gives "Loading data files... 40%". The number
    // is put into the format directly, and the lone percent sign at the end is shown as it is,
    // since QProgressBar replaces only %p, %v and %m.
    if (percent == 100)
        progressBar->setFormat(tr("Loaded data files ") + QStringLiteral("100") + QLatin1Char('%'));
    else
        progressBar->setFormat(tr("Loading data files... ") + QString::number(percent) + QLatin1Char('%'));
    progressBar->setValue(percent);
}
