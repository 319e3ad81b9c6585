/*
 * Builds a column of square tool buttons and keeps them fitted to the height the panel gets. The
 * constructor fills one grid from the top and a second one at the bottom, and notes each button's
 * full icon size. From then on a resize, or a button shown or hidden, leads to fitButtons(), which
 * works out one common size for the buttons. sizeHint() counts with the full size instead, so
 * shrinking never feeds back into what the panel asks for.
 */
#include "window/FullVersionMenu.h"

#include "widgets/VereviduZiveziv.h"
#include "window/WindowLog.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>

#include <algorithm>

namespace {
// Makes a button without a parent; adding it to a grid of the panel gives it one. Both margins are
// the button's size less the icon's, so a 35 pixel icon gives 45 - 35 = 10. An empty icon name
// gives an empty path, for a button that shows text.
VereviduZiveziv *toolButton(const QString &icon, int iconSize, const QString &toolTip, bool checkable = false)
{
    const QString path = icon.isEmpty() ? QString() : QStringLiteral(":/Tavrix/images/transparent icons/") + icon;
    const int size = FullVersionMenu::fullButtonSize;
    const int margin = size - iconSize;
    auto *button = new VereviduZiveziv(nullptr, path, QString(), size, size, margin, margin);
    button->setToolTip(toolTip);
    if (checkable) {
        button->setCheckable(true);
        button->setStyleSheet(VereviduZiveziv::checkedStateStyle());
    }
    return button;
}
} // namespace

FullVersionMenu::FullVersionMenu(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(65);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(231, 231, 231));
    setPalette(pal);
    // Without this a child widget does not paint the window colour set in its palette.
    setAutoFillBackground(true);

    measurementButton = toolButton(QStringLiteral("Meas-a-distanceW.png"), 35, tr("Measurement Menu"), true);
    magnificationButton = toolButton(QStringLiteral("calibrate-newW.png"), 28, tr("Magnification"));
    overlayButton = toolButton(QStringLiteral("grid-tool-rectangleW.png"), 35, tr("OverLay Menu"));
    annotationButton = toolButton(QStringLiteral("AnnotationW.png"), 28, tr("Annotation and Count"));
    compareButton = toolButton(QStringLiteral("CompareW.png"), 30, tr("Compare Image"));
    liveCompareButton = toolButton(QStringLiteral("Compare-live.png"), 30, QString());
    overlayCompareButton = toolButton(QStringLiteral("Overlay-Compare-Icon.png"), 30, QString());
    graticuleButton = toolButton(QStringLiteral("Graticule logoW.png"), 30, QString());
    dxfButton = toolButton(QStringLiteral("dxf-icon.png"), 30, QString());
    reportButton = toolButton(QStringLiteral("view-file-white.png"), 33, QString());
    deviceSettingsButton = toolButton(QStringLiteral("device-settings.png"), 55, tr("Device Settings"));
    cameraControlsButton = toolButton(QStringLiteral("camsettings.png"), 28, tr("Camera Controls"), true);
    focusStackingButton = toolButton(QStringLiteral("focusstackingIcon.png"), 30, tr("Focus Stacking"), true);
    calibrationsButton = toolButton(QString(), 45, tr("Predefined Calibrations"));
    calibrationsButton->setText(QStringLiteral("UC"));
    QFont captionFont(QStringLiteral("Verdana"), 9);
    captionFont.setBold(true);
    calibrationsButton->setFont(captionFont);
    adjustmentButton = toolButton(QStringLiteral("Image-adjustmentW.png"), 30, tr("Image Adjustment"));
    preferencesButton = toolButton(QStringLiteral("preferences.png"), 30, tr("Preferences"));
    distortionButton = toolButton(QStringLiteral("lens-correction.png"), 37, tr("Distortion Correction"), true);

    tableButton = toolButton(QStringLiteral("TableW.png"), 30, QString(), true);

    toolsGrid = new QGridLayout(this);
    toolsGrid->setSpacing(fullSpacing);
    // The buttons fit the panel's height, not the other way round: fixed at
    // the size a taller window gave them, they would keep the window from
    // fitting a lower screen.
    toolsGrid->setSizeConstraint(QLayout::SetNoConstraint);
    const QList<VereviduZiveziv *> column{measurementButton, overlayButton,      annotationButton, tableButton,
                                  dxfButton,         overlayCompareButton, graticuleButton, compareButton,
                                  liveCompareButton, reportButton,       focusStackingButton, calibrationsButton};
    for (int row = 0; row < column.size(); ++row)
        toolsGrid->addWidget(column.at(row), row, 0);

    // The camera and preferences group keeps to the bottom however tall the panel grows.
    bottomGrid = new QGridLayout;
    bottomGrid->setSpacing(fullSpacing);
    const QList<VereviduZiveziv *> bottom{cameraControlsButton, adjustmentButton,     distortionButton,
                                  magnificationButton,  deviceSettingsButton, preferencesButton};
    for (int row = 0; row < bottom.size(); ++row)
        bottomGrid->addWidget(bottom.at(row), row, 0, Qt::AlignBottom);
    toolsGrid->addLayout(bottomGrid, column.size(), 0, Qt::AlignBottom);
    // The bottom group's row, just after the last button of the column, is the only one with a
    // stretch, so it takes the spare height and the upper buttons keep together.
    toolsGrid->setRowStretch(column.size(), 1);

    m_buttons << column << bottom;
    // m_iconSizes runs parallel to m_buttons, entry for entry. It holds the sizes at full button
    // size, so fitButtons() scales from these each time and rounding never adds up.
    for (VereviduZiveziv *button : qAsConst(m_buttons)) {
        m_iconSizes << button->iconSize().height();
        // A button shown or hidden later changes what has to fit.
        button->installEventFilter(this);
    }
}

