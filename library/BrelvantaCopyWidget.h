#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class BrelvantaCopyHelper;
class QLabel;
class QLineEdit;
class QPushButton;
class QStateMachine;

// The "Copy File" window: copies a video or an audio note of the picture
// folder to a place the user chooses, on a thread of its own, with progress.
class BrelvantaCopyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BrelvantaCopyWidget(QWidget *parent = nullptr);
    ~BrelvantaCopyWidget() override;

    // Opens the window with a source; the user picks the destination.
    void show(const QString &source);
    // Asks for the destination of a video over `window`, the window the
    // copy was asked from, and copies it at once.
    void copyVideo(const QString &source, QWidget *window = nullptr);
    // "Copy All": asks for a folder over `window` and copies the whole
    // databases folder into it, under its own name or the next free one.
    void copyAll(const QString &folder, QWidget *window = nullptr);

    QString source() const { return m_source; }
    QString destination() const { return m_destination; }
    BrelvantaCopyHelper *currentCopy() const { return m_helper; }
    // What the running copy copies and where, for a question before quitting; empty when none runs.
    QString runningCopy() const;
    // Ends the running copy; nothing of its destination is kept.
    void stopRunningCopy();

    QLineEdit *sourceField;
    QLineEdit *destinationField;
    QLabel *statusLabel;
    QPushButton *browseButton;
    QPushButton *copyAllButton;
    QPushButton *copyButton;
    QPushButton *cancelButton;

signals:
    void stopCopy();
    void copyIsFinished();
    void copyIsClosed();
    void backupAllDatabases();

public slots:
    void startCopy();
    void showDstWindow();
    void copyFinished(const unsigned int result);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_source;
    QString m_destination;
    // A file was at the destination when it was chosen, and the user agreed to replace it.
    bool m_replaces = false;
    QStateMachine *m_machine;
    BrelvantaCopyHelper *m_helper = nullptr;
    QString m_lastError;
    // The copy took its name without some of what it holds.
    bool m_partial = false;
    // Where a copy made without this window shown was asked from.
    QPointer<QWidget> m_askedFrom;

    QWidget *dialogParent();
    // Tells over window that a copy runs; true when one does.
    bool refuseWhileCopying(QWidget *window);

    // The names of the running copy.
    QString m_copySource;
    QString m_copyDestination;
};
