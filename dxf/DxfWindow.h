#pragma once

#include "dxf/DxfDrawingWriter.h"
#include "dxf/DxfWindowControl.h"
#include "widgets/AuxiliaryWindow.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <memory>

class AutoDXF;
class DXFGraphicsScene;
class DXFGraphicsView;
class DXFSceneHandler;
class DxfFrameSink;
class DxfReading;
class QProgressDialog;
class PictureLoading;
class QButtonGroup;
class QCheckBox;
class QMenu;
class QGraphicsPixmapItem;
class QGraphicsTextItem;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;
class QVBoxLayout;
class QWheelEvent;

// The window that lays a DXF drawing over a frozen picture, a picture file
// or the live video, fitted to the picture and measured in its calibration.
class DxfWindow : public QWidget, public AuxiliaryWindow, public DxfWindowControl
{
    Q_OBJECT

public:
    DxfWindow(QWidget *parent, double pixelSize, const QString &unit);
    ~DxfWindow() override;

    // Where the capture thread's relay stores live frames.
    std::shared_ptr<DxfFrameSink> frameSink() const { return m_sink; }

    DXFSceneHandler *overlay() const { return m_handler; }
    bool isLive() const { return m_live; }
    QPixmap background() const { return m_background; }
    DXFGraphicsView *view() const { return m_view; }
    DXFGraphicsScene *imageScene() const { return m_imageScene; }
    double drawingScale() const { return m_drawingScale; }
    int zoomPercent() const { return m_zoomPercent; }

    // The buttons, for the tests of the commands.
    QToolButton *openButton = nullptr;
    QToolButton *saveButton = nullptr;
    QToolButton *saveAllButton = nullptr;
    QToolButton *liveButton = nullptr;
    QToolButton *fitButton = nullptr;
    QToolButton *zoomInButton = nullptr;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *eraseButton = nullptr;
    QToolButton *fullScreenButton = nullptr;
    QToolButton *closeButton = nullptr;
    QToolButton *trackingButton = nullptr;
    QToolButton *cameraControlsButton = nullptr;
    QToolButton *zoomButton = nullptr;
    QToolButton *edgeButton = nullptr;
    QToolButton *selectButton = nullptr;
    QToolButton *undoButton = nullptr;
    QToolButton *redoButton = nullptr;
    QToolButton *lineButton = nullptr;
    QToolButton *polylineButton = nullptr;
    QToolButton *circleButton = nullptr;
    QToolButton *polygonButton = nullptr;
    QToolButton *rectangleButton = nullptr;
    QToolButton *ellipseButton = nullptr;
    QToolButton *annotationButton = nullptr;
    QSlider *scaleSlider = nullptr;
    QLabel *scaleLabel = nullptr;
    // The hidden "Move DXF Items" button and the arrow pad it would show.
    QToolButton *moveItemsButton = nullptr;
    QToolButton *moveUpButton = nullptr;
    QToolButton *moveDownButton = nullptr;
    QToolButton *moveLeftButton = nullptr;
    QToolButton *moveRightButton = nullptr;
    QWidget *arrowPad() const { return m_arrowPad; }
    // The exit button of the full-screen panel (null outside full screen).
    QToolButton *panelExitButton = nullptr;
    QDialog *fullScreenPanel() const { return m_fullScreenPanel; }
    QMenu *zoomMenuWidget() const { return m_zoomMenu; }
    QLabel *fileLabel = nullptr;
    QLabel *calibrationLabel = nullptr;

signals:
    void cameraControlsClicked();
    void updateScene(uchar *frame);
    void destroySignal();
    void saveDXFOverlayImage(QImage image);
    // The outlines of an edge detection run are in the overlay.
    void outlinesReady();
    // A drawing read is in the window (opened), or was refused or cancelled.
    void drawingRead(bool opened);
    // A save as DXF has ended: written, or failed (told) or not wanted.
    void drawingSaved(bool saved);

public slots:
    void changeScene(const QImage &image) override;
    void changeScene();
    void setFilePath(const QString &path) override;
    void openFilePath() override { changeScene(); }
    // A chosen picture is being read off the window's thread.
    bool readingPicture() const { return m_reading != nullptr; }
    void updateCalibration(double pixelSize, const QString &unit) override;
    void addPresetWidget(QWidget *widget, bool add) override;
    // The size of the frames the camera layer relays (set before each one).
    void setFrameSize(int width, int height) override;
    void stopLive() override;
    void toggleLive(bool on);
    void updateLiveScene(uchar *frame);
    void updateLiveScene();
    // Closes as the window's own close does: asks first when the drawing holds unsaved edits.
    void closeWindow();
    // The drawing was edited, or outlined by edge detection, since it was
    // opened, made or last saved as DXF.
    bool hasUnsavedDrawing() const;
    // Asks before unsaved edits are closed away; false: keep the window as it is.
    bool drawingMayBeClosed() override;

