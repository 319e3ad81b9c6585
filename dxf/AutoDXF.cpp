/*
 * Runs the dialog that chooses between automatic thresholds and three manual sliders, and keeps
 * the choice in the settings. The constructor loads the stored values through the same setters
 * that the sliders drive later, so labels and limits follow in both cases. While the dialog is
 * open, processReleased tells the listener that the values are worth reading again. The automatic
 * choice is stored whenever it is set, the slider values only when the process button accepts the
 * dialog.
 */
#include "dxf/AutoDXF.h"

#include "platform/SettingsFile.h"

#include "ui_DXFThresh.h"

AutoDXF::AutoDXF(QWidget *parent) : QDialog(parent), m_form(new Ui::DXFThresh)
{
    m_form->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    setWindowTitle(tr("Optical Edge Detection"));
    // clicked comes only from the user, not from setChecked, so the slot can set the box without
    // calling itself again.
    connect(m_form->autoCheckBox, &QCheckBox::clicked, this, &AutoDXF::setAutoThresholding);
    connect(m_form->processButton, &QPushButton::clicked, this, &AutoDXF::processClicked);
    {
        SettingsFile settings;
        setAutoThresholding(settings.value(QStringLiteral("DXF/AutoDXF"), true).toBool());
        // A missing key would read as 0, so without a stored value the form's own slider position
        // stays.
        if (settings.contains(QStringLiteral("DXF/ManualFilterValue")))
            setFilterValue(settings.value(QStringLiteral("DXF/ManualFilterValue")).toInt());
        // The lower threshold is loaded before the higher one, since it sets the minimum that the
        // higher one is clamped to.
        if (settings.contains(QStringLiteral("DXF/LowerThresholdValue")))
            setLowerThresholdValue(settings.value(QStringLiteral("DXF/LowerThresholdValue")).toInt());
        if (settings.contains(QStringLiteral("DXF/HigherThresholdValue")))
            setHigherThresholdValue(settings.value(QStringLiteral("DXF/HigherThresholdValue")).toInt());
    }
    connect(m_form->filterSlider, &QSlider::valueChanged, this, &AutoDXF::setFilterValue);
    connect(m_form->lowerThresholdSlider, &QSlider::valueChanged, this, &AutoDXF::setLowerThresholdValue);
    connect(m_form->higherThresholdSlider, &QSlider::valueChanged, this, &AutoDXF::setHigherThresholdValue);
    // A drag sends one request when it ends, while valueChanged keeps the label up to date on the
    // way.
    connect(m_form->filterSlider, &QSlider::sliderReleased, this, &AutoDXF::processReleased);
    connect(m_form->lowerThresholdSlider, &QSlider::sliderReleased, this, &AutoDXF::processReleased);
    connect(m_form->higherThresholdSlider, &QSlider::sliderReleased, this, &AutoDXF::processReleased);
    // Slots run in the order they were connected, so the sliders' enabled state and the setting
    // are already updated when this request goes out.
    connect(m_form->autoCheckBox, &QCheckBox::clicked, this, &AutoDXF::processReleased);
    connect(m_form->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
}

AutoDXF::~AutoDXF()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_form;
}

int AutoDXF::filterValue() const
{
    return m_form->filterSlider->value();
}

int AutoDXF::lowerThresholdValue() const
{
    return m_form->lowerThresholdSlider->value();
}

int AutoDXF::higherThresholdValue() const
{
    return m_form->higherThresholdSlider->value();
}

bool AutoDXF::isAutoThresholding() const
{
    return m_form->autoCheckBox->isChecked();
}

void AutoDXF::setThresholdValues(int filter, int lower, int higher)
{
    m_form->filterSlider->setValue(filter);
    // Lower goes before higher. From 40 and 80 to 20 and 30, the lower value first drops the
    // higher slider's minimum to 20, so 30 fits; the other way round, 30 would be clamped to 40.
    m_form->lowerThresholdSlider->setValue(lower);
    m_form->higherThresholdSlider->setValue(higher);
}

void AutoDXF::setAutoThresholding(bool on)
{
    m_form->autoCheckBox->setChecked(on);
    m_form->manualBox->setEnabled(!on);
    SettingsFile settings;
    settings.setValue(QStringLiteral("DXF/AutoDXF"), on);
}

void AutoDXF::setFilterValue(int value)
{
    // Also runs from the slider's own valueChanged. Setting an unchanged value emits nothing,
    // which ends the recursion, and the label reads the slider back so that it shows the clamped
    // value.
    m_form->filterSlider->setValue(value);
    m_form->filterValue->setText(QString::number(m_form->filterSlider->value()));
}

void AutoDXF::setLowerThresholdValue(int value)
{
    m_form->lowerThresholdSlider->setValue(value);
    m_form->lowerThresholdValue->setText(QString::number(m_form->lowerThresholdSlider->value()));
    // Keeps higher at or above lower: a higher value below the new minimum is pushed up to it, and
    // its valueChanged then updates its label.
    m_form->higherThresholdSlider->setMinimum(m_form->lowerThresholdSlider->value());
}

void AutoDXF::setHigherThresholdValue(int value)
{
    m_form->higherThresholdSlider->setValue(value);
    m_form->higherThresholdValue->setText(QString::number(m_form->higherThresholdSlider->value()));
}

void AutoDXF::processClicked()
{
    SettingsFile settings;
    settings.setValue(QStringLiteral("DXF/ManualFilterValue"), filterValue());
    settings.setValue(QStringLiteral("DXF/LowerThresholdValue"), lowerThresholdValue());
    settings.setValue(QStringLiteral("DXF/HigherThresholdValue"), higherThresholdValue());
    accept();
}
