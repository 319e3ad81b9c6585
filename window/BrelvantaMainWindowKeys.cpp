/*
 * Turns keys, mouse presses and window events into commands of the main window and builds the
 * small popups of its tool buttons. Keys arrive in keyPressEvent() and keyReleaseEvent(), directly
 * or passed on by eventFilter() from the floating zoom column; the filter also catches clicks on
 * watched buttons before the buttons see them. The popups share one path: popupButton() makes
 * buttons, toolPopupStrip() lays them out and runToolPopup() shows the strip in a menu near the
 * pointer. The fullScreen flag changes what the arrow and save keys do, and makes showZoomMenu()
 * open a window instead of a menu.
 */
#include "window/BrelvantaMainWindow.h"

#include "capture/BrelvantaViewScrollArea.h"
#include "scene/BrelvantaSceneHandler.h"
#include "scene/MagnificationTable.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"
#include "window/ZoomKeyTiming.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

// ---------------------------------------------------------------------------
// Keys and the event filter

void BrelvantaMainWindow::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::keyPressEvent" << event->key();
    QMainWindow::keyPressEvent(event);
    const int key = event->key();
    switch (key) {
    case Qt::Key_Control:
        controlKeyHeld = true;
        return;
    case Qt::Key_Escape:
        // Escape goes back to the plain view with the select tool. fullScreenView() switches both
        // ways, so it is called here only while full screen is on; otherwise Escape would turn it
        // on.
        if (fullScreen)
            fullScreenView();
        if (graticuleShown) {
            if (graticuleItem)
                graticuleItem->hide();
            ui->actionGraticule->setChecked(false);
            graticuleShown = false;
        }
        mouseSelectCursor();
        ui->actionSelect->setChecked(true);
        statusBar()->show();
        changeCursor(true);
        restoreNormalLayout();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (fullScreen) {
            scrollDown();
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (fullScreen) {
            scrollUp();
            return;
        }
        break;
    case Qt::Key_Q:
    case Qt::Key_W:
        // Notes when the key went down, for keyReleaseEvent() to compare with the time of the
        // release. Auto-repeat presses are left out, since they would move the start time forward
        // until a long hold looked like a short one.
        if (!event->isAutoRepeat() && (cameraHeadPresent || cameraControlsEnabled)) {
            zoomKeyPressTime = ZoomKeyTiming::now();
            return;
        }
        break;
    case Qt::Key_F9:
        captureBar->recordVideoButton->toggle();
        break;
    case Qt::Key_F1:
        // Its button carries F1, but the capture bar is hidden in full screen.
        if (fullScreen)
            captureBar->recordAudioButton->click();
        break;
    default:
        break;
    }
    if (key == Qt::Key_Space && !event->isAutoRepeat()) {
        qCDebug(lcWindow) << "Space";
        playPauseVideoSwitch();
    }
}

// Adds the menu actions to the window itself, so that their shortcuts work even while the menu bar
// is hidden. Actions without a shortcut gain nothing from this and are skipped, and those added
// before are not added again when the method runs a second time.
void BrelvantaMainWindow::keepMenuKeysInFullScreen()
{
    const QList<QMenu *> menus = menuBar()->findChildren<QMenu *>();
    for (const QMenu *menu : menus) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            // In full screen F10 and Ctrl+S save on their release instead.
            if (!action->shortcut().isEmpty() && action != ui->actionSave && !this->actions().contains(action))
                addAction(action);
        }
    }
}

void BrelvantaMainWindow::changeEvent(QEvent *event)
{
    // Keys released while another window has the focus never reach this one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        controlKeyHeld = false;
    QMainWindow::changeEvent(event);
    // A window manager may drop the full-screen request when it arrives
    // while it still handles the window's maximise: the request is repeated
    // (the full-screen layout would be wrong in any other state).
    if (event->type() == QEvent::WindowStateChange && fullScreen && !isFullScreen() && !isMinimized()) {
        qCDebug(lcWindow) << "BrelvantaMainWindow::changeEvent: full screen asked again";
        // Waits until control is back in the event loop and then tests the three conditions again,
        // as the user may have left full screen or minimised the window meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (fullScreen && !isFullScreen() && !isMinimized())
                showFullScreen();
        });
    }
}

void BrelvantaMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // One fit for each time fitWhenShown is set: the flag is cleared before the timer starts, so a
    // burst of resize events queues zoomFit() once. The zero timer lets the resize finish first,
    // so that the fit does not work with sizes about to change.
    if (fitWhenShown && isVisible()) {
        fitWhenShown = false;
        QTimer::singleShot(0, this, &BrelvantaMainWindow::zoomFit);
    }
}

