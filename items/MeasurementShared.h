#pragma once

#include <QBrush>
#include <array>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsScene;

// What the measurement scene and every measurement item share: the snap
// marker (a circle and two strokes), the gauge line's offset preview line,
// the marker size, the label background alpha, the gauge line's snapped-ends
// flags, the Ctrl flag and the counting brushes. One object for the whole
// program; the scene sets the values and carries the four graphics items,
// the items read the values and move, show and hide the graphics items.
class MeasurementShared
{
public:
    static MeasurementShared &instance();

    // The four graphics items belong to no scene until attachTo(); they are
    // created hidden. Should a scene delete one of them, a new one is made on
    // the next call.
    QGraphicsEllipseItem *snapMarkerCircle();
    QGraphicsLineItem *snapMarkerHLine();
    QGraphicsLineItem *snapMarkerVLine();
    QGraphicsLineItem *offsetPreviewLine();

    // Puts the four items on the scene (taking them off any other scene) and
    // hides the preview line. detach() takes them off again, never deletes.
    void attachTo(QGraphicsScene *scene);
    void detach();

    // Shows the marker centred on (x, y) with half-size snapMarkerSize, or hides it.
    void showSnapMarker(bool show, double x, double y);

    int snapMarkerSize = 15;
    int labelBackgroundAlpha = 70;
    int lineEndSnapFlags = 0; // gauge line ends started or ended on a snap point: 1 start, 2 end, 3 both
    bool controlKeyHeld = false;
    std::array<QBrush, 6> categoryBrushes;

    MeasurementShared(const MeasurementShared &) = delete;
    MeasurementShared &operator=(const MeasurementShared &) = delete;

private:
    MeasurementShared();
    ~MeasurementShared();

    QGraphicsEllipseItem *m_circle = nullptr;
    QGraphicsLineItem *m_hLine = nullptr;
    QGraphicsLineItem *m_vLine = nullptr;
    QGraphicsLineItem *m_preview = nullptr;
};
