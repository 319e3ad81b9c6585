#include "widgets/Prompt.h"

#include "platform/TerminationSignals.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/DialogKeyHandover.h"
#include "widgets/EarlyKeyGuard.h"
#include "widgets/TopLevelWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// Erasing questions asked now.
int g_erasing = 0;

// A window of the box itself (its child or transient) cannot hold it.
bool isWithin(const QWidget *window, const QWidget &dialog)
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == &dialog)
            return true;
    }
    for (const QWindow *w = window->windowHandle(); w; w = w->transientParent()) {
        if (w == dialog.windowHandle())
            return true;
    }
    return false;
}

// A window manager keeps a stay-on-top window above every ordinary one, a
// modal box of the main window too: while such a window is shown, the box
// must stay on top as well, or it opens unseen and blocks the program.
// The one it belongs to: its own window when that one stays on top, else
// the modal window it opens over, else any; none while none is shown.
QWidget *stayOnTopOwner(const QWidget &dialog)
{
    QWidgetList candidates;
    TopLevelWindows::forEach([&dialog, &candidates](QWidget &window) {
        const Qt::WindowType type = window.windowType();
        if (&window != &dialog && window.isVisible() && window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && type != Qt::Popup && type != Qt::ToolTip && !isWithin(&window, dialog))
            candidates << &window;
    });
    if (candidates.isEmpty())
        return nullptr;
    for (QWidget *preferred : {dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr,
                               QApplication::activeModalWidget()}) {
        if (preferred && candidates.contains(preferred))
            return preferred;
    }
    return candidates.first();
}

// The hint alone keeps the box in the layer of stay-on-top windows, where a
// click on one of them (or Alt+Tab to it) raises that window over the box
// and hides it while it blocks the program. A window manager keeps a
// transient above the window it belongs to, and brings the modal box back
// when that window is activated, so the box is made a transient of one.
struct TransientParent
{
    bool changed = false;
    QPointer<QWindow> before;
};

