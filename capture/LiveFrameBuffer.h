#pragma once

#include "platform/capture/FrameMemory.h"

#include <QtGlobal>

#include <vector>

// One live frame: width x height pixels, red-green-blue, 3 bytes a pixel,
// rows of exactly width * 3 bytes, row 0 the top row as shown. The memory is
// kept while the size stays the same.
class LiveFrameBuffer
{
public:
    void allocate(int width, int height);
    void release();

    uchar *data() { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    const uchar *data() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int byteCount() const { return int(m_bytes.size()); }
    bool isNull() const { return m_bytes.empty(); }

private:
    std::vector<uchar, FrameMemory::Allocator<uchar>> m_bytes;
    int m_width = 0;
    int m_height = 0;
};
