/*
 * Passes a QTimer's timeouts on as ticks, with start, stop and the queries going straight to that
 * timer.
 */
#include "compare/PeriodicTicker.h"

#include <QTimer>

PeriodicTicker::PeriodicTicker(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &PeriodicTicker::tick);
}

void PeriodicTicker::start(int milliseconds)
{
    // With 0 milliseconds QTimer fires on each pass of the event loop.
    m_timer->start(milliseconds);
}

void PeriodicTicker::stop()
{
    m_timer->stop();
}

bool PeriodicTicker::isActive() const
{
    return m_timer->isActive();
}

int PeriodicTicker::interval() const
{
    return m_timer->interval();
}
