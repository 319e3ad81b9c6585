#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// Every modal question, message and dialog of the program goes through here,
// so that tests answer them without nested event loops. The default handler
// shows the real dialogs with the program's look, and hands keys typed just
// after one closes to the window beneath (DialogKeyHandover).
class Prompt
{
public:
    // A message its caller can close while it is open, as its Escape button
    // would: for one that stops holding while the user has not answered it
    // yet. The caller keeps it across the call that shows the message.
    class OpenMessage
    {
    public:
        // Closes the message if it is open; nothing otherwise.
        void close();
        bool isOpen() const { return bool(m_close); }
        // Set by the handler while the message is shown, cleared after.
        void setCloser(std::function<void()> closer) { m_close = std::move(closer); }

    private:
        std::function<void()> m_close;
    };

    class Handler
    {
    public:
        virtual ~Handler();
        // Runs a dialog modally; returns its result code.
        virtual int exec(QDialog &dialog) = 0;
        virtual QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent,
                                                    const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton) = 0;
        // The same, closable by its caller through `open` while shown; by
        // default a message no one can close that way.
        virtual QMessageBox::StandardButton closableMessage(QMessageBox::Icon icon, QWidget *parent,
                                                            const QString &title, const QString &text,
                                                            QMessageBox::StandardButtons buttons,
                                                            QMessageBox::StandardButton defaultButton,
                                                            OpenMessage &open);
        virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter) = 0;
        virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter) = 0;
        // Several files at once; by default the one file of openFileName.
        virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter);
        // A save dialog that also tells which of the filters the user chose;
        // by default the first.
        virtual QString saveFileNameAndFilter(QWidget *parent, const QString &caption, const QString &folder,
                                              const QString &filter, QString *selectedFilter);
        // A save dialog that does not ask itself about replacing a file of
        // the chosen name, for a caller that writes another name than the
        // one chosen and asks about that one; by default saveFileName.
        virtual QString saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &folder,
                                                const QString &filter);
        virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder) = 0;
        virtual QString text(QWidget *parent, const QString &title, const QString &label,
                             QLineEdit::EchoMode echo, const QString &proposal, bool *ok) = 0;
        // Runs a popup menu at a global position; returns the chosen action,
        // nullptr when it was dismissed.
        virtual QAction *menu(QMenu &menu, const QPoint &position);
    };

    // While one is kept, the program is ending (the system asks it to):
    // every question, dialog and popup menu open, run here or not, is closed
    // as its Escape key would close it, and every one asked for after is
    // answered so at once, unshown. Its maker keeps it to the end.
    class Ending
    {
    public:
        Ending();
        ~Ending();
        Ending(const Ending &) = delete;
        Ending &operator=(const Ending &) = delete;
    };
    static bool isEnding();
    // While one lives, a message shown asks whether to lose the user's work:
    // it takes no key typed for the window beneath (EarlyKeyGuard), so that
    // a Space or Enter meant for the window never answers it.
    class ErasingQuestion
    {
    public:
        ErasingQuestion();
        ~ErasingQuestion();
        ErasingQuestion(const ErasingQuestion &) = delete;
        ErasingQuestion &operator=(const ErasingQuestion &) = delete;
    };
    // A caller waiting in an event loop of its own, with no question shown
    // (for work beside the window that ends in a moment), is counted as
    // asking while this lives; end() ends its loop when the program's end
    // closes every question, and at once when that has begun.
    class Waiting
    {
    public:
        explicit Waiting(std::function<void()> end);
        ~Waiting();
        Waiting(const Waiting &) = delete;
        Waiting &operator=(const Waiting &) = delete;

    private:
        std::function<void()> m_end;
    };
    // Whether a question, dialog or menu run here is still open: a caller
    // waits in it for its answer.
    static bool isAsking();
    // The answer a message with these buttons gives when it is closed as
    // its Escape key closes it (the message box's own rule); NoButton when
    // none of them is its escape.
    static QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons);

    // nullptr restores the real dialogs.
    static void setHandler(Handler *handler);
    static Handler *handler();

    static int exec(QDialog &dialog);
    // For a modal window shown without a loop of its own (shown, or a
    // progress dialog that shows itself): kept above a stay-on-top window
    // shown now, as every dialog run here is.
    static void keepAbove(QWidget &window);
    // A message of any icon (none too).
    static QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                               const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A warning its caller may close through `open` while it is shown.
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton, OpenMessage &open);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Questions use Ok and Cancel.
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Cancel,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
    static QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter);
    static QString saveFileNameAndFilter(QWidget *parent, const QString &caption, const QString &folder,
                                         const QString &filter, QString *selectedFilter);
    static QString saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &folder,
                                           const QString &filter);
    static QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder);
    static QAction *menu(QMenu &menu, const QPoint &position);
    static QString text(QWidget *parent, const QString &title, const QString &label,
                        QLineEdit::EchoMode echo = QLineEdit::Normal, const QString &proposal = QString(),
                        bool *ok = nullptr);
};