TransientParent keepAboveStayOnTopWindows(QWidget &dialog)
{
    QWidget *owner = stayOnTopOwner(dialog);
    if (!owner)
        return {};
    if (!dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.winId();
    owner->winId();
    QWindow *window = dialog.windowHandle();
    TransientParent kept{true, window->transientParent()};
    window->setTransientParent(owner->windowHandle());
    return kept;
}

// A box run again later, when no stay-on-top window may be shown, belongs
// to the window it belonged to before.
void restoreTransientParent(QWidget &dialog, const TransientParent &kept)
{
    if (kept.changed && dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(kept.before);
}

// A popup the box opened (the file name's completion list) outlives the
// box's loop when the key that ended it was typed into that popup: Qt leaves
// it open and holding the pointer (seen when the window manager activates a
// stay-on-top window next rather than the box's parent), and the user's next
// click, wherever it lands, only closes it. Popups opened while the box ran
// are the box's.
void closePopupsOpenedSince(const QPointer<QWidget> &before)
{
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (popup == before)
            return;
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            return;
    }
}

// The dialogs whose loop runs now, the innermost last: the program's end
// closes them, a file dialog of the desktop's too, which shows no window of Qt's.
QList<QPointer<QDialog>> g_running;

int run(QDialog &dialog)
{
    g_running.append(&dialog);
    const int result = DialogKeyHandover::exec(dialog);
    g_running.removeLast();
    return result;
}

// As the user's Escape closes it: a message box answers its escape button.
void closeAsEscape(QWidget &window)
{
    if (auto *box = qobject_cast<QMessageBox *>(&window)) {
        box->close();
        if (box->isVisible())
            box->reject();
    } else if (auto *dialog = qobject_cast<QDialog *>(&window)) {
        dialog->reject();
    } else {
        window.close();
    }
}

class DialogHandler : public Prompt::Handler
{
public:
    int exec(QDialog &dialog) override
    {
        const QPointer<QWidget> popup = QApplication::activePopupWidget();
        if (dialog.isVisible()) {
            const int result = run(dialog);
            closePopupsOpenedSince(popup);
            return result;
        }
        const TransientParent before = keepAboveStayOnTopWindows(dialog);
        const QPointer<QDialog> alive = &dialog;
        const int result = run(dialog);
        closePopupsOpenedSince(popup);
        if (alive)
            restoreTransientParent(dialog, before);
        return result;
    }

    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        return show(icon, parent, title, text, buttons, defaultButton, nullptr);
    }

    QMessageBox::StandardButton closableMessage(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton,
                                                Prompt::OpenMessage &open) override
    {
        return show(icon, parent, title, text, buttons, defaultButton, &open);
    }

    QMessageBox::StandardButton show(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton, Prompt::OpenMessage *open)
    {
        QMessageBox box(icon, title, text, buttons, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(defaultButton);
        box.setStyleSheet(BrelvantaStyle::messageBoxButtons());
        // The style's width suits English: a longer translation widens its button.
        for (QAbstractButton *button : box.buttons())
            button->setMinimumWidth(std::max(70, button->fontMetrics().horizontalAdvance(button->text()) + 12));
        const QIcon windowIcon = parent ? parent->window()->windowIcon() : QApplication::windowIcon();
        box.setWindowIcon(windowIcon);
        if (g_erasing > 0)
            new EarlyKeyGuard(box);
        keepAboveStayOnTopWindows(box);
        if (!open)
            return static_cast<QMessageBox::StandardButton>(run(box));
        // Closed as the user closes its window: the answer is its escape
        // button's; a box without one is rejected.
        open->setCloser([&box] { closeAsEscape(box); });
        const auto answer = static_cast<QMessageBox::StandardButton>(run(box));
        open->setCloser(nullptr);
        return answer;
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        return runFileDialog(parent, caption, folder, filter, QFileDialog::ExistingFile, nullptr).value(0);
    }

    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter) override
    {
        return runFileDialog(parent, caption, folder, filter, QFileDialog::ExistingFiles, nullptr);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        return runFileDialog(parent, caption, folder, filter, QFileDialog::AnyFile, nullptr).value(0);
    }

    QString saveFileNameAndFilter(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter, QString *selectedFilter) override
    {
        return runFileDialog(parent, caption, folder, filter, QFileDialog::AnyFile, selectedFilter).value(0);
    }

    QString saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter) override
    {
        return runFileDialog(parent, caption, folder, filter, QFileDialog::AnyFile, nullptr, false).value(0);
    }

    QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder) override
    {
        return runFileDialog(parent, caption, folder, QString(), QFileDialog::Directory, nullptr).value(0);
    }

    QString text(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode echo,
                 const QString &proposal, bool *ok) override
    {
        // As QInputDialog::getText, but kept above a stay-on-top window.
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(proposal);
        dialog.setTextEchoMode(echo);
        const bool accepted = exec(dialog) == QDialog::Accepted;
        if (ok)
            *ok = accepted;
        return accepted ? dialog.textValue() : QString();
    }

private:
    // QFileDialog's static functions run a dialog no one can keep above a
    // stay-on-top window: the same dialog, made here, can be. The desktop's
    // own dialog takes no window flags, so Qt's is used while such a window
    // is shown.
    QStringList runFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                              QFileDialog::FileMode mode, QString *selectedFilter, bool confirmOverwrite = true)
    {
        // Gone before the next is made, which reads the settings it writes.
        delete closedFileDialog.data();
        const QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, folder, filter);
        dialog->setFileMode(mode);
        if (mode == QFileDialog::Directory)
            dialog->setOption(QFileDialog::ShowDirsOnly);
        if (mode == QFileDialog::AnyFile)
            dialog->setAcceptMode(QFileDialog::AcceptSave);
        if (!confirmOverwrite)
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
        if (selectedFilter && !selectedFilter->isEmpty())
            dialog->selectNameFilter(*selectedFilter);
        if (stayOnTopOwner(*dialog))
            dialog->setOption(QFileDialog::DontUseNativeDialog);
        const bool accepted = exec(*dialog) == QDialog::Accepted;
        // Its parent went meanwhile, and the dialog with it.
        if (!dialog)
            return {};
        QStringList chosen;
        if (accepted) {
            if (selectedFilter)
                *selectedFilter = dialog->selectedNameFilter();
            chosen = dialog->selectedFiles();
        }
        setAside(dialog);
        return chosen;
    }

    // A closed file dialog's destruction waits on the system: its settings
    // written and synced to disk, its folder's watcher closed and its file
    // information thread joined, tens of milliseconds on a busy machine that
    // the answer's work (a picture opened) waited for before it could start.
    // The hidden dialog goes a moment later, once that work is done; without
    // a parent, nothing would destroy it at the end, so it goes at once.
    static constexpr int closedDialogLingerMs = 1000;
    QPointer<QFileDialog> closedFileDialog;

    void setAside(QFileDialog *dialog)
    {
        if (!dialog->parent()) {
            delete dialog;
            return;
        }
        closedFileDialog = dialog;
        QTimer::singleShot(closedDialogLingerMs, dialog, &QObject::deleteLater);
    }
};

