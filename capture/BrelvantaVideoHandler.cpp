#include "capture/BrelvantaVideoHandler.h"

#include <QThread>

BrelvantaVideoHandler::BrelvantaVideoHandler()
    : m_thread(new QThread(this))
{
}

BrelvantaVideoHandler::~BrelvantaVideoHandler()
{
    stopCameraThread();
}

int BrelvantaVideoHandler::getFrameWidth() const
{
    return 0;
}

int BrelvantaVideoHandler::getFrameHeight() const
{
    return 0;
}

bool BrelvantaVideoHandler::isCapturing() const
{
    return m_thread->isRunning();
}

void BrelvantaVideoHandler::stopCameraThread()
{
    m_thread->quit();
    m_thread->wait();
}

void BrelvantaVideoHandler::startTracking()
{
    if (!m_thread->isRunning())
        m_thread->start();
}

void BrelvantaVideoHandler::stopTracking()
{
    stopCameraThread();
}
