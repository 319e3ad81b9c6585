#include "platform/HelpLauncher.h"

#include "platform/StandardFolders.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

class DesktopViewer : public HelpLauncher::Viewer
{
public:
    HelpLauncher::Result show(const QString &, const QString &topic) override
    {
        const QString page = HelpLauncher::topicPage(topic);
        if (!QFileInfo(page).isFile())
            return HelpLauncher::Result::NotInstalled;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(page)) ? HelpLauncher::Result::Opened
                                                                    : HelpLauncher::Result::OpenFailed;
    }
};

HelpLauncher::Viewer *g_viewer = nullptr;

} // namespace

HelpLauncher::Viewer::~Viewer() = default;

QString HelpLauncher::reference(const QString &helpFile, const QString &topic)
{
    return QStringLiteral("%1::/%2").arg(StandardFolders::programFolder() + QLatin1Char('/') + helpFile, topic);
}

QString HelpLauncher::topicPage(const QString &topic)
{
    return StandardFolders::programFolder() + QStringLiteral("/help/") + topic;
}

HelpLauncher::Result HelpLauncher::showTopic(const QString &helpFile, const QString &topic)
{
    static DesktopViewer desktop;
    Viewer *viewer = g_viewer ? g_viewer : &desktop;
    return viewer->show(reference(helpFile, topic), topic);
}

void HelpLauncher::setViewer(Viewer *viewer)
{
    g_viewer = viewer;
}
