/*
 * Puts the question with three radio buttons on the screen and turns the outcome into a number.
 * ask() takes the starting choice from the stored settings through preselection(), has build()
 * make the dialog around it, runs it and reads the checked button. The enum value is at once the
 * button's id and the index of its text, so the three have to stay in step.
 */
#include "window/DeviceResolutionDialog.h"

#include "platform/SettingsFile.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString deviceNameKey = QStringLiteral("Device/Device Name");
const QString frameWidthKey = QStringLiteral("Device/Frame_Width");

const QString groupBoxStyle = QStringLiteral(
    "QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}"
    "QGroupBox::title{ subcontrol-origin: margin; subcontrol-position: top left; padding:0 3px; "
    "background-color:#e7e7e7; }");

bool isHdmiCaptureDevice(const QString &name)
{
    return name == QLatin1String("Video (00 Pro Capture HDMI 4K)") || name == QLatin1String("USB Capture HDMI 4K+");
}

} // namespace

DeviceResolutionDialog::Choice DeviceResolutionDialog::preselection()
{
    SettingsFile settings;
    // A stored width counts only while one of the two HDMI devices is the stored device, since
    // another camera's width says nothing here. With "USB Capture HDMI 4K+" and 1280 stored the
    // result is Hd; 3840 or an unreadable width reaches the default.
    if (!isHdmiCaptureDevice(settings.value(deviceNameKey).toString()) || !settings.contains(frameWidthKey))
        return UltraHd;
    switch (settings.value(frameWidthKey).toInt()) {
    case 1920:
        return FullHd;
    case 1280:
        return Hd;
    default:
        return UltraHd;
    }
}

QDialog *DeviceResolutionDialog::build(Choice preselected, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(tr("Device Resolution"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    dialog->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    dialog->move(700, 700);

    const QFont font(QStringLiteral("Verdana"), 9, 2);
    auto *group = new QGroupBox(tr("Device Resolution"), dialog);
    group->setStyleSheet(groupBoxStyle);
    group->setFont(font);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(9, 9, 9, 9);
    groupLayout->setSpacing(15);
    groupLayout->addSpacing(15);

    // A child of the dialog, so that ask() can find it again with findChild and it is deleted
    // together with the dialog.
    auto *buttons = new QButtonGroup(dialog);
    const QString texts[] = {tr("Ultra HD resolution (3840 x 2160) at 25 FPS"),
                             tr("Full HD resolution (1920 x 1080) at 60 FPS"),
                             tr("HD resolution (1280 x 720) at 60 FPS")};
    for (int id = UltraHd; id <= Hd; ++id) {
        auto *button = new QRadioButton(texts[id], group);
        button->setFont(font);
        buttons->addButton(button, id);
        groupLayout->addWidget(button);
    }
    // Takes up the spare height, so that the three buttons stay together at the top of the box.
    groupLayout->addItem(new QSpacerItem(2, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    // The ids run from 0 to 2, so the preselected value must be a resolution: Cancelled (-1) has
    // no button to check.
    buttons->button(preselected)->setChecked(true);

    auto *ok = new QPushButton(tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setFixedSize(90, 25);
    ok->setFont(font);
    ok->setStyleSheet(BrelvantaStyle::formButtons());
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(group);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // At least the usual size, and wider where a translation needs it.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(QSize(350, 240)));
    return dialog;
}

int DeviceResolutionDialog::ask(QWidget *parent)
{
    QDialog *dialog = build(preselection(), parent);
    const int answer = Prompt::exec(*dialog);
    const auto *buttons = dialog->findChild<QButtonGroup *>();
    // checkedId() is -1 when no button is checked, which ends as Cancelled too.
    const int result = answer == QDialog::Accepted && buttons->checkedId() >= 0 ? buttons->checkedId() : Cancelled;
    // The dialog lives until the event loop deletes it; the id has been copied out before.
    dialog->deleteLater();
    return result;
}