// Auto-repeat sends releases as well as presses, which is why F11, the save keys and the zoom keys
// test repeated: a held key would otherwise capture, save or zoom again and again.
void BrelvantaMainWindow::keyReleaseEvent(QKeyEvent *event)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::keyReleaseEvent";
    QMainWindow::keyReleaseEvent(event);
    const int key = event->key();
    const bool repeated = event->isAutoRepeat();
    const bool headPanel = cameraHeadPresent || cameraControlsEnabled;
    if (key == Qt::Key_Control) {
        controlKeyHeld = false;
    } else if (key == Qt::Key_F11) {
        if (!repeated)
            captureImageClicked();
    } else if (event->matches(QKeySequence::Save) || key == Qt::Key_F10) {
        // Outside full screen the Save action carries these keys.
        if (fullScreen && !repeated)
            saveImageClicked();
    } else if (key == Qt::Key_F12) {
        qCDebug(lcWindow) << "BrelvantaMainWindow::keyReleaseEvent";
        automaticallyDetectDevice();
    } else if ((key == Qt::Key_Q || key == Qt::Key_W) && !repeated && headPanel) {
        const bool fast = ZoomKeyTiming::isFast(zoomKeyPressTime, ZoomKeyTiming::now());
        if (key == Qt::Key_Q)
            cameraZoomIn(fast);
        else
            cameraZoomOut(fast);
    }
}

// Returning true keeps the event from the watched object; passing it to the base class lets it
// through. The branches are tried in order, so a key typed in the floating zoom column is
// forwarded before the general Space branch could take it, and Space then reaches keyPressEvent().
bool BrelvantaMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Buttons that go during destruction still send events.
    if (closingDown)
        return QMainWindow::eventFilter(watched, event);
    if (watched == liveScrollArea) {
        // The picture is fitted again on a resize only in image mode 0, while fitFollowsArea is
        // set and the window is visible. The fit is queued, since the area has not handled its
        // resize yet.
        if (event->type() == QEvent::Resize && fitFollowsArea && imageMode == 0 && isVisible())
            QTimer::singleShot(0, this, &BrelvantaMainWindow::zoomFit);
        return QMainWindow::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    // Keys typed while the floating zoom column has the focus after all
    // (a click, a window manager that gives it) are the window's.
    if (popupDialog && watched == popupDialog && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // Hands the key to keyPressEvent() or keyReleaseEvent() at once; true keeps the dialog
        // from acting on it as well, for example closing itself on Escape.
        QCoreApplication::sendEvent(this, event);
        return true;
    }
    const bool contextMenu = type == QEvent::ContextMenu;
    // Stays NoButton for events other than a press, so the comparisons with a button below fail
    // without a test of the type.
    Qt::MouseButton pressed = Qt::NoButton;
    if (type == QEvent::MouseButtonPress)
        pressed = static_cast<QMouseEvent *>(event)->button();

    if (toolPanel && watched == toolPanel->measurementButton && contextMenu) {
        // Every measuring tool, not only the one the button carries.
        showMeasurementsMenu();
        return true;
    }
    if (watched == gridButton && contextMenu) {
        // The grid size is asked again.
        if (gridButton->isChecked() && currentScene) {
            currentScene->hideGrid();
            currentScene->update();
        }
        // With useStoredGridSize off, gridButtonClicked() asks for the size; the flag is set back
        // right after, so that an ordinary click uses the stored one. A grid already shown was
        // taken away first.
        useStoredGridSize = false;
        gridButtonClicked();
        useStoredGridSize = true;
        return true;
    }
    if (watched == rectangleButton && contextMenu) {
        if (rectangleButton->isChecked() && currentScene)
            currentScene->deleteRectangle();
        askRectangleSize = true;
        rectangleItemClicked();
        askRectangleSize = false;
        return true;
    }
    if (toolPanel && watched == toolPanel->cameraControlsButton) {
        // Left opens the settings, right switches the camera controls on or off. The press is
        // swallowed, so the button does not go down and sends no clicked signal.
        if (pressed == Qt::LeftButton) {
            openCameraSettings();
            return true;
        }
        if (pressed == Qt::RightButton) {
            cameraSettings(!cameraControlsEnabled);
            return true;
        }
    }
    if (toolPanel && watched == toolPanel->graticuleButton && contextMenu) {
        qCDebug(lcWindow) << "BrelvantaMainWindow::eventFilter";
        // A right click on a visible graticule just hides it; the next one, with none shown, asks
        // for a file.
        if (graticuleShown) {
            if (graticuleItem)
                graticuleItem->hide();
            graticuleShown = false;
        } else {
            // A new graticule file is chosen.
            useStoredGraticulePath = false;
            graticuleFunc(true);
            useStoredGraticulePath = true;
        }
        return true;
    }
    if (toolPanel && watched == toolPanel->annotationButton && pressed == Qt::RightButton) {
        showNotationMenu();
        return true;
    }
    if (toolPanel && watched == toolPanel->overlayButton && pressed == Qt::RightButton) {
        showoverLayMenu();
        return true;
    }
    if (toolPanel && watched == toolPanel->deviceSettingsButton &&
        (pressed == Qt::LeftButton || pressed == Qt::RightButton)) {
        showDevicepropertiesMenu();
        return true;
    }
    // Catches Space for the watched widgets, where a focused button would otherwise take it as a
    // click.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Space held down plays or pauses once.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            qCDebug(lcWindow) << "BrelvantaMainWindow::eventFilter";
            playPauseVideoSwitch();
        }
        return true;
    }
    if (watched == ui->ZoomButton && contextMenu)
        showZoomMenu();
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Tool-bar popup menus

