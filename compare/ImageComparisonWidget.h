#pragma once

#include "compare/CompareWindowControl.h"
#include "compare/ComposedPicture.h"
#include "imaging/StitchStop.h"
#include "platform/BackgroundJobs.h"
#include "widgets/AuxiliaryWindow.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>

class CompareSceneHandler;
class CompareToolButton;
class ImageComparisonFrame;
class OverlayComparisonFrame;
class PictureLoading;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGraphicsScene;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolBar;

// Stored pictures side by side: one, two or four views with their own or
// synchronised zoom, rotation and panning, an overlay of views 1 and 2 and a
// panorama stitched from the shown pictures.
class ImageComparisonWidget : public QWidget, public AuxiliaryWindow, public CompareWindowControl
{
    Q_OBJECT

public:
    explicit ImageComparisonWidget(QWidget *parent = nullptr);
    ~ImageComparisonWidget() override;

    // The picture at the path, or a null image with the reason for the user.
    static QImage loadPicture(const QString &path, QString *error);
    // The pictures for the panorama as 3-channel B,G,R matrices, each at
    // most 1280 x 720.
    static cv::Mat stitchMatrix(const QImage &picture);
    // The largest size a picture is joined at.
    static QSize stitchBounds() { return QSize(1280, 720); }

    // A panorama and the indices of the pictures it holds.
    struct Stitched
    {
        QImage panorama;
        bool ok = false;
        std::vector<int> joined;
    };
    // Joins the pictures; it takes seconds and runs off the window's thread.
    // Stopped, it ends within a moment with no panorama.
    static Stitched stitch(const std::vector<QImage> &pictures, const BackgroundJobs::Stop &stop);
    // Tests: told at every check of the stop of every stitch, on its thread.
    static void setStitchCheckpoint(StitchStop::Checkpoint checkpoint);

    QString filePath() const { return m_storedPath; }
    ImageComparisonFrame *frame(int view) const;
    CompareSceneHandler *scene(int view) const;
    ImageComparisonFrame *panoramaFrame() const { return m_panoramaFrame; }
    OverlayComparisonFrame *overlayFrame() const { return m_overlayFrame; }
    QWidget *overlayPanel() const { return m_overlayPanel; }
    QImage picture(int view) const;
    QImage panorama() const { return m_panorama; }
    void setSaveBeside(SaveBeside save) override { m_saveBeside = std::move(save); }
    bool overlayMode() const { return m_overlayMode; }
    int sizeMode() const { return m_sizeMode; }
    QToolBar *toolBar() const { return m_toolBar; }
    CompareToolButton *button(const QString &toolTip) const;
    QSlider *opacitySlider() const { return m_opacitySlider; }
    // Shown while a panorama is being joined, with the button that stops it.
    QProgressBar *stitchProgress() const { return m_stitchProgress; }
    QPushButton *stitchCancel() const { return m_stitchCancel; }
    bool stitching() const { return m_stitchWatcher != nullptr; }
    QSlider *rotationSlider() const { return m_rotationSlider; }
    QSlider *scaleSlider() const { return m_scaleSlider; }
    QCheckBox *lateralDisplacement() const { return m_lateral; }
    // A picture is being read off the window's thread into one of the views.
    bool readingPicture() const;

public slots:
    void setFilePath(const QString &path) override;
    void openFilePath() override { changeImage(); }
    void changeImage();
    void changeScene(const QImage &image) override;

