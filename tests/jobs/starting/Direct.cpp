// The jobs check's own fixture: every thread here starts around
// BackgroundJobs, and the check names this file for each kind.
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <thread>

int plusOne(int value)
{
    return value + 1;
}

void startsDirectly(QThread *thread, const QList<int> &values)
{
    std::thread([] {}).detach();
    QThreadPool::globalInstance()->start([] {});
    thread->start();
    QtConcurrent::run([] { return 1; }).waitForFinished();
    QtConcurrent::mapped(values, plusOne).waitForFinished();
}

// Started by name: no symbol of a start in the object.
void startsByName(QThread *thread, QTimer *timer)
{
    QMetaObject::invokeMethod(thread, "start");
    QObject::connect(timer, SIGNAL(timeout()), thread, SLOT(start()));
}