namespace {

const QString popupStripStyle = QStringLiteral("background-color:#e7e7e7;");
// The popup look without a checked state.
const QString plainPopupButtonStyle = QStringLiteral(
    "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}");
const QString whitePopupButtonStyle = QStringLiteral(
    "QToolButton:!hover{background:#ffffff; border-radius:1px;border:1px solid #ffffff;} "
    "QToolButton:hover{ background:#f2f2f2; border-radius:1px;border:1px solid #f2f2f2;}  "
    "QToolButton:pressed{ background:#e6e6e6; border-radius:1px;border:1px solid #e6e6e6;} "
    "QToolButton:checked{ background:#e6e6e6; border-radius:1px;border:1px solid #e6e6e6;}");

// The look of a button that also turns grey while disabled.
QString withDisabledLook(const QString &style, const QString &grey)
{
    // arg() is applied to the added rule alone, before the joining, so a percent sign in style is
    // left as it is; the one argument fills both places of %1. The rule comes last and so wins
    // over the hover rules of equal weight.
    return style + QStringLiteral(" QToolButton:disabled{ background:%1; border-radius:7px;border:1px solid %1;}")
                       .arg(grey);
}

// The button has no parent yet; toolPopupStrip() gives it one, so it must be put into a strip to
// be freed with it.
QToolButton *popupButton(const QString &style, int iconSize)
{
    auto *button = new QToolButton;
    button->setFixedSize(41, 41);
    button->setStyleSheet(style);
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

QToolButton *popupButton(QAction *action, const QString &style, int iconSize, bool checkable = false)
{
    QToolButton *button = popupButton(style, iconSize);
    if (checkable)
        button->setCheckable(true);
    // The default action supplies icon, tooltip and enabled state, and a click triggers it, so the
    // button runs the same command as the action does elsewhere.
    button->setDefaultAction(action);
    return button;
}

} // namespace

// The layout makes the strip the parent of what is added, so deleting the strip deletes the
// buttons. A strip can itself be an entry, as in showMeasurementsMenu(). The caller owns the
// result until runToolPopup() or a layout takes it.
QWidget *BrelvantaMainWindow::toolPopupStrip(const QList<QWidget *> &buttons, Qt::Orientation direction)
{
    auto *strip = new QWidget;
    strip->setStyleSheet(popupStripStyle);
    QBoxLayout *layout = direction == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(strip))
                                                     : static_cast<QBoxLayout *>(new QVBoxLayout(strip));
    for (QWidget *button : buttons)
        layout->addWidget(button);
    return strip;
}

// Replaces the menu of the last opening, which stays allocated until then together with its strip.
// menu is a reference to the caller's member, so that member points to the new menu afterwards.
// The position is the pointer's less offset: with the pointer at 600, 400 and an offset of 270, 20
// it is 330, 380.
void BrelvantaMainWindow::runToolPopup(QMenu *&menu, QWidget *strip, QPoint offset)
{
    delete menu;
    menu = new QMenu;
    menu->setFocusPolicy(Qt::NoFocus);
    // The widget action goes with its menu, and the strip with the action.
    auto *entry = new QWidgetAction(menu);
    entry->setDefaultWidget(strip);
    menu->addAction(entry);
    // A click on a button closes the popup.
    QMenu *shown = menu;
    // The search goes down through nested strips, so the buttons in the rows of the measurements
    // popup close it too.
    const QList<QAbstractButton *> buttons = strip->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        connect(button, &QAbstractButton::clicked, shown, &QMenu::close);
    Prompt::menu(*menu, QCursor::pos() - offset);
}