    void maximize() override;
    void openSizeMenu();
    void itemDropped(int view);
    void clearView(int view);
    void clearWindow();
    void oneViewFunc();
    void twoViewFunc();
    void fourViewFunc();
    void overlayViewFunc();
    void fitToViewFunc();
    void originalSizeFunc();
    void panning1(QPointF delta);
    void panning2(QPointF delta);
    void panning3(QPointF delta);
    void panning4(QPointF delta);
    void closeWindow();
    void updateOpacity(int value);
    void stateChanged();
    void translationState(int state);
    void updateOverlayRotation(int value);
    void updateOverlayScale(int value);
    void resetTranslationValue();
    void resetScaleValue();
    void resetOpacityValue();
    void syncView(bool on);
    void changeSyncScaling(double zoom, double rotation);
    void changeSyncZoom(bool in);
    void stitchPanorama(bool on);
    // Stops the joining under way and shows the views as they were.
    void cancelStitch();
    void savePanoramaImage();
    void saveAsPanoramaImage();

signals:
    void destroySignal();
    void itemDroppedSignal();
    void saveImage(QImage image);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildToolBar();
    void buildSizeMenu();
    void buildOverlayPanel();
    // The title names the file; the stored path's for a picture given whole,
    // the read file's for one read while other pictures were chosen.
    // shown: the picture in the form its pixmap takes, when made aside.
    void addImage(int index, const QImage &picture, int overlaySlot, const QString &file,
                  const QImage &shown = QImage());
    void fillFirstFreeView(const QImage &picture, const QString &file = QString());
    // The first view with neither a picture nor a read under way; 0 for none.
    int firstFreeView() const;
    void applySizeMode();
    void deleteSceneItems(QGraphicsScene *scene);
    void panAllViews(QPointF delta);
    void panView(int view, QPointF delta);
    // The pictures to join, and the view each comes from.
    std::vector<QImage> collectStitchImages(std::vector<int> *views) const;
    void setStitching(bool busy);
    void stitchFinished(QFutureWatcher<Stitched> *watcher);
    // The stitch under way is stopped and forgotten: it goes once it ends.
    void abandonStitch();
    void showPanorama(const QImage &panorama);
    void enableViewModes();
    // The name a message gives the picture in a view.
    QString pictureName(int view) const;
    void settleLayout();
    void setSyncVisible(bool visible);
    void hideViews();
    void finishViewSwitch();
    void reportBadPicture(const QString &message);
    // Reads the chosen file off the window's thread into the view. Each
    // view has a read of its own: a newer one for the same view cancels the
    // older, a read for another view goes on.
    void readPicture(int view, bool dropped);
    void pictureRead(PictureLoading *reading, int view, bool dropped);
    void dropReading(int view);
    void dropReadings();

    QString m_storedPath;
    // The read under way for each view.
    std::array<PictureLoading *, 4> m_reads{};
    // The view the latest choice from the main window is being read into.
    int m_chosenView = 0;
    QString m_view1Path;
    bool m_overlayMode = false;
    bool m_syncPanning = false;
    int m_sizeMode = 0;
    std::array<ImageComparisonFrame *, 4> m_frames{};
    std::array<CompareSceneHandler *, 4> m_scenes{};
    std::array<QImage, 4> m_pictures;
    std::array<QString, 4> m_pictureFiles;
    ImageComparisonFrame *m_panoramaFrame = nullptr;
    CompareSceneHandler *m_panoramaScene = nullptr;
    QImage m_panorama;
    SaveBeside m_saveBeside;
    void saveBeside(const QString &path, BackgroundSave::Writer writer,
                    std::function<void(bool saved, const QString &reason)> done);
    // The stitch under way, and what the window needs of its pictures
    // when it ends: they may have left their views by then.
    QFutureWatcher<Stitched> *m_stitchWatcher = nullptr;
    BackgroundJobs::Stop m_stitchStop;
    QStringList m_stitchNames;
    QVector<ComposedPicture::Source> m_stitchSources;
    QProgressBar *m_stitchProgress = nullptr;
    QAction *m_stitchProgressAction = nullptr;
    QPushButton *m_stitchCancel = nullptr;
    std::array<std::unique_ptr<QPixmap>, 2> m_overlayPixmaps;
    OverlayComparisonFrame *m_overlayFrame = nullptr;
    QWidget *m_overlayPanel = nullptr;
    QCheckBox *m_lateral = nullptr;
    QSlider *m_rotationSlider = nullptr;
    QSlider *m_scaleSlider = nullptr;
    QSlider *m_opacitySlider = nullptr;
    QLabel *m_rotationLabel = nullptr;
    QLabel *m_scaleLabel = nullptr;
    QLabel *m_opacityLabel = nullptr;

    QToolBar *m_toolBar = nullptr;
    CompareToolButton *m_oneButton = nullptr;
    CompareToolButton *m_twoButton = nullptr;
    CompareToolButton *m_fourButton = nullptr;
    CompareToolButton *m_overlayButton = nullptr;
    CompareToolButton *m_sizeButton = nullptr;
    CompareToolButton *m_syncButton = nullptr;
    CompareToolButton *m_panoramaButton = nullptr;
    CompareToolButton *m_saveButton = nullptr;
    CompareToolButton *m_saveCopyButton = nullptr;
    CompareToolButton *m_closeButton = nullptr;
    CompareToolButton *m_fitButton = nullptr;
    CompareToolButton *m_fullButton = nullptr;
    QAction *m_syncAction = nullptr;
    QAction *m_panoramaAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveCopyAction = nullptr;
    QButtonGroup *m_viewModeGroup = nullptr;
    QButtonGroup *m_sizeGroup = nullptr;
    QMenu *m_sizeMenu = nullptr;
    bool m_closing = false;
};
