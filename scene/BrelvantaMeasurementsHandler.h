#pragma once

#include "items/MeasurementRow.h"
#include "scene/AdjustedPicture.h"
#include "scene/BrelvantaSceneHandler.h"
#include "scene/ItemNumbering.h"
#include "scene/MeasurementSaveState.h"
#include "scene/MeasurementTableUpdater.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <QPointF>
#include <QStringList>
#include <atomic>

class BrelvantaPixelCalibration;
class QDialog;
namespace Ui {
class calibrationForm;
}
class QGraphicsItemGroup;
class QGraphicsPixmapItem;
class QGraphicsSceneWheelEvent;

// The scene of a still picture on which the user measures. The tool armed in
// SceneData decides what a press, drag, release and double click do: they
// build the tool's item, feed it points and finish it, with the calibration,
// colours, font and running number of the moment; a finished item refills the
// measurement table and returns the pointer to select mode. Around that the
// scene snaps the pointer to points of existing items, keeps circles
// concentric, pans with the middle button or the pan tool, maps a few keys to
// undo, redo, clear, save, capture and scrolling, and keeps the item list
// with its undo and redo history.
class BrelvantaMeasurementsHandler : public BrelvantaSceneHandler
{
    Q_OBJECT

public:
    BrelvantaMeasurementsHandler(QObject *mainWindow, SceneData *sceneData);
    ~BrelvantaMeasurementsHandler() override;

    bool isCalibrating() const { return calibrating; }
    // Runs the calibration by a known distance: a line over the picture and
    // the dialog asking its length; returns when the dialog is closed for good.
    void showCalibrationDialog();

    QPointF concentricCircleClicked(QPointF point);
    void addConcentricCircle();
    void enableHighlightItems();
    void removeHighlightItems();

    BrelvantaMeasurementsSegment *newestVisibleItem() const;
    bool newestItemUnfinished(int type) const;
    int nextNumber(int type) const;
    QPen makeItemPen() const;

    // The item list.
    void appendActiveItem();
    void deleteUnfinishedItems();
    void delUndos();
    void deleteMeasurementsOfType(int type);

    // The rows a refill writes below currentRow: each visible item's results,
    // then the area ratios of nested polygons.
    QList<MeasurementRow> tableRows() const;
    void writeToTable(int row, double value, QString tool, QString parameter, QString unit);
    // The picture at the bottom of the scene: mirrored, grey, enhanced,
    // brightened; the measurement items stay as they are.
    void storeBackground() override;
    // Has the picture scaled aside for a view of this transform and hints,
    // painted whole into its viewport's rectangle.
    void prepareShownPicture(const QTransform &view, QPainter::RenderHints hints, const QRect &viewport);
    void flipHorizontal(bool on) override;
    void flipVertical(bool on) override;
    void blackAndWhite(bool on) override;
    virtual void clahe(bool on);
    void changeBrightnessAndContrast(int brightness, int contrast) override;
    // Whether an adjustment asked for is still being made beside the window's thread.
    bool adjusting() const;
    AdjustedPicture *adjustedPicture() const { return adjusted; }
    // The picture as processed for display, without brightness and contrast.
    QImage getBackgroundImage() const;
    // The picture as shown (pixels, mirroring, processed copy), kept while
    // the adjustment dialog is open and put back when it is cancelled.
    void keepShownPicture();
    void restoreShownPicture();
    // The picture unmirrored, as stored.
    void showUnmirrored();
    void setBackgroundVisibility(bool on) override;
    void applyBackgroundVisibility();
    // The box of title, resolution, device and magnification at the picture's top right.
    void showImageInfo() override;
    void removeImageInfo() override;
    QStringList imageInfoLines() const;
    static constexpr int boxWidth = 200;
    static constexpr int boxHeight = 43;
    // The index's depth among many items, and among the few a picture
    // mostly has, and the count of items that moves it from the one to the
    // other.
    static constexpr int bspDepth = 12;
    static constexpr int fewItemsBspDepth = 5;
    static constexpr int manyItems = 500;

    void snapToNearestPoint(QGraphicsSceneMouseEvent *event) override;
    void updateConcentricGroup(BrelvantaMeasurementsSegment *item) override;
    bool moveConcentricGroup(QPointF point) override;
    void undo() override;
    void redo() override;
    void calibrateValues() override;
    void deleteScene() override;
    void updateTable() override;
    // The release of the counting tool: one count of the category chosen in the counting window.
    virtual void countClick(QGraphicsSceneMouseEvent *event);
    // One more count of a category (0 to 5) at a scene point; the category's item is made on its first count.
    void drawCount(int category, QPointF point);
    // The category names changed in the settings: the counting items take the new names and letters.
    void updateCountingCategories();
    virtual void clearMeasure();