void BrelvantaMainWindow::showNotationMenu()
{
    changeCursor(true);
    const QString style = BrelvantaStyle::roundedToolButtons();
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    QWidget *strip = toolPopupStrip({popupButton(ui->actionAnnotationLine, style, 28),
                                     popupButton(ui->actionCount, style, 35), line,
                                     popupButton(ui->actionArrow_Drawing, style, 35),
                                     popupButton(ui->actionCircle_Drawing, style, 35)},
                                    Qt::Horizontal);
    runToolPopup(notationMenu, strip, QPoint(270, 20));
}

void BrelvantaMainWindow::showoverLayMenu()
{
    changeCursor(true);
    // The grid and rectangle buttons outlive every popup that shows them.
    gridButton->setParent(nullptr);
    rectangleButton->setParent(nullptr);
    const QString style = BrelvantaStyle::roundedToolButtons();
    QToolButton *display = popupButton(ui->actionMeasurement_Display, style, 41, true);
    if (MagnificationTable::offersPredefined(captureDeviceName))
        display->hide();
    QWidget *strip = toolPopupStrip({popupButton(ui->actionCross, style, 29, true), gridButton, rectangleButton,
                                     popupButton(ui->actionRuler, style, 28, true), display,
                                     popupButton(ui->actionInfo, withDisabledLook(style, QStringLiteral("#c0c0c0")),
                                                 29, true)},
                                    Qt::Horizontal);
    runToolPopup(overlayMenu, strip, QPoint(330, 20));
}

void BrelvantaMainWindow::showDevicepropertiesMenu()
{
    changeCursor(true);
    const QString greyed = withDisabledLook(plainPopupButtonStyle, QStringLiteral("#b3b3b3"));
    QToolButton *input = popupButton(ui->actionInput_Device, greyed, 32);
    input->setToolTip(tr("Select Device"));
    // Made at the first opening and owned by the window, so it outlives the popups; the button
    // that shows it is new at each opening.
    if (!capillaroscopePropertiesAction) {
        capillaroscopePropertiesAction = new QAction(
            QIcon(QStringLiteral(":/Tavrix/images/transparent icons/camsettings.png")), tr("Camera Properties"), this);
        capillaroscopePropertiesAction->setObjectName(QStringLiteral("capillaroscopePropertiesAction"));
        capillaroscopePropertiesAction->setToolTip(tr("Camera Properties: exposure and white balance of the "
                                                      "capillaroscope camera"));
        connect(capillaroscopePropertiesAction, &QAction::triggered, this,
                &BrelvantaMainWindow::openCapillaroscopeProperties);
    }
    // Set at each opening, as the camera may have started or stopped since; the button takes the
    // state over from the action.
    capillaroscopePropertiesAction->setEnabled(capillaroscopeLive());
    QWidget *strip = toolPopupStrip({input, popupButton(ui->actionDetectDevice, plainPopupButtonStyle, 32),
                                     popupButton(ui->actionCamera_Pin, greyed, 32),
                                     popupButton(capillaroscopePropertiesAction, greyed, 32)},
                                    Qt::Horizontal);
    runToolPopup(devicePropertiesMenu, strip, QPoint(230, 20));
}

void BrelvantaMainWindow::showMeasurementsMenu()
{
    changeCursor(true);
    const QString style = BrelvantaStyle::roundedToolButtons();
    // One row per family: distances and angles, circles, free forms.
    const QList<QList<QAction *>> rows{
        {ui->actionsimple_line, ui->actionLine, ui->actionAngle3Points, ui->actionAngle2Lines},
        {ui->actionCircle3Points, ui->actionCircleByRad, ui->actionConcentricCircle3Point,
         ui->actionConcentricCircleByRadius},
        {ui->actionCurve, ui->actionFree_Line, ui->actionFreeForm, ui->actionPolygon}};
    // Three rows of four buttons become three horizontal strips, which are then stacked as the
    // entries of one vertical strip.
    QList<QWidget *> strips;
    for (const QList<QAction *> &row : rows) {
        QList<QWidget *> buttons;
        for (QAction *action : row)
            buttons << popupButton(action, style, 35);
        strips << toolPopupStrip(buttons, Qt::Horizontal);
    }
    runToolPopup(measurementsMenu, toolPopupStrip(strips, Qt::Vertical), QPoint(230, 20));
}

