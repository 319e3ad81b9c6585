/*
 * Provides the default blue-first output by rendering red first, then swapping each pixel's outer
 * bytes in place.
 */
#include "capture/LiveFullFrame.h"

#include <utility>

LiveFullFrame::~LiveFullFrame() = default;

void LiveFullFrame::renderBlueFirst(uchar *out) const
{
    render(out);
    const size_t pixels = size_t(m_width) * size_t(m_height);
    for (uchar *p = out, *end = out + 3 * pixels; p != end; p += 3)
        std::swap(p[0], p[2]);
}
