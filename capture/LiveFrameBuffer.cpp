#include "capture/LiveFrameBuffer.h"

void LiveFrameBuffer::allocate(int width, int height)
{
    if (width <= 0 || height <= 0) {
        release();
        return;
    }
    const size_t bytes = size_t(width) * size_t(height) * 3;
    if (bytes != m_bytes.size()) {
        m_bytes.assign(bytes, 0);
        m_bytes.shrink_to_fit();
    }
    m_width = width;
    m_height = height;
}

void LiveFrameBuffer::release()
{
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_width = m_height = 0;
}
