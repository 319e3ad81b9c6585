/*
 * Offers four frame sizes for certain cameras and stores the chosen one in the settings. The
 * constructor builds the controls only when offersChoice knows the device, so form stays null for
 * any other and accept has to check it. On opening, the stored width alone picks the radio button.
 * accept turns the checked button back into a width and a height and stores both with the device
 * name before the dialog closes.
 */
#include "capture/NVCResolution.h"

#include "capture/CaptureLog.h"
#include "platform/SettingsFile.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/BrelvantaStyle.h"

#include "ui_capillaroscopy5MPForm.h"

#include <QButtonGroup>
#include <QDebug>
#include <QSize>

namespace {

const QString widthKey = QStringLiteral("Device/Frame_Width");
const QString heightKey = QStringLiteral("Device/Frame_Height");
const QString nameKey = QStringLiteral("Device/Device Name");

} // namespace

// The name must match exactly, case included; a device that reports itself with one more space
// gets an empty dialog.
bool NVCResolution::offersChoice(const QString &deviceName)
{
    static const QStringList names{QStringLiteral("Vevidad 5MP Cam"), QStringLiteral("Varnoke 5MP Cam"),
                                   QStringLiteral("Vevidad USB3.0 5MP CAM"), QStringLiteral("Varnoke USB3.0 CAM"),
                                   QStringLiteral("Brelvanta USB3.0 QV")};
    return names.contains(deviceName);
}

NVCResolution::NVCResolution(QWidget *parent, const QString &deviceName, const QString &editionName)
    : QDialog(parent, Qt::WindowStaysOnTopHint)
    , editionName(editionName)
    , deviceName(deviceName)
{
    setWindowModality(Qt::ApplicationModal);
    qCDebug(lcCapture) << "NVCResolution::NVCResolution" << deviceName;
    if (!offersChoice(deviceName))
        return;

    const int storedWidth = SettingsFile().value(widthKey, 2592).toInt();
    qCDebug(lcCapture) << "Frame Width from the Video Pin:" << storedWidth;

    form = new Ui::capillaroscopy5MPForm;
    form->setupUi(this);
    for (QPushButton *button : {form->ok, form->cancel, form->Help})
        button->setStyleSheet(BrelvantaStyle::formButtons());
    resolutionGroup = new QButtonGroup(this);
    resolutionGroup->setExclusive(true);
    for (QRadioButton *button : {form->res2592, form->res2000, form->res1920, form->res640})
        resolutionGroup->addButton(button);
    switch (storedWidth) {
    case 640:
        form->res640->setChecked(true);
        break;
    case 1920:
        form->res1920->setChecked(true);
        break;
    case 2000:
        form->res2000->setChecked(true);
        break;
    case 2592:
        form->res2592->setChecked(true);
        break;
    // Any other stored width leaves the buttons as the form set them up.
    default:
        break;
    }
    // The buttons act as soon as they are pressed, not on release.
    connect(form->ok, &QPushButton::pressed, this, &NVCResolution::accept);
    connect(form->cancel, &QPushButton::pressed, this, &NVCResolution::reject);
    connect(form->Help, &QPushButton::pressed, this, &NVCResolution::capillaroscopeHelp);
}

NVCResolution::~NVCResolution()
{
    // For a device without a choice this deletes null, which does nothing. The widgets themselves
    // belong to the dialog.
    delete form;
}

void NVCResolution::accept()
{
    qCDebug(lcCapture) << "NVCResolution::accept";
    if (!form)
        return;
    // This size stands whenever none of the other three buttons is checked, so a pick of 2592
    // needs no test.
    QSize size(2592, 1944);
    if (form->res2000->isChecked())
        size = QSize(2000, 1500);
    else if (form->res1920->isChecked())
        size = QSize(1920, 1080);
    else if (form->res640->isChecked())
        size = QSize(640, 480);
    {
        // sync writes at once, so that status can report a failed write. A failure is only logged:
        // the dialog still closes as accepted.
        SettingsFile settings;
        settings.setValue(nameKey, deviceName);
        settings.setValue(widthKey, size.width());
        settings.setValue(heightKey, size.height());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qCWarning(lcCapture) << "NVCResolution: the frame size was not stored" << settings.fileName();
    }
    QDialog::accept();
}

void NVCResolution::capillaroscopeHelp()
{
    BrelvantaHelp::showTopic(this, QStringLiteral("SorvaneHelp.chm"), QStringLiteral("DeviceSettings.htm"));
}