    // Whether leaving the picture would lose measurements: they changed
    // since the last save (or were never saved) and some are shown.
    bool hasUnsavedMeasurements() const;
    // Where the measurements stand, for a save that takes them now.
    MeasurementSaveState::Mark saveMark() const { return saveState.mark(); }
    bool measurementsAt(const MeasurementSaveState::Mark &mark) const { return saveState.isAt(mark); }
    // What the mark stood for has just been written to a file: saved,
    // unless they changed since.
    void markMeasurementsSaved(const MeasurementSaveState::Mark &mark);
    void measurementsChanged(MeasurementChange change) override;

    QImage backgroundImage;
    QImage processedImage;
    bool processedShown = false;
    struct ShownPicture
    {
        QGraphicsPixmapItem *item = nullptr;
        QPixmap pixmap;
        QTransform transform;
        QImage processedImage;
        AdjustedPicture::Look look;
        QImage baseImage;
    };
    ShownPicture keptPicture;
    AdjustedPicture *adjusted = nullptr;
    bool calibrating = false;
    bool snapFound = false;
    QPointF snapPoint;
    std::atomic<bool> buttonDown{false};
    bool offsetLinePending = false;
    QStringList categoryNames;
    QDialog *calibrationDialog = nullptr;
    Ui::calibrationForm *calibrationUi = nullptr;
    // The line of a calibration in progress.
    BrelvantaPixelCalibration *calibrationLine = nullptr;
    bool panning = false;
    QPointF panScreenPos;
    QGraphicsItemGroup *imageInfoBox = nullptr;

signals:
    void scrollingUp();
    void scrollingDown();
    void moveScroll(QPointF delta);
    void fullScreenClick(QPointF position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

    void forgetItem(BrelvantaMeasurementsSegment *item) override;

private:
    // Builds the item of a tool with the item pen, label font and brush and
    // its running number, makes it the active item and appends it; none (and
    // no active item) when the tool has no item kind yet.
    BrelvantaMeasurementsSegment *buildItem(int tool);
    void appendItem(BrelvantaMeasurementsSegment *item);
    void giveCalibration(BrelvantaMeasurementsSegment *item) const;
    QGraphicsPixmapItem *pictureItem() const;
    // A look made aside, shown on the picture; its base's pixels become the processed copy.
    void showAdjusted(const QImage &shown, const QImage &baseImage);
    void showPixmap(QGraphicsPixmapItem *picture, const QPixmap &pixmap);
    void hideEndTick(BrelvantaMeasurementsSegment *item, bool atStart);
    void startPan(QGraphicsSceneMouseEvent *event);
    // The whole-scene repaint of a gesture or command, for what the items'
    // own repaints do not cover; called before it changes any item.
    void repaintAll();
    // Ends the gauge line's offset stage, putting the offset back on the line.
    void cancelOffsetLine();
    void escape();
    // Deletes the undone items at the end of the list.
    void dropRedoHistory();
    // updateTable without forgetting the undo cursor: for undo and redo,
    // which keep the cursor up to date themselves.
    void refreshTable();
    // An item undone and hidden: undo passes over it.
    static bool isGone(BrelvantaMeasurementsSegment *item);
    // Makes the undo cursor fit the list again when anything but undo and
    // redo may have changed it.
    void syncUndoCursor() const;
    void markUndoCursor() const;
    // The series a tool's item is numbered in: both circles share one, both angles another.
    static int numberingType(int tool);
    // The highest number the rows loaded with the picture give items named
    // like this one (its name without its number), 0 for none.
    int storedNumber(const QString &name);

    // The items that may have changed: the one drawn or edited, the
    // selection, the newest, and with a menu the ones under its press.
    QSet<BrelvantaMeasurementsSegment *> itemsMaybeChanged() const;

    // Where undo and redo look, carried from one to the next so that undoing
    // or redoing every item is linear rather than a search per step: the
    // items from goneFrom on are undone and hidden (undo and the newest
    // visible item lie before them), the items before undoneFrom are not
    // undone (redo starts there; found when a redo first needs it). Trusted only while the list is as the
    // last undo or redo left it; a table update after any other change
    // drops it.
    struct UndoCursor
    {
        bool valid = false;
        int goneFrom = 0;
        bool undoneKnown = false;
        int undoneFrom = 0;
        int size = -1;
        BrelvantaMeasurementsSegment *last = nullptr;
    };
    mutable UndoCursor undoCursor;

    // Writes only the rows of the items that changed since the last update.
    MeasurementTableUpdater tableUpdater;
    // Answers nextNumber from the items that changed since the last question.
    mutable ItemNumbering numbering;
    // The items not yet finished when last looked at; a finished item stays finished.
    QList<BrelvantaMeasurementsSegment *> maybeUnfinished;
    // The counting item of each category once looked up: a count among
    // thousands of items would otherwise ask each item whether it counts.
    QHash<int, BrelvantaMeasurementsSegment *> countingItems;
    QPointF lastPressPos;
    bool lastPressRight = false;
    // Feeds SceneData's saved flag.
    MeasurementSaveState saveState;
    // storedNumber's answers, until the loaded rows change.
    QHash<QString, int> storedNumbers;
    int storedNumbersRow = -1;
};
