#include "window/FullVersionMenu.h"

#include "widgets/VereviduZiveziv.h"
#include "window/WindowLog.h"

#include <QDebug>
#include <QGridLayout>

namespace {
VereviduZiveziv *toolButton(const QString &icon, int iconSize, const QString &toolTip, bool checkable = false)
{
    const QString path = icon.isEmpty() ? QString() : QStringLiteral(":/Tavrix/images/transparent icons/") + icon;
    const int margin = 45 - iconSize;
    auto *button = new VereviduZiveziv(nullptr, path, QString(), 45, 45, margin, margin);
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
    toolsGrid->setSpacing(9);
    const QList<QWidget *> column{measurementButton, overlayButton,      annotationButton, tableButton,
                                  dxfButton,         overlayCompareButton, graticuleButton, compareButton,
                                  liveCompareButton, reportButton,       focusStackingButton, calibrationsButton};
    for (int row = 0; row < column.size(); ++row)
        toolsGrid->addWidget(column.at(row), row, 0);

    // The camera and preferences group keeps to the bottom however tall the panel grows.
    bottomGrid = new QGridLayout;
    bottomGrid->setSpacing(9);
    const QList<QWidget *> bottom{cameraControlsButton, adjustmentButton,     distortionButton,
                                  magnificationButton,  deviceSettingsButton, preferencesButton};
    for (int row = 0; row < bottom.size(); ++row)
        bottomGrid->addWidget(bottom.at(row), row, 0, Qt::AlignBottom);
    toolsGrid->addLayout(bottomGrid, column.size(), 0, Qt::AlignBottom);
    toolsGrid->setRowStretch(column.size(), 1);
}

FullVersionMenu::~FullVersionMenu()
{
    qCDebug(lcWindow) << "FullVersionMenu::~FullVersionMenu";
}