    void maximize() override;
    void setFormat(bool fit);
    void zoomIn();
    void zoomOut();
    void mouseScroll(QWheelEvent *event);
    void changeScalingValue(int value);
    // The drawing back to its fit and its place.
    void resetDXFView();
    void selectAllItems(bool on);
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void enableFullScreen(bool on);
    void zoomMenu();
    void showFullScreenZoomMenu();
    void idleActionEnabled();
    void measurementMenu();
    void updateCursor(Qt::CursorShape shape);
    void undo();
    void redo();

    void chooseDxfFile();
    // Starts reading a drawing beside the window; drawingRead() tells the
    // end. On failure or Cancel the overlay shown before stays.
    void readDXFFile(const QString &path);
    bool isReadingDrawing() const;
    // A save as DXF is being written beside the window.
    bool isSavingDrawing() const { return m_savesRunning > 0; }
    // The Cancel of the reading's progress: the drawing shown stays.
    void cancelDrawingReading();
    void addDummyDXF();
    void removeDXFFile();
    void erase();
    void autoThresholding();
    void updateDXFThresholding();
    void saveDXFFile();
    void saveDXFImage();
    void saveBackgroundImage();
    void showImageSavedText();
    void removeImageSavedText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initializeTopWidget();
    void showPlaceholder(const QColor &colour);
    QSize settingsFrameSize() const;
    void setCalibrationLabel();
    void adoptOverlay(DXFSceneHandler *handler, const QString &label);
    bool isPlaceholder() const;
    // The drawing scale of the fit, the slider at 100.
    void showFitted();
    // Asks before a drawing that holds unsaved work is replaced; false: keep it.
    bool drawingMayBeReplaced();

    // Writes a save of the drawing beside the window; tells its outcome.
    void saveDrawing(const QString &path, const DxfDrawingWriter::Plan &plan);
    void startSave(const QString &path, const DxfDrawingWriter::Plan &plan);
    // Whether the user will have the drawing written whole, told why and what it loses.
    bool askToWriteWhole(const QString &why);
    // The reading's items are made: they join the overlay a slice at a time.
    void drawingPrepared();
    void adoptSlice();
    // They are in their scene: the drawing replaces the one shown.
    void drawingTakenIn();
    // Stops a reading of a drawing and drops what it made.
    void dropDrawingReading();

    double m_pixelSize;
    QString m_unit;
    QPointer<QWidget> m_presetWidget;
    bool m_live = false;
    QString m_picturePath;
    // The chosen picture's read; a newer choice or closing cancels it.
    PictureLoading *m_reading = nullptr;
    void dropReading();
    QString m_dxfPath;
    // The drawing being read, its overlay-to-be and its progress.
    DxfReading *m_drawingReading = nullptr;
    DXFSceneHandler *m_pendingHandler = nullptr;
    QPointer<QProgressDialog> m_readProgress;
    QTimer m_adopting;
    size_t m_adoptedItems = 0;
    bool m_waitCursor = false;
    bool m_fitWhenRead = false;
    // The overlay's count of changes when it was last saved as DXF.
    int m_savedChanges = 0;
    // Edge detection runs whose outlines went into an overlay, and their
    // count when the one shown was made or last saved as DXF.
    int m_outlinesPlaced = 0;
    int m_savedOutlines = 0;
    int m_savesRunning = 0;
    DXFSceneHandler *m_handler = nullptr;
    double m_drawingScale = 1.0;
    // The drawing scale that fits the drawing to the picture.
    double m_fittedScale = 1.0;
    QWidget *m_arrowPad = nullptr;
    QRectF m_extents;
    int m_zoomPercent = 100;
    DXFGraphicsScene *m_imageScene = nullptr;
    DXFGraphicsView *m_view = nullptr;
    QPixmap m_background;
    QGraphicsPixmapItem *m_backgroundItem = nullptr;
    std::shared_ptr<DxfFrameSink> m_sink;
    QTimer m_liveTimer;
    Qt::CursorShape m_savedCursor = Qt::ArrowCursor;
    QPoint m_lastPan;
    QGraphicsTextItem *m_notice = nullptr;

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_toolStrip = nullptr;
    QHBoxLayout *m_presetLayout = nullptr;
    QWidget *m_sidePanel = nullptr;
    QButtonGroup *m_toolGroup = nullptr;
    QMenu *m_zoomMenu = nullptr;
    QPointer<QDialog> m_fullScreenPanel;
    QImage m_edgeSource;
    AutoDXF *m_edgeDialog = nullptr;
    int m_edgeRun = 0;
    QGroupBox *m_scaleBox = nullptr;
    QWidget *m_labelRow = nullptr;
};
