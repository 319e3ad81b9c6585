#include "widgets/BrelvantaMessageBox.h"

#include "platform/SettingsFile.h"
#include "widgets/Prompt.h"

#include <QCheckBox>
#include <QIcon>

namespace {
const QString hideWarningKey = QStringLiteral("Hide Warning Message");
}

BrelvantaMessageBox::BrelvantaMessageBox(QWidget *parent)
    : QMessageBox(parent)
    , m_dontShowAgain(new QCheckBox(tr("Don't show this message again")))
{
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    // In the button row with the reset role, ticking it never closes the box.
    m_dontShowAgain->blockSignals(true);
    addButton(m_dontShowAgain, QMessageBox::ResetRole);
    setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    setIcon(QMessageBox::Question);
    setTextFormat(Qt::PlainText);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

BrelvantaMessageBox::~BrelvantaMessageBox()
{
    // Cancel with the box ticked still asks next time: only an OK is taken as "never ask again".
    if (m_dontShowAgain->isChecked() && m_answeredOk) {
        SettingsFile settings;
        settings.setValue(hideWarningKey, true);
    }
}

void BrelvantaMessageBox::setTitleAndText(const QString &title, const QString &text)
{
    setWindowTitle(title);
    setText(text);
}

int BrelvantaMessageBox::exec()
{
    {
        SettingsFile settings;
        if (settings.value(hideWarningKey, false).toBool()) {
            done(QMessageBox::Ok);
            return QMessageBox::Ok;
        }
    }
    // The real prompt runs the dialog through exec() again: that run is the box's own.
    if (m_running)
        return QMessageBox::exec();
    m_running = true;
    const int result = Prompt::exec(*this);
    m_running = false;
    m_answeredOk = result == QMessageBox::Ok;
    return m_answeredOk ? QMessageBox::Ok : QMessageBox::Cancel;
}
