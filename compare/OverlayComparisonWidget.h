#pragma once

#include "compare/OverlayWindowControl.h"
#include "widgets/AuxiliaryWindow.h"

#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class CompareToolButton;
class OverlayComparisonFrame;
class PeriodicTicker;
class PictureLoading;
class QButtonGroup;
class QLabel;
class QSlider;
class QTimer;

// Two pictures laid over each other: a reference, or the live frame, below
// and an overlay above it with adjustable opacity, rotation and scale, an
// interval display that alternates the two, a feature alignment of the
// overlay onto the reference, and saving of the reference as shown.
//
// Live frames arrive on the capture thread through updateScene(uchar*); the
// window copies each one under its own lock (the newest wins, its size told
// by setFrameSize just before) and a 15 ms timer on the GUI thread shows it.
class OverlayComparisonWidget : public QWidget, public AuxiliaryWindow, public OverlayWindowControl
{
    Q_OBJECT

public:
    explicit OverlayComparisonWidget(QWidget *parent = nullptr);
    ~OverlayComparisonWidget() override;

    void setFilePath(const QString &path) override;
    void openFilePath() override { changeScene(); }
    void changeScene();
    void changeScene(const QImage &image) override;
    // Any thread; the size of the frames that follow.
    Q_INVOKABLE void setFrameSize(int width, int height) override;
    void startLiveOverlay();
    void stopLiveOverlay() override;
    void overlaySaved() override;
    bool savePending() const override { return m_blendings > 0; }

    // The interval display's clock; the window takes ownership.
    void setIntervalTicker(PeriodicTicker *ticker);

    // For the tests: what the window holds and shows.
    int pictureCount() const { return m_pictureCount; }
    bool liveOverlay() const { return m_liveOverlay; }
    QPixmap referencePicture() const { return m_reference; }
    QPixmap overlayPicture() const { return m_overlay; }
    int intervalMs() const { return m_interval; }
    OverlayComparisonFrame *frame() const { return m_frame; }
    QSlider *opacitySlider() const { return m_opacitySlider; }
    QSlider *rotationSlider() const { return m_rotationSlider; }
    QSlider *scaleSlider() const { return m_scaleSlider; }
    QSlider *intervalSlider() const { return m_intervalSlider; }
    QLabel *intervalLabel() const { return m_intervalLabel; }
    CompareToolButton *liveButton() const { return m_liveButton; }
    CompareToolButton *intervalButton() const { return m_intervalButton; }
    CompareToolButton *alignButton() const { return m_alignButton; }
    CompareToolButton *saveButton() const { return m_saveButton; }
    CompareToolButton *selectButton() const { return m_selectButton; }
    CompareToolButton *fullScreenButton() const { return m_fullScreenButton; }
    CompareToolButton *resetButton() const { return m_resetButton; }
    CompareToolButton *closeButton() const { return m_closeButton; }
    QWidget *toolBar() const { return m_toolBar; }
    QWidget *bottomPanel() const { return m_bottomPanel; }
    // A chosen picture, or the one to align, is being read off the window's
    // thread.
    bool readingPicture() const;

signals:
    void destroySignal();
    void itemDroppedSignal();
    void saveOverlay(const QImage &image);
    void updateScene(uchar *frame);

public slots:
    void maximize() override;
    void selectOverlayImages();
    void toggleLive(bool on);
    void updateLiveScene();
    void updateLiveScene(uchar *frame);
    void overlayViewFunc();
    void fitToViewFunc();
    void originalSizeFunc();
    void closeWindow();
    void updateOpacity(int value);
    void translationState(int value);
    void contrastState(int value);
    void updateOverlayRotation(int value);
    void updateOverlayScale(int value);
    void resetTranslationValue();
    void resetScaleValue();
    void resetOpacityValue();
    void resetView();
    void saveImage();
    void fullScreenMode(bool on);
    void updateFlickering();
    void clickedFlickering(bool on);
    void updateFrequencyTimer(int milliseconds);
    void alignOverlayPicture();
    void removeImageSavedText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildToolBar();
    void buildBottomPanel();
    // shown: the picture in the form its pixmap takes, when made aside.
    void placePicture(const QImage &picture, const QImage &shown = QImage());
    void setFormat();
    void connectLiveFrames();
    void disconnectLiveFrames();
    void stopWindow();
    // What a read fills: the reference, the overlay, or the alignment.
    enum ReadTarget { ReferenceRead, OverlayRead, AlignmentRead, ReadTargets };
    // Reads the file off the window's thread for the slot it will fill,
    // counting the pictures still being read: a newer read for the same
    // slot cancels the older, a read for the other slot goes on.
    void readPicture(const QString &path);
    void startRead(ReadTarget target, const QString &path);
    // Places what has been read in the order chosen: the reference before
    // the overlay, an alignment last.
    void placeReadPictures();
    void dropReading(ReadTarget target);
    void dropReadings();
    // The moving picture as read, or a null image with the reader's reason.
    void alignWith(const QImage &moving, const QString &reason = QString());

    OverlayComparisonFrame *m_frame;
    QWidget *m_toolBar = nullptr;
    QWidget *m_bottomPanel = nullptr;
    CompareToolButton *m_selectButton = nullptr;
    CompareToolButton *m_saveButton = nullptr;
    CompareToolButton *m_liveButton = nullptr;
    CompareToolButton *m_intervalButton = nullptr;
    CompareToolButton *m_alignButton = nullptr;
    CompareToolButton *m_fitButton = nullptr;
    CompareToolButton *m_fullViewButton = nullptr;
    CompareToolButton *m_fullScreenButton = nullptr;
    CompareToolButton *m_resetButton = nullptr;
    CompareToolButton *m_closeButton = nullptr;
    QButtonGroup *m_viewGroup = nullptr;
    QSlider *m_intervalSlider = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QSlider *m_rotationSlider = nullptr;
    QSlider *m_scaleSlider = nullptr;
    QSlider *m_opacitySlider = nullptr;
    QLabel *m_rotationLabel = nullptr;
    QLabel *m_scaleLabel = nullptr;
    QLabel *m_opacityLabel = nullptr;

    QPixmap m_reference;
    QPixmap m_overlay;
    // The overlay as given, placed again when the live frame changes size.
    QImage m_overlaySource;
    // The stored reference as read, with its keys.
    QImage m_referenceSource;
    int m_pictureCount = 0;
    QString m_path;
    std::array<PictureLoading *, ReadTargets> m_reads{};
    std::array<bool, ReadTargets> m_readDone{};
    bool m_liveOverlay = false;
    bool m_liveSetupPending = true;
    int m_viewMode = 0;
    bool m_intervalPhase = false;
    int m_interval = 300;
    bool m_closed = false;
    QTimer *m_liveTimer;
    PeriodicTicker *m_intervalTicker;
    QMetaObject::Connection m_liveConnection;
    // The saves being blended; set when the window goes, a blend still being made stops.
    int m_blendings = 0;
    std::shared_ptr<std::atomic<bool>> m_closing = std::make_shared<std::atomic<bool>>(false);

    // Shared with the capture thread, under m_frameMutex.
    QMutex m_frameMutex;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    std::vector<uchar> m_frameCopy;
    QSize m_copySize;
    bool m_newFrame = false;
    std::atomic<bool> m_frameArrived{false};
    // GUI thread: the bytes last taken and the size last shown.
    std::vector<uchar> m_shownBytes;
    QSize m_shownSize;
};
