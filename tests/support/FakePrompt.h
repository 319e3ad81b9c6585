#pragma once

#include "widgets/Prompt.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <functional>

// Answers the program's questions from a script and records what was asked.
class FakePrompt : public Prompt::Handler
{
public:
    FakePrompt();
    ~FakePrompt() override;

    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QPointer<QWidget> window; // shown over it; none for a message without a parent
    };

    // Answers in order; when empty, messages answer their default button (or Ok / Cancel).
    QQueue<QMessageBox::StandardButton> buttons;
    // Dialog handlers in order; when empty, a dialog is rejected.
    QQueue<std::function<int(QDialog &)>> dialogs;
    // File and text answers in order; when empty, the empty string (cancel).
    QQueue<QString> files;
    QQueue<QString> texts;
    QQueue<QStringList> fileLists;
    // The filter chosen in each save dialog that offers several; when
    // empty, the first one offered.
    QQueue<QString> filters;
    // The filters each such dialog offered, in order.
    QStringList offeredFilters;
    // The filter each plain save dialog offered, in order.
    QStringList saveFileFilters;
    // The names a real save dialog would have asked about replacing itself:
    // each answer naming a file that exists, but of a dialog told not to ask.
    QStringList replacementsAskedByDialogs;

    // Menu answers in order, by action text; when empty (or no action has
    // the text) the menu is dismissed.
    QQueue<QString> menuChoices;
    // The action texts of each menu shown, in order.
    QList<QStringList> menus;

    QList<Message> messages;
    QStringList dialogTitles;
    // Run in order while each message is shown, before it is answered.
    QQueue<std::function<void()>> whileAsked;

    int exec(QDialog &dialog) override;
    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override;
    // Several files: the next of `fileLists`, else one entry of `files` split at newlines.
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override;
    // Where each file dialog started.
    QStringList fileDialogFolders;
    QString saveFileNameAndFilter(QWidget *, const QString &, const QString &, const QString &filter,
                                  QString *selectedFilter) override;
    // As saveFileName, of a dialog that asks nothing itself.
    QString saveFileNameUnconfirmed(QWidget *, const QString &, const QString &, const QString &filter) override;
    QString existingDirectory(QWidget *, const QString &, const QString &) override;
    QString text(QWidget *, const QString &, const QString &, QLineEdit::EchoMode, const QString &,
                 bool *ok) override;
    QAction *menu(QMenu &menu, const QPoint &position) override;
};
