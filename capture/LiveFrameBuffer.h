#pragma once

#include "platform/capture/FrameMemory.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>

// One live frame: width x height pixels, red-green-blue, 3 bytes a pixel,
// rows of exactly width * 3 bytes, row 0 the top row as shown. The memory is
// kept while the size stays the same.
class LiveFrameBuffer
{
public:
    void allocate(int width, int height);
    void release();

    uchar *data() { return m_bytes.get(); }
    const uchar *data() const { return m_bytes.get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int byteCount() const { return int(m_size); }
    bool isNull() const { return !m_bytes; }

private:
    struct Free
    {
        void operator()(uchar *p) const;
    };
    // Zeroed by calloc, which leaves fresh pages to the kernel: the zeros
    // then cost nothing until the capture thread writes the first frame,
    // instead of a frame's worth of page faults on the window's thread.
    std::unique_ptr<uchar[], Free> m_bytes;
    std::size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
};
