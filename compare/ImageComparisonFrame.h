#pragma once

#include "compare/ViewStrip.h"
#include "compare/ZoomRotationText.h"
#include "formats/ImageCalibration.h"

#include <QFrame>

class QGraphicsView;
class QLabel;
class QLineEdit;
class QToolButton;

// One comparison view: a graphics view with a floating strip of zoom and
// rotation controls and a title line below. While the views are
// synchronised it reports its zoom and rotation instead of applying them.
class ImageComparisonFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ImageComparisonFrame(const QString &title = QString(), QWidget *parent = nullptr);

    QGraphicsView *view() const { return m_view; }
    void setTitle(const QString &text);
    QString title() const;
    // The picture's own scale, shown beside the title.
    void setCalibration(const ImageCalibration &calibration);
    void clearCalibration();
    QString calibrationText() const;

    bool hasImage() const { return m_holdsPicture; }
    void imageDropped();
    void clearView();

    void fitInView();
    void originalSize();
    void setSizeMode(bool original);
    void reset();
    void setViewParameters(double zoom, double rotation);
    void hideProxyWidgets(bool hide);

    double zoom() const { return m_zoom; }
    int rotation() const { return m_rotation; }
    double baseScale() const { return m_baseScale; }
    QLineEdit *zoomEdit() const { return m_zoomEdit; }
    QLineEdit *rotationEdit() const { return m_rotationEdit; }
    QWidget *controlStrip() const { return m_strip; }

    // The process-wide switch of synchronised views; the compare window sets it.
    static bool syncEnabled();
    static void setSyncEnabled(bool on);

    static constexpr double minimumZoom = ZoomRotationText::minimumZoom;
    static constexpr double maximumZoom = ZoomRotationText::maximumZoom;

signals:
    void stateChanged();
    void syncActivated(double zoom, double rotation);
    // Declared for the window's wiring; the frame never sends it.
    void syncZoom(bool in);

public slots:
    void resetView();
    void zoomIn();
    void zoomOut();
    void rotateLeft();
    void rotateRight();
    void updateMatrix();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void editZoomAndRotate();
    void applyMatrix();
    void showValues();

    QGraphicsView *m_view;
    ViewStrip *m_strip;
    QLineEdit *m_zoomEdit;
    QLineEdit *m_rotationEdit;
    QLabel *m_title;
    QLabel *m_calibration;
    double m_baseScale = 1.0;
    double m_zoom = 100.0;
    int m_rotation = 0;
    bool m_holdsPicture = false;
};
