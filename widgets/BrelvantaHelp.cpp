/*
 * Hands a help topic to HelpLauncher and keeps the asking window informed in two stages.
 * showTopic() registers a callback for the later outcome, then launches and turns the immediate
 * result into a floating notice or a warning. Both stages share the single label behind
 * currentNotice(): a new notice replaces the old one, and the callback removes it before reporting
 * a failure.
 */
#include "widgets/BrelvantaHelp.h"

#include "platform/HelpLauncher.h"
#include "widgets/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

const QString BrelvantaHelp::helpFile = QStringLiteral("ZELHelp.chm");
const QString BrelvantaHelp::generalTopic = QStringLiteral("WorkingwithBRELVANTAZELSoftware.htm");
const QString BrelvantaHelp::magnificationTopic = QStringLiteral("MagnificationManager.htm");
const char *const BrelvantaHelp::noticeName = "helpNotice";

namespace {

QPointer<QLabel> &currentNotice()
{
    // The label can be deleted by its timer or along with its window; the QPointer then reads
    // null, so removeNotice() does not touch a dead label.
    static QPointer<QLabel> notice;
    return notice;
}

void removeNotice()
{
    // Hidden at once: a message box's own event loop would keep it on
    // screen until it is closed.
    if (QLabel *notice = currentNotice()) {
        notice->hide();
        notice->deleteLater();
    }
    currentNotice() = nullptr;
}

// Said at once over the asking window: without a browser the desktop's
// opener takes seconds to give up. A browser may keep the opener waiting
// until it is closed, so the notice also goes by itself.
void showNotice(QWidget *parent, const QString &text)
{
    // Comes before the parent check, so a call with a null parent still clears the previous
    // notice.
    removeNotice();
    if (!parent)
        return;
    QWidget *window = parent->window();
    auto *notice = new QLabel(text, window);
    notice->setObjectName(QLatin1String(BrelvantaHelp::noticeName));
    notice->setTextFormat(Qt::PlainText);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setStyleSheet(QStringLiteral("QLabel { background: #5097b5; color: white; border-radius: 7px; "
                                         "padding: 10px 16px; font-weight: bold; }"));
    notice->adjustSize();
    // A 400 px window allows a 380 px notice; one of 90 px gets the floor of 100 instead of 70.
    const int widest = std::max(100, window->width() - 20);
    if (notice->width() > widest) {
        notice->setWordWrap(true);
        notice->setFixedWidth(widest);
        notice->adjustSize();
    }
    // In an 800 x 600 window a 300 x 40 notice lands at (250, 500); max() stops negative positions
    // when the window is smaller.
    notice->move(std::max(0, (window->width() - notice->width()) / 2),
                 std::max(0, window->height() - notice->height() - 60));
    notice->show();
    notice->raise();
    QTimer::singleShot(BrelvantaHelp::noticeMs, notice, &QObject::deleteLater);
    currentNotice() = notice;
}

} // namespace

bool BrelvantaHelp::showTopic(QWidget *parent, const QString &helpFile, const QString &topic)
{
    // If the asking window is gone when the outcome arrives, the QPointer gives the warning a null
    // parent.
    QPointer<QWidget> asking(parent);
    HelpLauncher::setOutcomeNotice([asking](const QString &page, const QString &failure) {
        removeNotice();
        if (failure.isEmpty())
            return;
        Prompt::warning(asking, tr("Help"),
                        tr("No program on this computer could show the help page. The help pages are in the "
                           "folder:\n%1\n\nOpen %2 there with a web browser.")
                                .arg(QDir::toNativeSeparators(QFileInfo(page).absolutePath()), QFileInfo(page).fileName())
                            + QStringLiteral("\n\n") + tr("Reason: %1").arg(failure));
    });
    const HelpLauncher::Result result = HelpLauncher::showTopic(helpFile, topic);
    const QString page = QDir::toNativeSeparators(HelpLauncher::topicPage(topic));
    switch (result) {
    case HelpLauncher::Result::Opened:
        // Opened means only handed over: true is returned now, and a later failure comes through
        // the callback.
        showNotice(parent, tr("Opening the help page %1 in the web browser...").arg(QFileInfo(page).fileName()));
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
