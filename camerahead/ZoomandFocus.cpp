/*
 * Builds the camera panel, a widget of fixed height with focus, zoom and iris in its upper row and
 * exposure, shutter and gain in the lower one. The constructor creates the controls through small
 * factory methods and places them in one grid. Afterwards three independent switches act on them:
 * showControls() hides or shows the lockable ones, setManualExposure() enables one of two opposing
 * groups, and setSliderRanges() fits the sliders to the connected head. A stored protection
 * setting overrides requests to show the lockable controls.
 */
#include "camerahead/ZoomandFocus.h"

#include "camerahead/CameraHeadLog.h"
#include "camerahead/CameraSettingsKeys.h"
#include "platform/SettingsFile.h"
#include "widgets/VereviduZiveziv.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace {

const QString sliderStyle = QStringLiteral(
    "QSlider::groove:horizontal{border:1px solid #999999;height:3px;background:#fafafa;}"
    "QSlider::handle:horizontal{background:#5097b5;border:1px solid #ffffff;width:7px;margin:-7px 0;border-radius:1px;}"
    "QSlider::groove:horizontal:disabled{border:1px solid lightGray;height:3px;background:lightGray;}"
    "QSlider::handle:horizontal:disabled{background:lightGray;border:none;width:7px;margin:-7px 0;border-radius:1px;}");

// Makes a two-position slider look like a switch: at 1 the green part left of the handle shows, at
// 0 the white part right of it.
const QString switchStyle = QStringLiteral(
    "QSlider::groove:horizontal{border:none;height:11px;}"
    "QSlider::sub-page:horizontal{border:2px solid #5097b5;background:#82ef53;width:10px;}"
    "QSlider::add-page:horizontal{width:10px;border:2px solid #5097b5;background:white;}"
    "QSlider::handle:horizontal{background:#5097b5;border:none;width:10px;height:15px;margin:-2px -2px;}");

// Has no disabled look, unlike stepButtonStyle, because setManualExposure() does not touch the
// zoom buttons.
const QString zoomButtonStyle = QStringLiteral(
    "QToolButton:hover{background:#c0c0c0;color:black;border-radius:2px;border:1px solid #c0c0c0;}"
    "QToolButton{background:#5097b5;color:white;border-radius:2px;border:1px solid #5097b5;}"
    "QToolButton:pressed{background:#b3b3b3;color:black;border-radius:2px;border:1px solid #b3b3b3;}");

const QString stepButtonStyle = QStringLiteral(
    "QToolButton:hover{background:#c0c0c0;color:black;border-radius:2px;border:1px solid #c0c0c0;}"
    "QToolButton:enabled{background:#5097b5;color:white;border-radius:2px;border:1px solid #5097b5;}"
    "QToolButton:pressed{background:#b3b3b3;color:black;border-radius:2px;border:1px solid #b3b3b3;}"
    "QToolButton:disabled{background:lightGray;color:white;border-radius:2px;border:1px solid lightGray;}");

QFont panelFont(const QString &family, int points, int weight)
{
    QFont font(family, points, weight);
    font.setItalic(false);
    return font;
}

// Reads the setting afresh on each call instead of caching it. A missing key counts as not
// protected.
bool controlsProtected()
{
    SettingsFile settings;
    return settings.value(CameraSettingsKeys::controlsProtected(), false).toBool();
}

} // namespace