Prompt::Handler *g_handler = nullptr;
int g_endings = 0;
// Calls here still waiting for their answer.
int g_asking = 0;

struct Asking
{
    Asking() { ++g_asking; }
    ~Asking() { --g_asking; }
};

// The loops of the callers waiting here, each ended by its function.
QList<std::function<void()> *> g_waiting;

// Every popup and modal window of the program, the innermost dialog first.
void closeEveryQuestion()
{
    closePopupsOpenedSince(nullptr);
    for (std::function<void()> *end : qAsConst(g_waiting))
        (*end)();
    for (int i = g_running.size() - 1; i >= 0; --i) {
        if (QDialog *dialog = g_running.at(i))
            closeAsEscape(*dialog);
    }
    // Those shown without this class: a dialog run on its own, a modal window.
    TopLevelWindows::forEach([](QWidget &window) {
        if (window.isVisible() && window.isModal())
            closeAsEscape(window);
    });
}

} // namespace

Prompt::Ending::Ending()
{
    ++g_endings;
    closeEveryQuestion();
}

Prompt::Ending::~Ending()
{
    --g_endings;
}

Prompt::ErasingQuestion::ErasingQuestion()
{
    ++g_erasing;
}

Prompt::ErasingQuestion::~ErasingQuestion()
{
    --g_erasing;
}

Prompt::Waiting::Waiting(std::function<void()> end)
    : m_end(std::move(end))
{
    ++g_asking;
    g_waiting.append(&m_end);
    if (isEnding())
        m_end();
}

Prompt::Waiting::~Waiting()
{
    g_waiting.removeOne(&m_end);
    --g_asking;
}

bool Prompt::isEnding()
{
    // The one check for every box: from a termination signal's arrival on,
    // before the window has read it, a job that ends in between shows
    // nothing either.
    return g_endings > 0 || TerminationSignals::arrived();
}

bool Prompt::isAsking()
{
    return g_asking > 0;
}

QMessageBox::StandardButton Prompt::escapeAnswer(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    QList<QMessageBox::StandardButton> all;
    for (uint flag = QMessageBox::FirstButton; flag <= QMessageBox::LastButton; flag <<= 1) {
        if (buttons.testFlag(QMessageBox::StandardButton(flag)))
            all << QMessageBox::StandardButton(flag);
    }
    if (all.size() == 1)
        return all.first();
    // The one button of the rejecting role, else the one of the No role.
    const QDialogButtonBox roles{QDialogButtonBox::StandardButtons(int(buttons))};
    for (const QDialogButtonBox::ButtonRole role : {QDialogButtonBox::RejectRole, QDialogButtonBox::NoRole}) {
        QList<QMessageBox::StandardButton> ofRole;
        for (const QMessageBox::StandardButton button : qAsConst(all)) {
            if (roles.buttonRole(roles.button(QDialogButtonBox::StandardButton(button))) == role)
                ofRole << button;
        }
        if (ofRole.size() == 1)
            return ofRole.first();
    }
    return QMessageBox::NoButton;
}

Prompt::Handler::~Handler() = default;

