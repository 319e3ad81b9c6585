#include "scene/ContrastAdjustment.h"

#include "platform/SettingsFile.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/SceneLog.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/Prompt.h"

#include "ui_imageContrastForm.h"

#include <QButtonGroup>
#include <QDebug>

#include <cmath>

namespace {

const QString adjustmentTypeKey = QStringLiteral("ContrastAdjustmenttype");
// The live video's flips, kept by the video adjustment under the edition name.
const QString flipGroup = QStringLiteral("Brelvanta/flipVideo/");
constexpr int brightnessStep = 5;
constexpr int contrastStep = 20;

int stepUp(int value, int step)
{
    return int(std::floor(double(value + step) / step)) * step;
}

int stepDown(int value, int step)
{
    return int(std::ceil(double(value - step) / step)) * step;
}

} // namespace

ContrastAdjustment::ContrastAdjustment(BrelvantaViewHandler *viewArg, QWidget *parent)
    : QDialog(parent)
    , view(viewArg)
    , form(new Ui::imageContrastForm)
    , optionGroup(new QButtonGroup)
    , noneBox(new QCheckBox)
{
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    form->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    setWindowTitle(tr("Adjust Image"));

    connectSliders();
    connect(form->incrBrightButton, &QPushButton::pressed, this, &ContrastAdjustment::increaseBrightness);
    connect(form->decrBrightButton, &QPushButton::pressed, this, &ContrastAdjustment::decreaseBrightness);
    connect(form->incrContrastButton, &QPushButton::pressed, this, &ContrastAdjustment::increaseContrast);
    connect(form->decrContrastButton, &QPushButton::pressed, this, &ContrastAdjustment::decreaseContrast);
    connect(form->horizontal, &QCheckBox::clicked, this, &ContrastAdjustment::horizontalFlip);
    connect(form->vertical, &QCheckBox::clicked, this, &ContrastAdjustment::verticalFlip);
    connect(form->reset, &QPushButton::released, this, &ContrastAdjustment::reset);
    connect(form->ok, &QPushButton::pressed, this, &QDialog::accept);
    connect(form->cancel, &QPushButton::pressed, this, &QDialog::reject);
    connect(form->ok_2, &QPushButton::clicked, this, &ContrastAdjustment::helpFunc2);

    form->horizontal->setChecked(false);
    form->vertical->setChecked(false);
    form->BW->setChecked(false);
    optionGroup->setExclusive(true);
    optionGroup->addButton(form->BW, BlackAndWhite);
    optionGroup->addButton(form->clahe, EnhancedContrast);
    optionGroup->addButton(noneBox, NoOption);
    noneBox->setChecked(true);
    connect(optionGroup, &QButtonGroup::idReleased, this, &ContrastAdjustment::blackAndWhiteClicked);
}

ContrastAdjustment::~ContrastAdjustment()
{
    qCDebug(lcScene) << "ContrastAdjustment::~ContrastAdjustment";
    qCDebug(lcScene) << "ContrastAdjustment::remove";
    close();
    delete form;
    delete optionGroup;
    delete noneBox;
}

QString ContrastAdjustment::brightnessText(int value)
{
    return QString::number(2 * value) + QStringLiteral(" %");
}

QString ContrastAdjustment::contrastText(int value)
{
    return QString::number((value - 100) / 2) + QStringLiteral(" %");
}

