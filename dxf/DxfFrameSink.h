#pragma once

#include <QImage>
#include <QMutex>

// The newest live frame for the DXF window. The capture thread stores into
// it; the window's timer takes from it on the GUI thread, so the capture
// thread never touches the window's scene.
class DxfFrameSink
{
public:
    // The size of the frames that arrive (RGB888, rows of exactly 3 × width bytes).
    void setFrameSize(int width, int height);
    QSize frameSize() const;
    void setLive(bool live);
    bool isLive() const;
    // From the capture thread: copies the frame when live; a null frame is ignored.
    void store(const uchar *frame);
    // On the GUI thread: the newest frame not taken yet, or a null image.
    QImage take();
    // Drops a frame not taken yet.
    void discard();

private:
    mutable QMutex m_mutex;
    int m_width = 0;
    int m_height = 0;
    bool m_live = false;
    bool m_new = false;
    QImage m_pending;
};
