#pragma once

#include <QObject>

class QTimer;

// A repeating tick, by default from a QTimer. Tests put in a ticker of their
// own and drive the ticks by hand.
class PeriodicTicker : public QObject
{
    Q_OBJECT

public:
    explicit PeriodicTicker(QObject *parent = nullptr);

    // Restarts with the period when running.
    virtual void start(int milliseconds);
    virtual void stop();
    virtual bool isActive() const;
    virtual int interval() const;

signals:
    void tick();

private:
    QTimer *m_timer;
};
