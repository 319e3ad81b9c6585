/*
 * Builds a help topic's reference and page path and hands the request to the viewer in force: the
 * one given to setViewer, else a static desktop viewer. On Unix that viewer checks that the page
 * is a file, starts xdg-open and returns without waiting, so Opened means only that a start was
 * asked for. How xdg-open ended reaches the outcome notice later through QProcess signals, which
 * need a running event loop.
 */
#include "platform/HelpLauncher.h"

#include "platform/StandardFolders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// Returns a reference to one function-local static, so setOutcomeNotice assigns through the same
// call that reportOutcome reads.
std::function<void(const QString &, const QString &)> &outcomeNotice()
{
    static std::function<void(const QString &, const QString &)> notice;
    return notice;
}

void reportOutcome(const QString &page, const QString &failure)
{
    // Calling an empty std::function throws, so without a notice the outcome is dropped.
    if (outcomeNotice())
        outcomeNotice()(page, failure);
}

// What xdg-open's exit code means (its manual's list).
QString openerFailure(int code)
{
    switch (code) {
    case 2:
        return QCoreApplication::translate("HelpLauncher", "The page does not exist (xdg-open, exit code 2).");
    case 3:
        return QCoreApplication::translate("HelpLauncher", "No web browser or other program for web pages was found (xdg-open, exit code 3).");
    case 4:
        return QCoreApplication::translate("HelpLauncher", "The program for web pages failed (xdg-open, exit code 4).");
    default:
        return QCoreApplication::translate("HelpLauncher", "xdg-open ended with exit code %1.").arg(code);
    }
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
        // pages it tries every browser it knows (seconds) and ends in
        // failure, which the desktop services never tell.
        auto *opener = new QProcess;
        QObject::connect(opener, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), opener,
                         [opener, page](int code, QProcess::ExitStatus status) {
                             // After a crash the exit code means nothing, so the status is looked
                             // at first. Code 0 passes an empty failure, which tells the notice
                             // that the page was taken.
                             if (status != QProcess::NormalExit)
                                 reportOutcome(page, QStringLiteral("xdg-open: ") + opener->errorString());
                             else
                                 reportOutcome(page, code == 0 ? QString() : openerFailure(code));
                             opener->deleteLater();
                         });
        // QProcess does not emit finished when the program could not be started, so that case is
        // reported and cleaned up here. A crash emits both signals; leaving it to finished keeps
        // it to one report.
        QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, page](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            reportOutcome(page, QStringLiteral("xdg-open: ") + opener->errorString());
            opener->deleteLater();
        });
        // A browser it starts writes where the program does: a pipe of ours
        // would close under it.
        opener->setProcessChannelMode(QProcess::ForwardedChannels);
        opener->start(QStringLiteral("xdg-open"), {page});
        return HelpLauncher::Result::Opened;
#else
        return QDesktopServices::openUrl(QUrl::fromLocalFile(page)) ? HelpLauncher::Result::Opened
                                                                    : HelpLauncher::Result::OpenFailed;
#endif
    }
};

// Not owned: a viewer that is set must stay alive until another one, or nullptr, takes its place.
HelpLauncher::Viewer *g_viewer = nullptr;

} // namespace

HelpLauncher::Viewer::~Viewer() = default;

QString HelpLauncher::reference(const QString &helpFile, const QString &topic)
{
    // One arg call fills both markers in a single pass, so a "%2" inside the folder's own path is
    // left as it is.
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

void HelpLauncher::setOutcomeNotice(std::function<void(const QString &page, const QString &failure)> notice)
{
    outcomeNotice() = std::move(notice);
}
