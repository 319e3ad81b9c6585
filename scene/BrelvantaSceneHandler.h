#pragma once

#include "formats/ImageCalibration.h"
#include "scene/ItemTiles.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <memory>

class BrelvantaMeasurementsSegment;
class ConcentricCircleGroup;
class MeasurementItemFactory;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QGraphicsTextItem;
class QTimer;
class SceneHost;
struct SceneData;

// The scene every picture lies on: the measurement items on it and their
// selection, the ruler and rectangle overlays, the scale bar, the "Image
// Saved!" note, the grid, cross hair and magnification caption drawn in front
// of the picture, and the hooks that the measurement scene fills and the live
// scene mostly leaves empty. Scene coordinates are picture pixels. Tools,
// calibration and look are read from the main window's SceneData at each use.
class BrelvantaSceneHandler : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int noButton = 10000;

    // How the measurements changed: what a save would keep depends on it.
    enum class MeasurementChange
    {
        Drawn,    // a new item or count, which undo takes back as one
        Extended, // the item being drawn changed further
        Edited,   // moved, deleted, renamed, restyled: undo does not take it back
        Undone,
        Redone,
        Cleared   // every item gone
    };

    BrelvantaSceneHandler(QObject *mainWindow, SceneData *sceneData);
    ~BrelvantaSceneHandler() override;

    // What the scene asks of the main window, and the item kinds it builds.
    void setHost(std::unique_ptr<SceneHost> host);
    SceneHost *sceneHost() const { return host.get(); }
    void setItemFactory(std::unique_ptr<MeasurementItemFactory> factory);
    MeasurementItemFactory *itemFactory() const { return factory.get(); }

    void createRuler();
    void deleteRuler();
    bool isRulerShown() const { return rulerShown; }
    void createRectangle(QPointF topLeft, QPointF bottomRight);
    void deleteRectangle();
    bool isRectangleShown() const { return rectangleShown; }
    // True when no rectangle overlay is shown, else whether the overlay holds the point.
    bool containsRectanglePoint(QPointF point) const;
    void showGrid() { gridShown = true; }
    void hideGrid() { gridShown = false; }
    bool isGridShown() const { return gridShown; }
    void showCrossHair() { crossHairShown = true; }
    void hideCrossHair() { crossHairShown = false; }
    bool isCrossHairShown() const { return crossHairShown; }
    void showMagnificationText() { magnificationTextShown = true; }
    void hideMagnificationText() { magnificationTextShown = false; }

    // Items drawn from now on stack above whatever was added to the scene so far.
    void sealItemTiles() { tiles.seal(); }

    void displayMeasurementLine();
    void removeMeasurementLine();
    void showImageSavedText();

    void updateColorsForOverlayPatterns(QColor color);
    void updateItemColor(QColor color);
    void setItemFont(QFont font);
    void setItemBrush(QBrush brush);
    void setItemPenWidth(float width);

    void clearSelectedItems();
    void clearAllItems();
    void setCurrentRow(int row);

    // What the foreground shows; drawForeground paints these.
    QString gridCaption() const;
    QString magnificationCaption() const;
    QFont magnificationCaptionFont() const;

    // Hooks, in this order; empty here unless said otherwise.
    virtual void calibrationHook();
    virtual void mousePress(QGraphicsSceneMouseEvent *event); // the selection click
    virtual void mouseMove(QGraphicsSceneMouseEvent *event);  // edit drag of the active item
    virtual void mouseRelease(QGraphicsSceneMouseEvent *event);
    virtual void snapToNearestPoint(QGraphicsSceneMouseEvent *event);
    virtual void updateConcentricGroup(BrelvantaMeasurementsSegment *item);
    virtual bool moveConcentricGroup(QPointF point);
    virtual void setBackgroundVisibility(bool on);
    virtual void removeImageInfo();
    virtual void storeCalibration(ImageCalibration calibration);
    virtual void undo();
    virtual void redo();
    virtual void showImageInfo();
    virtual void unitChangedHook();
    virtual void calibrateValues();
    virtual void flipHorizontal(bool on);
    virtual void flipVertical(bool on);
    virtual void blackAndWhite(bool on);
    virtual void storeBackground();
    virtual void changeBrightnessAndContrast(int brightness, int contrast);
    virtual void unusedHook(qint32 value);
    virtual void updateCategoryList(QStringList names);
    virtual void deleteScene() = 0;
    virtual void updateTable();
    // Told of every change to the measurements; nothing here.
    virtual void measurementsChanged(MeasurementChange change);

    BrelvantaMeasurementsSegment *rulerOverlay = nullptr;
    BrelvantaMeasurementsSegment *rectangleOverlay = nullptr;
    bool rulerShown = false;
    bool crossHairShown = false;
    bool gridShown = false;
    bool rectangleShown = false;
    bool magnificationTextShown = false;
    bool measurementLineShown = false;
    BrelvantaMeasurementsSegment *activeItem = nullptr;
    SceneData *sceneData;
    bool highlightItemsAttached = false;
    QGraphicsTextItem *imageSavedText = nullptr;
    QGraphicsRectItem *measurementLineBar = nullptr;
    QGraphicsTextItem *measurementLineLabel = nullptr;
    QList<ConcentricCircleGroup *> concentricGroups;
    int pressedButton = noButton;
    int currentRow = 0;
    QList<BrelvantaMeasurementsSegment *> itemList;
    QList<BrelvantaMeasurementsSegment *> selectedItems;
    bool imageInfoShown = false;
    // A Delete key went down without Ctrl; its release deletes the selection.
    bool plainDeletePressed = false;

public slots:
    void removeImageSavedText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

    // The measurement item an element of the scene belongs to, or none.
    BrelvantaMeasurementsSegment *segmentOf(QGraphicsItem *element) const;
    // The elements under the 10 x 10 square centred on a point, topmost
    // first; the items' groups and the shared snap marker items are left out.
    QList<QGraphicsItem *> elementsAround(QPointF point) const;
    // Called just before an item leaves the lists and is deleted.
    virtual void forgetItem(BrelvantaMeasurementsSegment *item);
    // Takes an item out of the lists (and its concentric group) and deletes it.
    void deleteItem(BrelvantaMeasurementsSegment *item);
    void discardConcentricGroups();
    QPen overlayPen() const;

    std::unique_ptr<SceneHost> host;
    std::unique_ptr<MeasurementItemFactory> factory;
    // The listed items, grouped by where they were drawn.
    ItemTiles tiles{this};

private:
    bool chooseItem(const QList<QGraphicsItem *> &elements, QPoint screenPos);
    void contextMenu(const QList<QGraphicsItem *> &elements, QGraphicsSceneMouseEvent *event);

    QTimer *imageSavedTimer = nullptr;
    // A press of the select tool on a listed item: a move from its point edits it.
    bool editPressed = false;
    QPointF editPressPoint;
    // After a restyle of the selection: a listed item among it is an edit.
    void selectionRestyled();
};
