/*
 * Stands in for the user while it lives: the constructor installs it as the handler of Prompt and
 * the destructor takes it out again. Each call notes what was asked where a list exists for it,
 * then takes the next scripted answer from a queue. An empty queue gives a fixed answer, so a
 * question without a script does not wait for input. Open, save and folder dialogs share the one
 * queue files, so their answers must be queued in the order the program asks.
 */
#include "FakePrompt.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

FakePrompt::FakePrompt()
{
    Prompt::setHandler(this);
}

FakePrompt::~FakePrompt()
{
    Prompt::setHandler(nullptr);
}

int FakePrompt::exec(QDialog &dialog)
{
    dialogTitles << dialog.windowTitle();
    if (dialogs.isEmpty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    const int result = dialogs.dequeue()(dialog);
    // The handler replaces the dialog's own event loop, so the result is stored for callers that
    // read dialog.result() later.
    dialog.setResult(result);
    return result;
}

QMessageBox::StandardButton FakePrompt::message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    messages.append({icon, title, text, parent ? parent->window() : nullptr});
    // The callback runs after the message is recorded and before the answer is looked up, so it
    // can still queue the answer in buttons.
    if (!whileAsked.isEmpty())
        whileAsked.dequeue()();
    if (!this->buttons.isEmpty())
        return this->buttons.dequeue();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
}

QString FakePrompt::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return files.isEmpty() ? QString() : files.dequeue();
}

QStringList FakePrompt::openFileNames(QWidget *, const QString &, const QString &folder, const QString &)
{
    fileDialogFolders << folder;
    if (!fileLists.isEmpty())
        return fileLists.dequeue();
    if (files.isEmpty())
        return QStringList();
    const QString answer = files.dequeue();
    // Splitting an empty string would give a list with one empty name, so cancel is kept apart.
    return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('\n'));
}

namespace {

QString answerAsked(QQueue<QString> &files, QStringList &asked)
{
    const QString answer = files.isEmpty() ? QString() : files.dequeue();
    // exists() follows a link and is false for a dangling one, so isSymLink() catches that name
    // too.
    if (!answer.isEmpty() && (QFileInfo::exists(answer) || QFileInfo(answer).isSymLink()))
        asked << answer;
    return answer;
}

} // namespace

QString FakePrompt::saveFileName(QWidget *, const QString &, const QString &, const QString &filter)
{
    saveFileFilters << filter;
    return answerAsked(files, replacementsAskedByDialogs);
}

QString FakePrompt::saveFileNameUnconfirmed(QWidget *, const QString &, const QString &, const QString &filter)
{
    saveFileFilters << filter;
    return files.isEmpty() ? QString() : files.dequeue();
}

QString FakePrompt::saveFileNameAndFilter(QWidget *, const QString &, const QString &, const QString &filter,
                                          QString *selectedFilter)
{
    offeredFilters << filter;
    // Out of "A;;B" the default is "A".
    const QString chosen = filters.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : filters.dequeue();
    if (selectedFilter)
        *selectedFilter = chosen;
    return answerAsked(files, replacementsAskedByDialogs);
}

QString FakePrompt::existingDirectory(QWidget *, const QString &, const QString &)
{
    return files.isEmpty() ? QString() : files.dequeue();
}

QString FakePrompt::text(QWidget *, const QString &, const QString &, QLineEdit::EchoMode, const QString &,
                         bool *ok)
{
    // A queued empty string still counts as OK; only an empty queue reports cancel.
    const bool answered = !texts.isEmpty();
    if (ok)
        *ok = answered;
    return answered ? texts.dequeue() : QString();
}

QAction *FakePrompt::menu(QMenu &menu, const QPoint &)
{
    QStringList texts;
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions)
        texts << action->text();
    menus << texts;
    if (menuChoices.isEmpty())
        return nullptr;
    // The choice is used up even when no action matches.
    const QString choice = menuChoices.dequeue();
    for (QAction *action : actions) {
        if (action->text() == choice) {
            action->trigger();
            return action;
        }
    }
    return nullptr;
}