void BrelvantaMainWindow::showFontsMenu()
{
    changeCursor(true);
    QToolButton *font = popupButton(whitePopupButtonStyle, 35);
    font->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/ChangeFont.png")));
    QToolButton *colour = popupButton(whitePopupButtonStyle, 35);
    colour->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/changeColorW.png")));
    QWidget *strip =
        toolPopupStrip({font, popupButton(ui->actionAnnotationLine, whitePopupButtonStyle, 35), colour}, Qt::Horizontal);
    runToolPopup(fontsMenu, strip, QPoint(220, 20));
    if (fontsMenu)
        fontsMenu->hide();
}

// Builds the column for the state at the time of the call: capture is offered in full screen only,
// and the last button is shown checked there as the way out. A column built before fullScreen
// changed does not follow the change.
QWidget *BrelvantaMainWindow::buildZoomColumn()
{
    const auto zoomButton = [](QAction *action, const QString &icon) {
        QToolButton *button = popupButton(action, plainPopupButtonStyle, 28);
        button->setIcon(QIcon(icon));
        return button;
    };
    const QString icons = QStringLiteral(":/Tavrix/images/transparent icons/");
    QToolButton *capture = popupButton(plainPopupButtonStyle, 28);
    capture->setObjectName(QStringLiteral("zoomPopupCapture"));
    capture->setIcon(QIcon(icons + QStringLiteral("live-capture-white.png")));
    capture->setShortcut(QKeySequence(Qt::Key_F11));
    connect(capture, &QToolButton::clicked, this, &BrelvantaMainWindow::captureImageClicked);
    QToolButton *full = popupButton(plainPopupButtonStyle, 28);
    full->setObjectName(QStringLiteral("zoomPopupFullScreen"));
    full->setCheckable(true);
    full->setToolTip(tr("Full Screen"));
    full->setIcon(QIcon(icons + QStringLiteral("FullscreenW.png")));
    connect(full, &QToolButton::clicked, this, &BrelvantaMainWindow::fullScreenView);
    if (!fullScreen)
        capture->hide();
    if (fullScreen) {
        full->setChecked(true);
        full->setToolTip(tr("Exit Full Screen"));
        full->setIcon(QIcon(icons + QStringLiteral("power.png")));
    }
    const QList<QWidget *> buttons{zoomButton(ui->actionZoom_In, icons + QStringLiteral("zoom-inW.png")),
                                   zoomButton(ui->actionZoom_Out, icons + QStringLiteral("zoom-outW.png")),
                                   zoomButton(ui->actionZoom_Fit, icons + QStringLiteral("zoom-to-fit.png")),
                                   capture, full};
    for (QWidget *button : buttons)
        button->setFocusPolicy(Qt::NoFocus);
    QWidget *column = toolPopupStrip(buttons, Qt::Vertical);
    // Holds the column at the size its visible buttons need, so a hidden capture button leaves no
    // gap.
    column->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

void BrelvantaMainWindow::showZoomMenu()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::showZoomMenu";
    changeCursor(true);
    QWidget *column = buildZoomColumn();
    if (!fullScreen) {
        runToolPopup(zoomMenu, column, QPoint(10, 0));
        // The popup opened on the button's press and took its release: the
        // button would keep its pressed look.
        ui->ZoomButton->setDown(false);
        return;
    }
    // In full screen the column floats in a small window of its own. It is
    // shown, not run: a modal loop would hold every key and shortcut of the
    // window until it closed. It never takes the keyboard either, so that
    // the window's keys (Escape, F6, F1, F9 …) keep working while it floats.
    if (popupDialog) {
        // deleteLater() waits for the event loop, so code still running in the old window can
        // finish. The pointer is replaced right away, and late events of the old window no longer
        // match popupDialog in eventFilter().
        popupDialog->close();
        popupDialog->deleteLater();
    }
    popupDialog = new QDialog(this, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    popupDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    popupDialog->setAttribute(Qt::WA_ShowWithoutActivating);
    popupDialog->setModal(false);
    popupDialog->setFocusPolicy(Qt::NoFocus);
    popupDialog->setWindowTitle(QString());
    popupDialog->installEventFilter(this);
    auto *layout = new QVBoxLayout(popupDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(column);
    // Near the right edge: a central widget 1920 wide puts the column at x 1820.
    popupDialog->move(ui->centralwidget->width() - 100, 50);
    popupDialog->show();
}
