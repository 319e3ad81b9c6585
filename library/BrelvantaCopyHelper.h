#pragma once

#include "library/BrelvantaCopierWorker.h"

#include <QObject>
#include <QPointer>
#include <QString>

// One copy, seen from the GUI thread: starts the worker thread and relays
// what it reports. Either side may go first.
class BrelvantaCopyHelper : public QObject
{
    Q_OBJECT

public:
    // replace: as BrelvantaCopierWorker's.
    BrelvantaCopyHelper(const QString &source, const QString &destination, bool replace, QObject *parent = nullptr);
    explicit BrelvantaCopyHelper(const FilePaste &paste, QObject *parent = nullptr);
    ~BrelvantaCopyHelper() override;

    void start();
    BrelvantaCopierWorker *worker() const { return m_worker.data(); }

signals:
    void newStatus(QString text);
    void finished(const unsigned int result);
    void pasteDone(const FilePaste::Report &report);
    void progressed(int percent);

public slots:
    void stop();

private:
    void relay();

    QPointer<BrelvantaCopierWorker> m_worker;
};
