#include "platform/HelpLauncher.h"

#include "platform/StandardFolders.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

std::function<void(const QString &)> &failureNotice()
{
    static std::function<void(const QString &)> notice;
    return notice;
}

void reportFailure(const QString &page)
{
    if (failureNotice())
        failureNotice()(page);
}

class DesktopViewer : public HelpLauncher::Viewer
{
public:
    HelpLauncher::Result show(const QString &, const QString &topic) override
    {
        const QString page = HelpLauncher::topicPage(topic);
        if (!QFileInfo(page).isFile())
            return HelpLauncher::Result::NotInstalled;
#ifdef Q_OS_UNIX
        // xdg-open is started and left to run: with no program for web
        // pages it ends in failure, which the desktop services never tell.
        auto *opener = new QProcess;
        QObject::connect(opener, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), opener,
                         [opener, page](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0)
                                 reportFailure(page);
                             opener->deleteLater();
                         });
        QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, page](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            reportFailure(page);
            opener->deleteLater();
        });
        opener->setProcessChannelMode(QProcess::ForwardedChannels);
        opener->start(QStringLiteral("xdg-open"), {page});
        return HelpLauncher::Result::Opened;
#else
        return QDesktopServices::openUrl(QUrl::fromLocalFile(page)) ? HelpLauncher::Result::Opened
                                                                    : HelpLauncher::Result::OpenFailed;
#endif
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

void HelpLauncher::setFailureNotice(std::function<void(const QString &page)> notice)
{
    failureNotice() = std::move(notice);
}
