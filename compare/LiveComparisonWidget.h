#pragma once

#include "compare/LiveComparisonControl.h"
#include "scene/BrelvantaViewHandler.h"
#include "widgets/AuxiliaryWindow.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

class CompareSceneHandler;
class CompareToolButton;
class LiveComparisonView;
class PictureLoading;
class QAction;
class QHBoxLayout;
class QTimer;
class QStyle;
class QToolBar;
class QVBoxLayout;
class QWidgetAction;

// The main window's live view, lent to this window, beside a reference
// picture at the same displayed size, with synchronised zoom and panning
// and the main window's capture keys.
class LiveComparisonWidget : public QWidget, public AuxiliaryWindow, public LiveComparisonControl
{
    Q_OBJECT

public:
    explicit LiveComparisonWidget(QWidget *parent = nullptr);
    ~LiveComparisonWidget() override;

    void setToolBarActions(const QList<QAction *> &actions) override;
    // The live view stays the main window's; it is placed here until closing.
    void attachLiveImage(QWidget *liveView, int frameWidth, int frameHeight) override;
    void setFilePath(const QString &path) override;
    void openFilePath() override { changeImage(); }
    void changeImage();
    void changeScene(const QImage &image) override;
    void panning(double dx, double dy) override;

    // For the tests.
    LiveComparisonView *referenceView() const { return m_view; }
    CompareSceneHandler *referenceScene() const { return m_scene; }
    BrelvantaViewHandler *liveView() const { return m_liveView; }
    CompareToolButton *syncButton() const { return m_syncButton; }
    QAction *closeAction() const { return m_closeAction; }
    QToolBar *toolBar() const { return m_toolBar; }
    QImage referencePicture() const { return m_referencePicture; }

signals:
    void destroySignal();
    void spaceSignal();
    void hideDestSignal();
    void itemDroppedSignal();
    void captureImageWithMeasurements();
    void captureImageWithoutMeasurements();

public slots:
    void maximize() override;
    void itemDropped();
    void checkFlag();
    void hideShowDestFolder();
    void closeWindow();
    void clearView();
    void panningImageView(QPointF delta);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void newScene();
    void imageSceneConnections();
    QImage addImage(const QImage &picture);
    void showReference(const QImage &picture);
    // The picture at m_path made the reference once read off the window's
    // thread; a refused one is told with its reason.
    void readReference(bool rebuild);
    void rebuildRow();
    void releaseLiveView();

    QPointer<BrelvantaViewHandler> m_liveView;
    CompareSceneHandler *m_scene = nullptr;
    LiveComparisonView *m_view = nullptr;
    QString m_path;
    PictureLoading *m_reading = nullptr;
    QImage m_given;
    QImage m_referencePicture;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    double m_frameRatio = 1.0;
    QTimer *m_poll = nullptr;
    CompareToolButton *m_syncButton;
    QAction *m_closeAction;
    // The window's own tool bar entries, kept across setToolBarActions.
    QWidgetAction *m_syncAction;
    QWidgetAction *m_spacerAction;
    QToolBar *m_toolBar;
    QWidget *m_horizontalSpacer;
    QWidget *m_topSpacer;
    QWidget *m_bottomSpacer;
    QVBoxLayout *m_layout;
    QHBoxLayout *m_row = nullptr;
    bool m_closed = false;
    QStyle *m_style;
    // How the live view was set up before it came here.
    Qt::ScrollBarPolicy m_liveHorizontalPolicy = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy m_liveVerticalPolicy = Qt::ScrollBarAsNeeded;
};