ZoomandFocus::ZoomandFocus(QWidget *parent)
    : QWidget(parent)
{
    // Set on the panel, the rule reaches every label inside it, including the empty ones made by
    // gap().
    setStyleSheet(QStringLiteral("QLabel{height:10px;background:#e7e7e7;}"));
    m_layout = new QGridLayout(this);

    focusLabel = nameLabel(tr("Focus"));
    incrFocus = stepButton(QStringLiteral("-"), true, stepButtonStyle);
    focusSlider = valueSlider();
    decrFocus = stepButton(QStringLiteral("+"), true, stepButtonStyle);
    autoFocus = onOffSwitch(tr("Enable/Disable AutoFocus"));
    autoFocusLabel = nameLabel(tr("Auto"));
    zoomLabel = nameLabel(tr("Zoom"));
    // Zoom buttons don't repeat while held, so one press is one step; the other step buttons do
    // repeat.
    decrZoom = stepButton(QStringLiteral("-"), false, zoomButtonStyle);
    // QAbstractButton::setText() drops a shortcut, so the key is set after the button has its text
    // and must be set again if the text changes.
    decrZoom->setShortcut(QKeySequence(Qt::Key_S));
    zoomSlider = valueSlider();
    incrZoom = stepButton(QStringLiteral("+"), false, zoomButtonStyle);
    incrZoom->setShortcut(QKeySequence(Qt::Key_A));
    zoomValue = new QDoubleSpinBox(this);
    zoomValue->setAlignment(Qt::AlignCenter);
    // One decimal matches the tenths the camera drivers work in: 2.5 x here is 25 there. The range
    // is the same for all heads, although family 2 of the VISCA heads ends at 10x.
    zoomValue->setRange(1.0, 30.0);
    zoomValue->setDecimals(1);
    zoomValue->setButtonSymbols(QAbstractSpinBox::NoButtons);
    zoomValue->setSuffix(QStringLiteral(" x"));
    zoomValue->setStyleSheet(QStringLiteral("background:#fafafa; color:black;"));
    zoomValue->setFont(panelFont(QStringLiteral("Verdana"), 8, QFont::Light));
    irisLabel = nameLabel(tr("Iris"));
    decrIris = stepButton(QStringLiteral("-"), true, stepButtonStyle);
    irisSlider = valueSlider();
    incrIris = stepButton(QStringLiteral("+"), true, stepButtonStyle);
    irisValue = valueLabel(QStringLiteral("F14"));

    expLabel = nameLabel(tr("Exp."));
    decrExp = stepButton(QStringLiteral("-"), true, stepButtonStyle);
    expSlider = valueSlider();
    incrExp = stepButton(QStringLiteral("+"), true, stepButtonStyle);
    autoBrightness = onOffSwitch(tr("Enable/Disable AutoExposure"));
    autoBrightnessLabel = nameLabel(tr("Auto"));
    shutterLabel = nameLabel(tr("Shutter"));
    decrShutter = stepButton(QStringLiteral("-"), true, stepButtonStyle);
    shutterSlider = valueSlider();
    incrShutter = stepButton(QStringLiteral("+"), true, stepButtonStyle);
    shutterValue = valueLabel(QStringLiteral("1/100"));
    gainLabel = nameLabel(tr("Gain"));
    decrGain = stepButton(QStringLiteral("-"), true, stepButtonStyle);
    gainSlider = valueSlider();
    incrGain = stepButton(QStringLiteral("+"), true, stepButtonStyle);
    gainValue = valueLabel(QStringLiteral("14dB"));

    const Qt::Alignment left = Qt::AlignLeft;
    // Both rows share one column plan: first group in 1 to 8, second in 13 to 19, third in 24 to
    // 30, with gaps between them and vertical lines at 0 and 31 across all three rows. Each slider
    // spans three columns, so the button to its right sits three columns after the slider's first.
    // Moving a control in one row means moving its partner in the other.
    m_layout->addWidget(line(true), 0, 0, 3, 1);
    m_layout->addWidget(focusLabel, 0, 1);
    m_layout->addWidget(incrFocus, 0, 2);
    m_layout->addWidget(focusSlider, 0, 3, 1, 3, left);
    m_layout->addWidget(decrFocus, 0, 6);
    m_layout->addWidget(autoFocus, 0, 7);
    m_layout->addWidget(autoFocusLabel, 0, 8);
    m_layout->addWidget(gap(), 0, 9, 1, 4);
    m_layout->addWidget(zoomLabel, 0, 13);
    m_layout->addWidget(decrZoom, 0, 14);
    m_layout->addWidget(zoomSlider, 0, 15, 1, 3, left);
    m_layout->addWidget(incrZoom, 0, 18);
    m_layout->addWidget(zoomValue, 0, 19);
    m_layout->addWidget(gap(), 0, 20, 1, 4);
    m_layout->addWidget(irisLabel, 0, 24);
    m_layout->addWidget(decrIris, 0, 25);
    m_layout->addWidget(irisSlider, 0, 26, 1, 3, left);
    m_layout->addWidget(incrIris, 0, 29);
    m_layout->addWidget(irisValue, 0, 30);
    m_layout->addWidget(line(true), 0, 31, 3, 1);
    m_layout->addWidget(line(false), 1, 0, 1, 32);
    m_layout->addWidget(expLabel, 2, 1);
    m_layout->addWidget(decrExp, 2, 2);
    m_layout->addWidget(expSlider, 2, 3, 1, 3, left);
    m_layout->addWidget(incrExp, 2, 6);
    m_layout->addWidget(autoBrightness, 2, 7);
    m_layout->addWidget(autoBrightnessLabel, 2, 8);
    m_layout->addWidget(gap(), 2, 9, 1, 4);
    m_layout->addWidget(shutterLabel, 2, 13);
    m_layout->addWidget(decrShutter, 2, 14);
    m_layout->addWidget(shutterSlider, 2, 15, 1, 3, left);
    m_layout->addWidget(incrShutter, 2, 18);
    m_layout->addWidget(shutterValue, 2, 19);
    m_layout->addWidget(gap(), 2, 20, 1, 4);
    m_layout->addWidget(gainLabel, 2, 24);
    m_layout->addWidget(decrGain, 2, 25);
    m_layout->addWidget(gainSlider, 2, 26, 1, 3, left);
    m_layout->addWidget(incrGain, 2, 29);
    m_layout->addWidget(gainValue, 2, 30);

    m_layout->setContentsMargins(6, 6, 6, 6);
    m_layout->setVerticalSpacing(9);
    m_layout->setHorizontalSpacing(6);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setSizeConstraint(QLayout::SetMaximumSize);

    // Must follow the creation of all controls, since showControls() goes through their pointers.
    if (controlsProtected())
        showControls(false);

    // The height stays the same when the lower row is hidden, so the panel does not jump as
    // controls come and go.
    setFixedHeight(67);
    // Longer names (other languages) widen the panel rather than cut it.
    setMaximumWidth(std::max(690, m_layout->minimumSize().width()));
    // Keeps minus on the left and plus on the right in right-to-left languages too, where Qt would
    // mirror the grid.
    setLayoutDirection(Qt::LeftToRight);
    QSizePolicy policy = sizePolicy();
    // A hidden panel keeps its place in the surrounding layout, so hidePanel() does not shift the
    // neighbouring widgets.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

// Nothing is freed by hand: the controls are children of the panel and Qt deletes them with it.
ZoomandFocus::~ZoomandFocus()
{
    qCDebug(lcCameraHead) << "ZoomandFocus::~ZoomandFocus";
}

VereviduZiveziv *ZoomandFocus::stepButton(const QString &text, bool autoRepeat, const QString &style)
{
    auto *button = new VereviduZiveziv(this, QString(), text, 15, 15, 0, 0);
    button->setAutoRepeat(autoRepeat);
    button->setStyleSheet(style);
    button->setFont(panelFont(QStringLiteral("Arial"), 11, QFont::Bold));
    return button;
}

QSlider *ZoomandFocus::valueSlider()
{
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setFixedHeight(15);
    // Left-aligned in its cells it would shrink to its handle.
    slider->setMinimumWidth(60);
    slider->setStyleSheet(sliderStyle);
    return slider;
}

// A slider limited to 0 and 1 serves as the switch, so its state is read and set as a slider
// value, with 1 for on.
QSlider *ZoomandFocus::onOffSwitch(const QString &toolTip)
{
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setFixedSize(15, 15);
    slider->setRange(0, 1);
    slider->setToolTip(toolTip);
    slider->setStyleSheet(switchStyle);
    return slider;
}

QLabel *ZoomandFocus::nameLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    // The font has to be set before the size hint is taken, or the width would be measured for the
    // wrong font.
    label->setFont(panelFont(QStringLiteral("Verdana"), 8, QFont::Light));
    // The whole name in every language: the layout may not squeeze it.
    label->setMinimumWidth(label->sizeHint().width());
    return label;
}