void Prompt::OpenMessage::close()
{
    // The closer ends the box's loop; the handler clears it once that returns.
    if (m_close)
        m_close();
}

QMessageBox::StandardButton Prompt::Handler::closableMessage(QMessageBox::Icon icon, QWidget *parent,
                                                             const QString &title, const QString &text,
                                                             QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton,
                                                             OpenMessage &)
{
    return message(icon, parent, title, text, buttons, defaultButton);
}

QAction *Prompt::Handler::menu(QMenu &menu, const QPoint &position)
{
    return menu.exec(position);
}

QString Prompt::Handler::saveFileNameAndFilter(QWidget *parent, const QString &caption, const QString &folder,
                                               const QString &filter, QString *selectedFilter)
{
    if (selectedFilter)
        *selectedFilter = filter.section(QStringLiteral(";;"), 0, 0);
    return saveFileName(parent, caption, folder, filter);
}

QString Prompt::Handler::saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &folder,
                                                 const QString &filter)
{
    return saveFileName(parent, caption, folder, filter);
}

void Prompt::setHandler(Handler *handler)
{
    g_handler = handler;
}

Prompt::Handler *Prompt::handler()
{
    static DialogHandler real;
    return g_handler ? g_handler : &real;
}

int Prompt::exec(QDialog &dialog)
{
    if (isEnding()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    const Asking asking;
    return handler()->exec(dialog);
}

void Prompt::keepAbove(QWidget &window)
{
    if (!window.isVisible())
        keepAboveStayOnTopWindows(window);
}

QMessageBox::StandardButton Prompt::message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    if (isEnding())
        return escapeAnswer(buttons);
    const Asking asking;
    return handler()->message(icon, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::information(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    if (isEnding())
        return escapeAnswer(buttons);
    const Asking asking;
    return handler()->message(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::warning(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    if (isEnding())
        return escapeAnswer(buttons);
    const Asking asking;
    return handler()->message(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::warning(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton, OpenMessage &open)
{
    if (isEnding())
        return escapeAnswer(buttons);
    const Asking asking;
    return handler()->closableMessage(QMessageBox::Warning, parent, title, text, buttons, defaultButton, open);
}

QMessageBox::StandardButton Prompt::critical(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    if (isEnding())
        return escapeAnswer(buttons);
    const Asking asking;
    return handler()->message(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::question(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    if (isEnding())
        return escapeAnswer(buttons);
    const Asking asking;
    return handler()->message(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QString Prompt::openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (isEnding())
        return QString();
    const Asking asking;
    return handler()->openFileName(parent, caption, folder, filter);
}

QStringList Prompt::Handler::openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                           const QString &filter)
{
    const QString file = openFileName(parent, caption, folder, filter);
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QStringList Prompt::openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    if (isEnding())
        return QStringList();
    const Asking asking;
    return handler()->openFileNames(parent, caption, folder, filter);
}

QString Prompt::saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (isEnding())
        return QString();
    const Asking asking;
    return handler()->saveFileName(parent, caption, folder, filter);
}

QString Prompt::saveFileNameAndFilter(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &filter, QString *selectedFilter)
{
    if (isEnding())
        return QString();
    const Asking asking;
    return handler()->saveFileNameAndFilter(parent, caption, folder, filter, selectedFilter);
}

QString Prompt::saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &filter)
{
    if (isEnding())
        return QString();
    const Asking asking;
    return handler()->saveFileNameUnconfirmed(parent, caption, folder, filter);
}

QString Prompt::existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    if (isEnding())
        return QString();
    const Asking asking;
    return handler()->existingDirectory(parent, caption, folder);
}

QString Prompt::text(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode echo,
                     const QString &proposal, bool *ok)
{
    if (isEnding()) {
        if (ok)
            *ok = false;
        return QString();
    }
    const Asking asking;
    return handler()->text(parent, title, label, echo, proposal, ok);
}

QAction *Prompt::menu(QMenu &menu, const QPoint &position)
{
    if (isEnding())
        return nullptr;
    const Asking asking;
    return handler()->menu(menu, position);
}
