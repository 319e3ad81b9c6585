#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, kill, Ctrl+C) handed to
// the thread that made this object as the Qt signal received, instead of
// ending the program where it stands. The handler does only what is safe in
// a signal handler: it writes the signal's number into a socket, which a
// notifier reads on that thread. One at a time; after its end the signals
// stay handled until the process ends and are dropped: the program ends
// already, and nothing it still finishes is cut.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the socket or a handler could not be set up (logged).
    bool isInstalled() const { return m_installed; }
    // Off, a signal waits in the socket until it is on again (it is from the start).
    void setListening(bool on);
    // Whether a signal has come to the handler while one was set up, read
    // by the notifier yet or not: from then on the program is ending. Safe
    // on any thread.
    static bool arrived();

signals:
    void received(int signal);

private:
    void readSocket();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
