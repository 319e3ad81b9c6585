#pragma once

#include <QtGlobal>

// What a live frame delivered smaller than the camera's size was made from:
// the camera's frame as it arrived and the steps the capture thread took, so
// that the frame at the camera's size can be made when a picture is taken,
// exactly as the capture thread would have made it. Immutable once handed
// on; any thread.
class LiveFullFrame
{
public:
    virtual ~LiveFullFrame();

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Writes the frame at the camera's size into out: width() x height()
    // pixels, red-green-blue, rows of exactly width() * 3 bytes, row 0 the
    // top row as shown (as LiveFrameBuffer holds it).
    virtual void render(uchar *out) const = 0;
    // The camera's own pixels when the capture thread took no step with
    // them: the frame blue first, as cameras give it and the video encoder
    // takes it, rows as render's. Null otherwise; the default.
    virtual const uchar *blueFirstAsCaptured() const { return nullptr; }
    // The frame blue first written into out, rows as render's. The default
    // renders and swaps.
    virtual void renderBlueFirst(uchar *out) const;

protected:
    LiveFullFrame(int width, int height) : m_width(width), m_height(height) {}

private:
    int m_width;
    int m_height;
};