QLabel *ZoomandFocus::valueLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    // The font comes first here as well, because the width below is measured with it. The fixed
    // width keeps the row steady while the value changes, for instance from 1/100 to 1/10000.
    label->setFont(panelFont(QStringLiteral("Verdana"), 7, QFont::Light));
    // Wide enough for the longest value shown, the shortest shutter time.
    label->setFixedWidth(std::max(40, label->fontMetrics().horizontalAdvance(QStringLiteral("1/10000")) + 4));
    return label;
}

// An empty label 25 pixels wide separates two groups of controls, spread over the four unused
// columns between them.
QLabel *ZoomandFocus::gap()
{
    auto *label = new QLabel(this);
    label->setFixedWidth(25);
    return label;
}

QFrame *ZoomandFocus::line(bool vertical)
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    if (vertical) {
        // Both kinds of line are 2 pixels thick; only the vertical one is painted white.
        frame->setFixedWidth(2);
        frame->setStyleSheet(QStringLiteral("background:white;"));
    } else {
        frame->setFixedHeight(2);
    }
    return frame;
}

void ZoomandFocus::hidePanel(bool hide)
{
    setVisible(!hide);
}

// Lists what protection hides: iris, exposure, shutter and gain with their labels, and the
// automatic exposure switch. Focus and zoom are absent and so stay in reach. A new control in one
// of the listed groups has to be added here, or it remains visible on a protected panel.
QList<QWidget *> ZoomandFocus::lockableControls() const
{
    return {incrExp,       decrExp,        incrShutter,    decrShutter,         incrIris,     decrIris,
            incrGain,      decrGain,       expSlider,      shutterSlider,       autoBrightness, irisSlider,
            gainSlider,    autoBrightnessLabel, expLabel,  shutterLabel,        irisLabel,    gainLabel,
            shutterValue,  irisValue,      gainValue};
}