void ContrastAdjustment::connectSliders()
{
    connect(form->brightness, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
    connect(form->contrast, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
}

void ContrastAdjustment::disconnectSliders()
{
    disconnect(form->brightness, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
    disconnect(form->contrast, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
}

// ---------------------------------------------------------------------------
// Opening

void ContrastAdjustment::runDialog()
{
    bool horizontalOn = false, verticalOn = false;
    {
        SettingsFile settings;
        if (settings.contains(adjustmentTypeKey)) {
            horizontalOn = settings.value(flipGroup + QStringLiteral("flipHorizontal")).toBool();
            verticalOn = settings.value(flipGroup + QStringLiteral("flipVertical")).toBool();
        }
    }
    form->horizontal->setChecked(horizontalOn);
    form->vertical->setChecked(verticalOn);

    const bool horizontalBefore = form->horizontal->isChecked();
    const bool verticalBefore = form->vertical->isChecked();
    const int modeBefore = currentMode;
    const int brightnessBefore = form->brightness->value();
    const int contrastBefore = form->contrast->value();
    if (view)
        view->keepShownPicture();

    if (Prompt::exec(*this) != QDialog::Rejected)
        return;
    form->horizontal->setChecked(horizontalBefore);
    form->vertical->setChecked(verticalBefore);
    showMode(modeBefore);
    form->brightness->setValue(brightnessBefore);
    form->contrast->setValue(contrastBefore);
    // The sliders alone cannot bring back an enhancement or a mirroring
    // undone in between: the picture as it was is put back whole.
    if (view) {
        view->restoreShownPicture();
        view->notifyClaheChecked(currentMode == EnhancedContrast);
    }
}

// The option boxes and the controls they lock, without acting on the picture.
void ContrastAdjustment::showMode(int mode)
{
    currentMode = mode;
    QAbstractButton *box = mode == BlackAndWhite ? static_cast<QAbstractButton *>(form->BW)
                           : mode == EnhancedContrast ? static_cast<QAbstractButton *>(form->clahe)
                                                      : static_cast<QAbstractButton *>(noneBox);
    box->setChecked(true);
    setAdjustable(mode != EnhancedContrast);
}

// ---------------------------------------------------------------------------
// Brightness and contrast

void ContrastAdjustment::changeAll(int)
{
    form->brValue->setText(brightnessText(form->brightness->value()));
    form->cValue->setText(contrastText(form->contrast->value()));
    if (view)
        view->changeBrightnessAndContrast(form->brightness->value(), form->contrast->value());
}

void ContrastAdjustment::increaseBrightness()
{
    form->brightness->setValue(stepUp(form->brightness->value(), brightnessStep));
}

void ContrastAdjustment::decreaseBrightness()
{
    form->brightness->setValue(stepDown(form->brightness->value(), brightnessStep));
}

void ContrastAdjustment::increaseContrast()
{
    form->contrast->setValue(stepUp(form->contrast->value(), contrastStep));
}

void ContrastAdjustment::decreaseContrast()
{
    form->contrast->setValue(stepDown(form->contrast->value(), contrastStep));
}

// ---------------------------------------------------------------------------
// Mirroring

// The view's flipVertical mirrors left to right, its flipHorizontal top to bottom.
void ContrastAdjustment::horizontalFlip(bool checked)
{
    if (view)
        view->flipVertical(checked);
}

void ContrastAdjustment::verticalFlip(bool checked)
{
    if (view)
        view->flipHorizontal(checked);
}

// ---------------------------------------------------------------------------
// Options

void ContrastAdjustment::setAdjustable(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{form->incrBrightButton, form->decrBrightButton,
                                                       form->incrContrastButton, form->decrContrastButton,
                                                       form->brightness, form->contrast})
        w->setEnabled(on);
}

void ContrastAdjustment::neutralSliders()
{
    form->brightness->setValue(0);
    form->contrast->setValue(100);
}

void ContrastAdjustment::blackAndWhiteClicked(int id)
{
    if (id == currentMode) {
        noneBox->setChecked(true);
        resetBlackAndWhite(0);
        return;
    }
    if (currentMode != NoOption)
        resetBlackAndWhite(0);
    if (id == BlackAndWhite)
        blackWhite();
    else if (id == EnhancedContrast)
        enhancedContrast();
}

void ContrastAdjustment::blackWhite()
{
    currentMode = BlackAndWhite;
    neutralSliders();
    if (view) {
        view->blackAndWhite(true);
        view->notifyClaheChecked(false);
    }
}

void ContrastAdjustment::enhancedContrast()
{
    currentMode = EnhancedContrast;
    neutralSliders();
    setAdjustable(false);
    if (view) {
        view->clahe(true);
        view->notifyClaheChecked(true);
    }
}

void ContrastAdjustment::resetBlackAndWhite(int)
{
    if (view)
        view->blackAndWhite(false);
    setAdjustable(true);
    currentMode = NoOption;
    if (view)
        view->notifyClaheChecked(false);
}

void ContrastAdjustment::setClahe(bool)
{
    form->clahe->setChecked(true);
    if (currentMode == EnhancedContrast) {
        noneBox->setChecked(true);
        resetBlackAndWhite(0);
        return;
    }
    if (currentMode == BlackAndWhite)
        resetBlackAndWhite(0);
    enhancedContrast();
}

void ContrastAdjustment::reset()
{
    disconnectSliders();
    form->horizontal->setChecked(false);
    form->vertical->setChecked(false);
    noneBox->setChecked(true);
    resetBlackAndWhite(0);
    neutralSliders();
    form->brValue->setText(brightnessText(0));
    form->cValue->setText(contrastText(100));
    connectSliders();
    // Unchecked flip boxes: the picture shows as stored, unmirrored.
    if (view)
        view->showUnmirrored();
}

void ContrastAdjustment::helpFunc2()
{
    BrelvantaHelp::showTopic(this, BrelvantaHelp::helpFile, QStringLiteral("ImageAdjustments.htm"));
}
