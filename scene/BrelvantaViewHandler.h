#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>

class ContrastAdjustment;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// The view a scene is shown in. It reports the mouse wheel for the main
// window's zoom (it never zooms or scrolls by itself), hands flips and picture
// adjustments to its scene, owns the still-image adjustment dialog and can
// carry a small zoom-control strip with a zoom of its own.
class BrelvantaViewHandler : public QGraphicsView
{
    Q_OBJECT

public:
    explicit BrelvantaViewHandler(QGraphicsScene *scene);
    ~BrelvantaViewHandler() override;

    void setThisScene(QGraphicsScene *scene);

    virtual void flipHorizontal(bool on);
    virtual void flipVertical(bool on);
    virtual void blackAndWhite(bool on);
    virtual void clahe(bool on);
    virtual void changeBrightnessAndContrast(int brightness, int contrast);
    virtual void showAdjustment();
    virtual void newAdjustment();
    virtual void removeAdjustment();
    virtual void resetAdjustment();
    // A still picture as shown when the adjustment dialog opened, put back on
    // Cancel; and the still picture unmirrored, on Reset.
    virtual void keepShownPicture();
    virtual void restoreShownPicture();
    virtual void showUnmirrored();

    void setClaheChecked(bool on);
    void notifyClaheChecked(bool on);

    void createZoomControls();
    void removeZoomControls();
    void setScaleSigns(double sx, double sy);
    void setZoomFactor(double factor);
    void updateMatrix();

    ContrastAdjustment *adjustmentDialog = nullptr;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *zoomInButton = nullptr;
    QLineEdit *zoomField = nullptr;
    QWidget *zoomControls = nullptr;
    QHBoxLayout *zoomLayout = nullptr;
    double zoomPercent = 0;
    double scaleSignX = 1.0;
    double scaleSignY = 1.0;
    QPointF sceneCentre;

signals:
    void zoomWheel(QPoint viewPosition, QPoint parentPosition, int delta);
    void claheCheckedChanged(bool on);
    void changeZoom(double percent);

public slots:
    void zoomIn();
    void zoomOut();

protected:
    // The background brush is filled only where a picture at the bottom
    // leaves pixels uncovered: under a fitted 1080p picture its fill took as
    // long as the picture's own paint, on every paint.
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
