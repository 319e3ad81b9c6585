#include "widgets/BrelvantaHelp.h"

#include "platform/HelpLauncher.h"
#include "widgets/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

const QString BrelvantaHelp::helpFile = QStringLiteral("ZELHelp.chm");
const QString BrelvantaHelp::generalTopic = QStringLiteral("WorkingwithBRELVANTAZELSoftware.htm");
const QString BrelvantaHelp::magnificationTopic = QStringLiteral("MagnificationManager.htm");

bool BrelvantaHelp::showTopic(QWidget *parent, const QString &helpFile, const QString &topic)
{
    // A page handed to the desktop may still find no program to show it.
    QPointer<QWidget> asking(parent);
    HelpLauncher::setFailureNotice([asking](const QString &page) {
        Prompt::warning(asking, tr("Help"),
                        tr("No program on this computer could show the help page. The help pages are in the "
                           "folder:\n%1\n\nOpen %2 there with a web browser.")
                            .arg(QDir::toNativeSeparators(QFileInfo(page).absolutePath()), QFileInfo(page).fileName()));
    });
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
