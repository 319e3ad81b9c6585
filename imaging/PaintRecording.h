#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

// What a painter draws, taken as it is drawn, to be drawn again later on
// another thread: a scene paints its items, texts and the picture under them
// here on the window's thread in a moment, and the whole is drawn into a
// full-size picture beside it. The device measures as a picture of its size
// does (its resolution too), so that texts and widths come out the same.
// Pixmaps and images are kept as images sharing their data, never copied.
class PaintRecording : public QPaintDevice
{
public:
    explicit PaintRecording(const QSize &size);
    ~PaintRecording() override;
    PaintRecording(const PaintRecording &) = delete;
    PaintRecording &operator=(const PaintRecording &) = delete;

    QPaintEngine *paintEngine() const override;
    QSize size() const { return m_size; }

    // Draws what was recorded, in order, each call with the state it was drawn with.
    void replay(QPainter &painter) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    friend class Engine;
    using Step = std::function<void(QPainter &painter, const QTransform &base)>;

    QSize m_size;
    std::vector<Step> m_steps;
    std::unique_ptr<Engine> m_engine;
};
