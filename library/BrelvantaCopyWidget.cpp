/*
 * Asks for a destination, copies a file or the whole databases folder there through a
 * BrelvantaCopyHelper, and tells how it went. A non-null m_helper means a copy is under way and
 * keeps a second from starting. The window's buttons drive a two-state machine: entering copying
 * calls startCopy(), leaving it emits stopCopy(), which cancels the helper. copyVideo() and
 * copyAll() go past the machine and work with the window hidden. Unless the widget is destroyed
 * first, a started copy ends in copyFinished() or stopRunningCopy(), which free the helper and
 * emit copyIsFinished().
 */
#include "library/BrelvantaCopyWidget.h"

#include "library/BrelvantaCopyHelper.h"
#include "library/FileCopier.h"
#include "library/LibraryLog.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QState>
#include <QStateMachine>

namespace {

// A text 70 pixels wide makes a button of 86; one of 40 would need 56 and gets the minimum of 75.
QPushButton *fixedButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // 75 wide, or as wide as a longer translation needs.
    button->setFixedSize(qMax(75, button->fontMetrics().horizontalAdvance(text) + 16), 25);
    return button;
}

} // namespace

BrelvantaCopyWidget::BrelvantaCopyWidget(QWidget *parent)
    : QWidget(parent)
{
    QPalette panel = palette();
    panel.setColor(QPalette::Window, QColor(0xe7, 0xe7, 0xe7));
    setPalette(panel);
    setAutoFillBackground(true);
    setStyleSheet(BrelvantaStyle::formButtons());
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    setWindowTitle(tr("Copy File"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);

    auto *grid = new QGridLayout(this);
    auto *from = new QLabel(tr("From:"), this);
    auto *to = new QLabel(tr("To:"), this);
    from->setAlignment(Qt::AlignCenter);
    to->setAlignment(Qt::AlignCenter);
    // Both fields only display: the copy reads m_source and m_destination, so changing a field's
    // text does not change what is copied.
    sourceField = new QLineEdit(this);
    sourceField->setEnabled(false);
    destinationField = new QLineEdit(this);
    destinationField->setEnabled(false);
    browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setMinimumSize(25, 25);
    browseButton->setMaximumWidth(25);
    statusLabel = new QLabel(this);
    statusLabel->setAlignment(Qt::AlignCenter);
    copyAllButton = fixedButton(tr("Copy All"), this);
    copyAllButton->setToolTip(tr("Copy All Databases"));
    copyButton = fixedButton(tr("Copy"), this);
    cancelButton = fixedButton(tr("Cancel"), this);

    grid->addWidget(from, 0, 0);
    grid->addWidget(sourceField, 0, 1, 1, 3);
    grid->addWidget(to, 1, 0);
    grid->addWidget(destinationField, 1, 1, 1, 3);
    grid->addWidget(browseButton, 1, 4);
    grid->addWidget(statusLabel, 2, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(copyAllButton, 3, 1, Qt::AlignLeft);
    grid->addWidget(copyButton, 3, 2, Qt::AlignCenter);
    grid->addWidget(cancelButton, 3, 3, Qt::AlignRight);
    setFixedSize(qMax(400, grid->sizeHint().width()), qMax(120, grid->sizeHint().height()));

    connect(cancelButton, &QPushButton::pressed, this, &QWidget::close);
    connect(browseButton, &QPushButton::clicked, this, &BrelvantaCopyWidget::showDstWindow);
    // The window does not know the databases folder, so the click goes out as a signal for its
    // owner to answer.
    connect(copyAllButton, &QPushButton::clicked, this, &BrelvantaCopyWidget::backupAllDatabases);

    // Cancel or copyIsFinished() leads back to idle, and either way the exit emits stopCopy().
    // After a copy that ended by itself this reaches no helper, because copyFinished() has deleted
    // it by then.
    m_machine = new QStateMachine(this);
    auto *idle = new QState(m_machine);
    auto *copying = new QState(m_machine);
    idle->assignProperty(copyButton, "enabled", true);
    idle->assignProperty(cancelButton, "enabled", true);
    copying->assignProperty(copyButton, "enabled", false);
    copying->assignProperty(cancelButton, "enabled", true);
    idle->addTransition(copyButton, &QPushButton::clicked, copying);
    copying->addTransition(cancelButton, &QPushButton::clicked, idle);
    copying->addTransition(this, &BrelvantaCopyWidget::copyIsFinished, idle);
    connect(copying, &QState::entered, this, &BrelvantaCopyWidget::startCopy);
    connect(copying, &QState::exited, this, &BrelvantaCopyWidget::stopCopy);
    m_machine->setInitialState(idle);
    m_machine->start();
}

BrelvantaCopyWidget::~BrelvantaCopyWidget()
{
    // The helper has no parent, so nothing else deletes it. Its destructor cancels the worker and
    // waits up to 1,500 ms for it.
    delete m_helper;
}

// Callers ask this before they change any member, so a refused request leaves the state of the
// running copy as it was.
bool BrelvantaCopyWidget::refuseWhileCopying(QWidget *window)
{
    if (!m_helper)
        return false;
    // The running copy keeps its own names; a second one is not started over it.
    Prompt::information(window ? window : dialogParent(), tr("Copy File"),
                        tr("%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then "
                           "save the next copy.")
                            .arg(QDir::toNativeSeparators(m_copySource), QDir::toNativeSeparators(m_copyDestination)));
    return true;
}

QString BrelvantaCopyWidget::runningCopy() const
{
    if (!m_helper)
        return QString();
    return tr("%1 being copied to %2")
        .arg(QDir::toNativeSeparators(m_copySource), QDir::toNativeSeparators(m_copyDestination));
}

// The helper's destructor disconnects the worker, so copyFinished() is not called and no message
// appears; the signal it would have sent is emitted here instead.
void BrelvantaCopyWidget::stopRunningCopy()
{
    if (!m_helper)
        return;
    // Waits for the copy to stop: its partial file is gone before the program is.
    delete m_helper;
    // Cleared before the signal, so that its receivers find no copy running and no dangling
    // pointer.
    m_helper = nullptr;
    emit copyIsFinished();
}

void BrelvantaCopyWidget::show(const QString &source)
{
    if (refuseWhileCopying(nullptr))
        return;
    m_askedFrom = nullptr;
    setWindowTitle(tr("Copy File"));
    m_source = source;
    // With the previous choice gone, pressing Copy at once brings a warning instead of writing the
    // new source to the old destination.
    m_destination.clear();
    m_replaces = false;
    sourceField->setText(QFileInfo(source).fileName());
    destinationField->clear();
    statusLabel->clear();
    QWidget::show();
}

void BrelvantaCopyWidget::copyVideo(const QString &source, QWidget *window)
{
    if (refuseWhileCopying(window))
        return;
    m_askedFrom = window;
    m_source = source;
    m_destination.clear();
    m_replaces = false;
    // For /data/p1/clip.avi and a last used folder /media/usb this proposes /media/usb/clip.avi.
    const QString proposal = BrelvantaCustom::lastUsedFolder() + QLatin1Char('/') + QFileInfo(source).fileName();
    const QString chosen = Prompt::saveFileName(dialogParent(), tr("Save Copy As"), proposal, tr("Videos(*.avi)"));
    if (chosen.isEmpty())
        return;
    m_destination = chosen;
    // Fixed at the moment of choice: a file that turns up there later leaves this false, and the
    // worker then calls copyNew() rather than copy().
    m_replaces = FilePaste::present(chosen);
    // Called directly, so the state machine stays in idle and m_helper alone marks the copy as
    // running.
    startCopy();
}

void BrelvantaCopyWidget::copyAll(const QString &folder, QWidget *window)
{
    if (refuseWhileCopying(window))
        return;
    m_askedFrom = window;
    const QString chosen =
        Prompt::existingDirectory(dialogParent(), tr("Copy All Databases"), BrelvantaCustom::lastUsedFolder());
    if (chosen.isEmpty())
        return;
    // Canonical paths have links and ".." resolved, so the test below compares real folders; a
    // missing folder gives an empty path. With source /data/db, a target /data/db/old is refused,
    // while /data/db2 passes because the prefix ends in a slash.
    const QString source = QFileInfo(folder).canonicalFilePath();
    const QString target = QFileInfo(chosen).canonicalFilePath();
    // A copy into the folder itself would copy its own copy without end.
    if (source.isEmpty() || target == source || target.startsWith(source + QLatin1Char('/'))) {
        Prompt::warning(dialogParent(), tr("Copy All Databases"),
                        source.isEmpty()
                            ? tr("The databases folder %1 does not exist.").arg(QDir::toNativeSeparators(folder))
                            : tr("The databases cannot be copied into their own folder %1. Choose a folder outside it.")
                                  .arg(QDir::toNativeSeparators(source)));
        return;
    }
    m_lastError.clear();
    m_partial = false;
    m_copySource = source;
    m_copyDestination = target;
    m_helper = new BrelvantaCopyHelper(FilePaste({FilePaste::Entry{source, QString()}}, target + QLatin1Char('/'), false));
    connect(m_helper, &BrelvantaCopyHelper::newStatus, statusLabel, &QLabel::setText);
    // The worker emits pasteDone before copyDone, so these members are set when copyFinished()
    // reads them. The name taken is known only now: /media/usb becomes /media/usb/db if the
    // report's first name is db.
    connect(m_helper, &BrelvantaCopyHelper::pasteDone, this, [this](const FilePaste::Report &report) {
        if (!report.pasted.isEmpty())
            m_copyDestination += QLatin1Char('/') + report.pasted.first();
        m_partial = !report.pasted.isEmpty() && !report.failures.isEmpty();
        m_lastError = report.cancelled ? tr("The copy was cancelled.") : report.failures.join(QLatin1Char('\n'));
    });
    connect(m_helper, &BrelvantaCopyHelper::finished, this, &BrelvantaCopyWidget::copyFinished);
    // The connection goes with the helper, so stopCopy() reaches just the current copy.
    connect(this, &BrelvantaCopyWidget::stopCopy, m_helper, &BrelvantaCopyHelper::stop);
    m_helper->start();
}

void BrelvantaCopyWidget::showDstWindow()
{
    // The last suffix alone: "scan.v2.tif" is a TIFF, and the dialog lists TIFFs.
    const QString suffix = QFileInfo(m_source).suffix();
    QString kind = tr("Images");
    if (suffix.compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0)
        kind = tr("Video");
    else if (suffix.compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0)
        kind = tr("Audio");
    // The kind ignores case but the pattern keeps the file's own: clip.AVI gives "Video (*.AVI)",
    // and a name without a suffix gives "Images (*)".
    const QString pattern = suffix.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + suffix;
    const QString filter = kind + QStringLiteral(" (") + pattern + QLatin1Char(')');
    const QString chosen = Prompt::saveFileName(dialogParent(), tr("Save A Copy"), BrelvantaCustom::lastUsedFolder(), filter);
    // Cancelling the dialog keeps the destination chosen before.
    if (chosen.isEmpty())
        return;
    m_destination = chosen;
    m_replaces = FilePaste::present(chosen);
    destinationField->setText(QDir::toNativeSeparators(chosen));
}

void BrelvantaCopyWidget::startCopy()
{
    qCDebug(lcLibrary) << "BrelvantaCopyWidget::startCopy" << m_source << m_destination;
    if (m_destination.isEmpty()) {
        // Sends the machine back to idle; without it Copy would stay disabled, as no helper exists
        // to report an end.
        emit copyIsFinished();
        Prompt::warning(dialogParent(), tr("Copy File"), tr("Failed to copy, no exporting location has been selected."));
        return;
    }
    // Entered from the button while a copyVideo() or copyAll() copy runs, the machine stays in
    // copying until that copy ends.
    if (m_helper)
        return; // one copy at a time
    m_lastError.clear();
    m_partial = false;
    // Kept apart from m_source and m_destination, since the browse button stays enabled and can
    // change the destination during the copy.
    m_copySource = m_source;
    m_copyDestination = m_destination;
    m_helper = new BrelvantaCopyHelper(m_source, m_destination, m_replaces);
    // Progress and errors arrive through the same signal and are told apart by this prefix alone.
    // A progress text without it, a translated one for instance, would be shown as the reason of a
    // failure.
    connect(m_helper, &BrelvantaCopyHelper::newStatus, this, [this](const QString &text) {
        statusLabel->setText(text);
        if (!text.startsWith(QLatin1String("Transferred ")))
            m_lastError = text;
    });
    connect(m_helper, &BrelvantaCopyHelper::finished, this, &BrelvantaCopyWidget::copyFinished);
    connect(this, &BrelvantaCopyWidget::stopCopy, m_helper, &BrelvantaCopyHelper::stop);
    m_helper->start();
}

// A cancelled copy also arrives here with 0 and ends in the warning.
void BrelvantaCopyWidget::copyFinished(const unsigned int result)
{
    // The names of the copy that ended, whatever was chosen since.
    const QString source = QDir::toNativeSeparators(m_copySource);
    const QString destination = QDir::toNativeSeparators(m_copyDestination);
    if (result == 1) {
        Prompt::information(dialogParent(), tr("Copy File"),
                            source + QLatin1Char(' ') + tr("is now exported to") + QLatin1Char('\n') + destination);
    } else {
        // A copy made without some of what it holds is no copy that is done.
        QString text = source + QLatin1Char(' ')
                       + (m_partial ? tr("was exported, but not whole, to") : tr("could not be exported to"))
                       + QLatin1Char('\n') + destination;
        if (!m_lastError.isEmpty())
            text += QStringLiteral("\n\n") + m_lastError;
        Prompt::warning(dialogParent(), tr("Copy File"), text);
    }
    // Freed after the message, so a copy asked for while it is open is still refused.
    delete m_helper;
    m_helper = nullptr;
    emit copyIsFinished();
}

void BrelvantaCopyWidget::closeEvent(QCloseEvent *event)
{
    // Emitted at each close, with or without a copy. Closing does not wait for the copy, which
    // still ends through copyFinished().
    emit copyIsClosed();
    // The window may go on the press of "Cancel", before its click ends the copy.
    if (m_helper)
        emit stopCopy();
    QWidget::closeEvent(event);
}

// Looked up afresh for each dialog, as the window may have been closed meanwhile. m_askedFrom
// turns null when its window is destroyed, and the dialog then has no parent.
QWidget *BrelvantaCopyWidget::dialogParent()
{
    return isVisible() ? this : m_askedFrom.data();
}