FullVersionMenu::~FullVersionMenu()
{
    qCDebug(lcWindow) << "FullVersionMenu::~FullVersionMenu";
}

bool FullVersionMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Both events also come while the panel itself is hidden. The panel's own height may stay the
    // same when a button comes or goes, and then no resize event would follow, so the buttons are
    // fitted here as well.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        updateGeometry();
        fitButtons();
    }
    return QWidget::eventFilter(watched, event);
}

void FullVersionMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitButtons();
}

int FullVersionMenu::shownButtons() const
{
    // isHidden() tells only of buttons hidden themselves, so the count is right before the panel
    // is first shown, when isVisible() would be false for all of them.
    return int(std::count_if(m_buttons.cbegin(), m_buttons.cend(),
                             [](const VereviduZiveziv *button) { return !button->isHidden(); }));
}

QSize FullVersionMenu::sizeHint() const
{
    const QMargins margins = toolsGrid->contentsMargins();
    const int shown = shownButtons();
    // With 18 buttons shown this is 18 * 45 + 17 * 9 = 963, before the margins. With none shown,
    // max() keeps the gaps from becoming -9.
    const int buttons = shown * fullButtonSize + std::max(0, shown - 1) * fullSpacing;
    return QSize(width(), margins.top() + buttons + margins.bottom());
}

QSize FullVersionMenu::minimumSizeHint() const
{
    // A height of 0 lets the window's layout make the panel shorter than its hint.
    return QSize(width(), 0);
}

void FullVersionMenu::fitButtons()
{
    const int shown = shownButtons();
    // Nothing to fit, and sizeWith() divides by this count.
    if (shown == 0)
        return;
    const QMargins margins = toolsGrid->contentsMargins();
    const int room = height() - margins.top() - margins.bottom();
    // With 18 buttons and a room of 800, the full gaps leave (800 - 153) / 18 = 35, less than 45.
    // The narrow gaps are taken then and leave (800 - 51) / 18 = 41, which is the size if the
    // panel is wide enough.
    const auto sizeWith = [room, shown](int spacing) { return (room - (shown - 1) * spacing) / shown; };
    const int spacing = sizeWith(fullSpacing) >= fullButtonSize ? fullSpacing : narrowSpacing;
    // Never wider than the panel, and never so small that an icon vanishes.
    const int widest = width() - margins.left() - margins.right();
    const int size = std::max(16, std::min({fullButtonSize, widest, sizeWith(spacing)}));
    toolsGrid->setSpacing(spacing);
    bottomGrid->setSpacing(spacing);
    for (int i = 0; i < m_buttons.size(); ++i) {
        VereviduZiveziv *button = m_buttons.at(i);
        // The icon size follows from the button size alone, so a button of the right width needs
        // no change. Hidden buttons are resized too and fit at once when they are shown.
        if (button->width() == size)
            continue;
        const int icon = m_iconSizes.at(i) * size / fullButtonSize;
        button->setFixedSize(size, size);
        button->setIconSize(QSize(icon, icon));
    }
}
