/*
 * Builds a row of tool buttons and a time display inside a separate container widget, which the
 * constructor makes without a parent. The layout reparents the widgets to that container, so the
 * container owns them and the destructor deletes it alone. The two-state buttons draw their
 * picture from the style sheet by check state, while the audio button has its icon and tooltip
 * switched through showAudioRecording().
 */
#include "window/CameraCaptureBox.h"

#include "widgets/VereviduZiveziv.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLCDNumber>
#include <QShortcut>
#include <QToolButton>

namespace {
// The folder name holds spaces, which is why stateStyle() puts the url in quotes.
const QString transparentIcons = QStringLiteral(":/Tavrix/images/transparent icons/");

// The button has no parent yet; adding it to captureLayout gives it one. With an empty icon the
// icon size is left alone too.
QToolButton *plainButton(const QString &icon, int iconSize, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setFixedSize(45, 45);
    button->setStyleSheet(CameraCaptureBox::plainStyle());
    if (!icon.isEmpty()) {
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(iconSize, iconSize));
    }
    button->setToolTip(toolTip);
    return button;
}

// The plain style plus the picture of each check state.
QString stateStyle(const QString &checkedPicture, const QString &uncheckedPicture)
{
    // The state rules set just the image, so background and border still come from the plain
    // style. Both pictures go into one arg() call, which fills the two places in a single pass and
    // leaves any percent sign in a path untouched.
    return CameraCaptureBox::plainStyle()
        + QStringLiteral(" QToolButton:checked{ image:url(\"%1\"); } QToolButton:!checked{ image:url(\"%2\"); }")
              .arg(checkedPicture, uncheckedPicture);
}
} // namespace

CameraCaptureBox::CameraCaptureBox(QWidget *parent)
    : QWidget(parent)
{
    playPauseButton = plainButton(QString(), 45, tr("Play/Pause [Space]"));
    playPauseButton->setCheckable(true);
    playPauseButton->setIconSize(QSize(45, 45));
    playPauseButton->setStyleSheet(stateStyle(transparentIcons + QStringLiteral("live-play-white.png"),
                                              transparentIcons + QStringLiteral("freeze.png")));
    // Held down, Space plays or pauses once: this shortcut skips auto-repeats,
    // which a button's own shortcut would click on each.
    playPauseShortcut = new QShortcut(QKeySequence(Qt::Key_Space), playPauseButton);
    playPauseShortcut->setAutoRepeat(false);
    // click() toggles the checkable button and emits clicked as a mouse click would, so key and
    // mouse share one path.
    connect(playPauseShortcut, &QShortcut::activated, playPauseButton, &QAbstractButton::click);

    saveCopyButton = plainButton(transparentIcons + QStringLiteral("Save-as-copyW.png"), 28, tr("Save as Copy [Ctrl+A]"));
    saveImageButton = plainButton(transparentIcons + QStringLiteral("live-save-white.png"), 32, tr("Save Image [F10]"));
    captureImageButton =
        plainButton(transparentIcons + QStringLiteral("live-capture-white.png"), 35, tr("Capture Image [F11]"));

    recordAudioButton = new VereviduZiveziv(nullptr, transparentIcons + QStringLiteral("Microphone_1W.png"), QString(),
                                            45, 45, 8, 8);
    recordAudioButton->setCheckable(true);
    recordAudioButton->setStyleSheet(VereviduZiveziv::checkedStateStyle());
    recordAudioButton->setShortcut(QKeySequence(Qt::Key_F1));
    // Gives the button its idle tooltip; the button must exist by now.
    showAudioRecording(false);

    recordVideoButton = plainButton(QString(), 45, tr("Capture Video [F9]"));
    recordVideoButton->setCheckable(true);
    recordVideoButton->setStyleSheet(stateStyle(QStringLiteral(":/Tavrix/images/color icons/Stop2.png"),
                                                transparentIcons + QStringLiteral("Video23W.png")));

    recordingTimeDisplay = new QLCDNumber;
    recordingTimeDisplay->setFixedHeight(45);
    recordingTimeDisplay->setFixedWidth(100);
    recordingTimeDisplay->hide();

    captureContainer = new QWidget;
    captureContainer->setStyleSheet(QStringLiteral("background-color: #e7e7e7;"));
    captureLayout = new QHBoxLayout(captureContainer);
    captureLayout->setSpacing(10);
    // Holds the container at the layout's size hint. A hidden display takes no room, so showing it
    // widens the container by 100 pixels plus 10 of spacing.
    captureLayout->setSizeConstraint(QLayout::SetFixedSize);
    captureLayout->addWidget(playPauseButton);
    captureLayout->addWidget(saveCopyButton);
    captureLayout->addWidget(saveImageButton);
    captureLayout->addWidget(captureImageButton);
    captureLayout->addWidget(recordAudioButton);
    captureLayout->addWidget(recordVideoButton);
    captureLayout->addWidget(recordingTimeDisplay);
}

CameraCaptureBox::~CameraCaptureBox()
{
    // The buttons, the time display and the layout belong to the container.
    delete captureContainer;
}

// Changes the picture and tooltip but not the button's checked state, which the caller has to keep
// in step.
void CameraCaptureBox::showAudioRecording(bool recording)
{
    if (recording) {
        recordAudioButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/Stop2.png")));
        recordAudioButton->setToolTip(tr("Stop Recording [F1]"));
    } else {
        recordAudioButton->setIcon(QIcon(transparentIcons + QStringLiteral("Microphone_1W.png")));
        recordAudioButton->setToolTip(tr("Record Audio [F1]"));
    }
}

// Hover and pressed rules weigh the same and a pressed button is usually hovered as well, so the
// pressed rule has to come last to win.
QString CameraCaptureBox::plainStyle()
{
    return QStringLiteral("QToolButton:!hover{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
                          "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; }  "
                          "QToolButton:pressed{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3; }");
}