// Hiding always works, showing is refused while protection is on. Callers can therefore ask to
// show the controls without checking the setting themselves.
void ZoomandFocus::showControls(bool show)
{
    if (show && controlsProtected())
        return;
    for (QWidget *control : lockableControls())
        control->setVisible(show);
}

// Compensation works with automatic exposure, while shutter, iris and gain work with manual, so
// exactly one group is enabled at a time. The automatic switch and its label are in neither list,
// which leaves the way back open. Enabling is separate from visibility: a control hidden by
// showControls() stays hidden.
void ZoomandFocus::setManualExposure(bool manual)
{
    for (QWidget *w : std::initializer_list<QWidget *>{expSlider, expLabel, incrExp, decrExp})
        w->setEnabled(!manual);
    for (QWidget *w : std::initializer_list<QWidget *>{shutterLabel, shutterValue, shutterSlider, incrShutter,
                                                       decrShutter, irisLabel, irisValue, irisSlider, incrIris,
                                                       decrIris, gainLabel, gainValue, gainSlider, incrGain, decrGain})
        w->setEnabled(manual);
}

// Sets ranges for iris, gain, shutter and exposure only; the zoom and focus sliders keep theirs. A
// head type that is none of the three VISCA families takes the last branch.
void ZoomandFocus::setSliderRanges(int headType)
{
    auto range = [](QSlider *slider, int minimum, int maximum) {
        // QSlider pulls a value outside the new range to the nearest limit and emits
        // valueChanged() for it, so anything connected to the slider can react to a mere change of
        // range.
        slider->setRange(minimum, maximum);
        slider->setSingleStep(1);
        slider->setPageStep(10);
    };
    // The ranges are those the drivers accept, so that no slider position is
    // refused by the head and counted as a failure.
    if (headType == ViscaFamily1Head || headType == ViscaFamily2Head) {
        // These lie within the limits of ViscaCamera's setters: iris 0 to 13, gain 1 to 15,
        // shutter 0 to 21 and compensation -7 to 7. Widening one of them needs the matching check
        // there widened first.
        range(irisSlider, 1, 13);
        range(gainSlider, 1, 12);
        range(shutterSlider, 0, 21);
        range(expSlider, -7, 7);
    } else if (headType == ViscaFamily3Head) {
        range(irisSlider, 1, 13);
        range(gainSlider, 1, 12);
        range(shutterSlider, 12, 33);
        range(expSlider, -7, 7);
    } else {
        range(irisSlider, 12, 33);
        range(gainSlider, 1, 9);
        range(shutterSlider, 1, 9);
        range(expSlider, 1, 6);
    }
}
