/*
 * Hands the newest RGB frame from store to take, with one mutex guarding the size, the live flag
 * and the image. Frames are kept only while live and once a positive size is set; one not yet
 * taken is overwritten by the next.
 */
#include "dxf/DxfFrameSink.h"

#include <QMutexLocker>

#include <cstring>

void DxfFrameSink::setFrameSize(int width, int height)
{
    QMutexLocker lock(&m_mutex);
    m_width = width;
    m_height = height;
}

QSize DxfFrameSink::frameSize() const
{
    QMutexLocker lock(&m_mutex);
    return QSize(m_width, m_height);
}

void DxfFrameSink::setLive(bool live)
{
    QMutexLocker lock(&m_mutex);
    m_live = live;
    // Dropping the image keeps an old frame from being taken after going live again.
    if (!live) {
        m_new = false;
        m_pending = QImage();
    }
}

bool DxfFrameSink::isLive() const
{
    QMutexLocker lock(&m_mutex);
    return m_live;
}

void DxfFrameSink::store(const uchar *frame)
{
    if (!frame)
        return;
    QMutexLocker lock(&m_mutex);
    if (!m_live || m_width <= 0 || m_height <= 0)
        return;
    if (m_pending.width() != m_width || m_pending.height() != m_height || m_pending.format() != QImage::Format_RGB888)
        m_pending = QImage(m_width, m_height, QImage::Format_RGB888);
    if (m_pending.isNull())
        return;
    // The source rows are packed, while QImage pads its rows to 4 bytes: width 5 gives 15 bytes
    // against 16, hence the copy row by row.
    const int row = m_width * 3;
    for (int y = 0; y < m_height; ++y)
        std::memcpy(m_pending.scanLine(y), frame + size_t(y) * size_t(row), size_t(row));
    m_new = true;
}

QImage DxfFrameSink::take()
{
    QMutexLocker lock(&m_mutex);
    if (!m_live || !m_new)
        return QImage();
    m_new = false;
    // A deep copy: the next store writes into the pending frame again.
    return m_pending.copy();
}

void DxfFrameSink::discard()
{
    QMutexLocker lock(&m_mutex);
    m_new = false;
}
