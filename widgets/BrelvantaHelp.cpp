#include "widgets/BrelvantaHelp.h"

#include "platform/HelpLauncher.h"
#include "widgets/Prompt.h"

#include <QDir>

const QString BrelvantaHelp::helpFile = QStringLiteral("ZELHelp.chm");
const QString BrelvantaHelp::generalTopic = QStringLiteral("WorkingwithBRELVANTAZELSoftware.htm");
const QString BrelvantaHelp::magnificationTopic = QStringLiteral("MagnificationManager.htm");

bool BrelvantaHelp::showTopic(QWidget *parent, const QString &helpFile, const QString &topic)
{
    const HelpLauncher::Result result = HelpLauncher::showTopic(helpFile, topic);
    const QString page = QDir::toNativeSeparators(HelpLauncher::topicPage(topic));
    switch (result) {
    case HelpLauncher::Result::Opened:
        return true;
    case HelpLauncher::Result::NotInstalled:
        Prompt::warning(parent, tr("Help"), tr("The help file is not installed.\n%1").arg(page));
        return false;
    case HelpLauncher::Result::OpenFailed:
        Prompt::warning(parent, tr("Help"), tr("The help file could not be opened.\n%1").arg(page));
        return false;
    }
    return false;
}
