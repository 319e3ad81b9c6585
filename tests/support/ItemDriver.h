#pragma once

#include "items/BrelvantaMeasurementsSegment.h"

#include <QMap>
#include <functional>

class BrelvantaPixelCalibration;
class QGraphicsScene;

// Drives measurement items on a plain QGraphicsScene in the order the
// measurement scene drives them: the press, move and release of each tool,
// one point per click, the gauge line's offset stage, double click, Escape,
// the Ctrl flag, the 10 x 10 snap box, numbering, the table, undo, redo,
// deletion with renumbering and the calibration line.
class ItemDriver
{
public:
    using Factory = std::function<BrelvantaMeasurementsSegment *(QPen, QFont, QBrush, int number, QGraphicsScene *)>;

    explicit ItemDriver(QGraphicsScene *scene);
    ~ItemDriver();

    // What the scene takes from its SceneData.
    QString unit = QStringLiteral("pixels");
    double calibration = 1.0;
    QColor itemColor = Qt::red;
    int penWidth = 2;
    QFont labelFont;
    QBrush labelBrush = QBrush(Qt::black);
    bool snap = false;
    int frameWidth = 1920;
    int currentTool = IDLE_ACTION;
    int previousTool = IDLE_ACTION;

    // The scene's own state.
    QList<BrelvantaMeasurementsSegment *> items;
    BrelvantaMeasurementsSegment *activeItem = nullptr;
    bool buttonDown = false;
    bool offsetLinePending = false;
    bool snapFound = false;
    QPointF snapPoint;
    BrelvantaPixelCalibration *calibrationLine = nullptr;

    // Operations of item kinds that this driver does not know by class
    // (angle preview, polygon and free-line ends); set them to take part.
    std::function<void(BrelvantaMeasurementsSegment *, QPointF)> hoverHook;
    std::function<void(BrelvantaMeasurementsSegment *, QPointF)> finalDrawHook;
    std::function<void(BrelvantaMeasurementsSegment *)> stopDrawingHook;

    // The item a tool creates; tools 3, 4 and 24 have theirs already.
    void setFactory(int tool, Factory factory);
    QPen itemPen() const;

    void chooseTool(int tool);
    void press(QPointF p);
    void move(QPointF p);
    void release(QPointF p);
    void drag(QPointF from, QPointF to);
    void doubleClick(QPointF p);
    void escape();
    void setControlHeld(bool held);
    bool snapToNearestPoint(QPointF p);

    int nextItemNumber(int type) const;
    BrelvantaMeasurementsSegment *newestVisibleItem() const;
    bool hasUnfinishedItem(int type) const;
    QList<MeasurementRow> tableRows() const;
    void calibrateValues();
    // The context menu's Delete: later measuring items of the same type are renumbered.
    void deleteItem(BrelvantaMeasurementsSegment *item);
    void undo();
    void redo();

    // The calibration dialog: the line across the middle 80 % of the scene,
    // then OK with a known distance (false and nothing stored when the
    // distance gives no factor above zero) or Cancel.
    BrelvantaPixelCalibration *showCalibration();
    bool acceptCalibration(double distance, const QString &chosenUnit);
    void cancelCalibration();

private:
    BrelvantaMeasurementsSegment *createItem(int tool);
    static int numberingType(int tool);
    QPointF snappedOr(QPointF p) const { return snapFound ? snapPoint : p; }
    QList<BrelvantaMeasurementsSegment *> segmentsAround(QPointF p) const;
    void selectionClick(QPointF p);
    void hideEndTick(BrelvantaMeasurementsSegment *item, bool atStart);
    void appendActiveItem();
    void deleteUnfinishedItems();
    void delUndos();
    void forget(BrelvantaMeasurementsSegment *item);

    QGraphicsScene *m_scene;
    QMap<int, Factory> m_factories;
    QList<BrelvantaMeasurementsSegment *> m_selected;
    bool m_highlightAttached = false;
    bool m_ignoreRelease = false;
};
