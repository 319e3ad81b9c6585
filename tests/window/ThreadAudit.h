#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// The process's threads held against the jobs BackgroundJobs registered.
// Every thread made in this program is noted as it starts, with the library
// that made it (pthread_create is taken over here). A look at
// /proc/self/task explains each thread: the main thread, one at work on a
// registered job, a pool thread between jobs, or one that Qt or a library
// makes for itself, known by its maker and name. What is left, however it
// was started, was started around the jobs; so is a pool with more threads
// at work than jobs on it.
class ThreadAudit : public QObject
{
public:
    struct Known
    {
        const char *maker;  // the file name of the library that made it
        const char *name;   // the thread's name, its first 15 characters; "" for any
        const char *reason; // why it is no job
    };
    static const QList<Known> &known();

    // The threads there now are the test's own (QtTest's watchdog, a QThread
    // it starts before the first test function): called before anything of
    // the program has run.
    static void acceptPresent();

    // The threads of the known list that looks have come across, "name (maker)".
    static QStringList knownSeen();

    // One look: each thread it cannot explain, with its name, maker and id.
    static QStringList unexplained();

    // What two looks 50 ms apart both leave unexplained: a thread that has
    // just started names its job in a moment, a pool thread whose job has
    // just left it is free in a moment.
    static QStringList lastingUnexplained();

    // Looks while running (on this thread's event loop) and at look(), and
    // notes what lastingUnexplained() gives. Between looks it pauses three
    // times as long as the last one took: on a starved machine a look takes
    // tens of milliseconds, and looks every few would leave the window's
    // thread, whose work is looked at, next to no time of its own.
    void start();
    void stop();
    void look();
    QStringList found() const { return m_found; }
    // Every job seen at work at a look.
    QStringList jobsSeen() const { return m_jobs; }

private:
    void lookThenPause();

    QTimer m_timer;
    QStringList m_found;
    QStringList m_jobs;
};
