#pragma once

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QTransform>

#include <atomic>

class QGraphicsColorizeEffect;
class QGraphicsOpacityEffect;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QGraphicsView;
class QLineEdit;
class QToolButton;

// Two pictures laid over each other: a reference below and an overlay above
// it through an opacity effect, with zoom, view rotation, fit and original
// size. It shows what it is given and loads nothing itself.
class OverlayComparisonFrame : public QFrame
{
    Q_OBJECT

public:
    // The flag has no effect; both windows pass true.
    explicit OverlayComparisonFrame(bool flag = true, QWidget *parent = nullptr);
    ~OverlayComparisonFrame() override;

    // A new scene with both pictures; the overlay is stretched to the
    // reference's size and the caller's pixmap replaced by that copy.
    void setImages(QPixmap *reference, QPixmap *overlay);
    // Slot 1: a new scene with the reference. Slot 2: replaces the overlay,
    // fitted into the reference keeping its aspect ratio.
    void setImage(QPixmap *pixmap, int slot);
    void setOpacity(int percent);
    void allowTranslation(bool on);
    void allowContrast(bool on);
    void setRotation(int degrees);
    void setScale(int percent);
    QImage referenceImage() const;
    // The two pictures as shown, to be blended elsewhere: the overlay null
    // when none is shown over the reference, the reference null without one.
    struct Shown
    {
        QImage reference;
        QImage overlay;
        QTransform overlayToReference;
        double opacity = 1.0;
    };
    Shown shownPictures() const;
    // The reference as shown with the overlay drawn over it at its opacity,
    // position, rotation and scale, in the reference's pixels; null without
    // a reference.
    QImage blendedImage() const;
    static QImage blendedImage(const Shown &shown, const std::atomic<bool> *stop = nullptr);
    // overlayToReference maps overlay pixels onto reference pixels. Null
    // once *stop is true: it is checked between bands of rows.
    static QImage blend(const QImage &reference, const QImage &overlay, const QTransform &overlayToReference,
                        double opacity, const std::atomic<bool> *stop = nullptr);
    QImage storedReferenceImage() const { return m_storedReference; }
    void clearScene();
    void clearReference();
    void updateReference(const QPixmap &pixmap);
    void clearOverlay();
    void showFullScreenButtons(bool show);
    void showImageSaved();
    void removeImageSavedText();
    void originalSize();
    void applyViewFormat(bool original);
    void storeBaseScale();

    QGraphicsView *view() const { return m_view; }
    QGraphicsPixmapItem *referenceItem() const { return m_reference; }
    QGraphicsPixmapItem *overlayItem() const { return m_overlay; }
    bool overlayInScene() const;
    // Pixels of the reference per pixel of the overlay as it lies now.
    double overlayScale() const;
    double zoom() const { return m_zoom; }
    int viewRotation() const { return m_viewRotation; }
    double baseScale() const { return m_baseScale; }
    QLineEdit *zoomEdit() const { return m_zoomEdit; }
    QLineEdit *rotationEdit() const { return m_rotationEdit; }
    QToolButton *fitButton() const { return m_fitButton; }
    // Shown in full screen only; the overlay window connects them.
    QToolButton *saveButton() const { return m_saveButton; }
    QToolButton *alignButton() const { return m_alignButton; }
    QToolButton *intervalButton() const { return m_intervalButton; }
    QToolButton *exitButton() const { return m_exitButton; }

signals:
    void exitFullScreenClicked();

public slots:
    void resetView();
    void fitInView();
    void changeSettings();
    void updateMatrix();
    void zoomIn();
    void zoomOut();
    void zoomFit(bool fit);
    void rotateLeft();
    void rotateRight();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void replaceScene();
    void freshItems();
    void restorePositions();
    void editZoomAndRotate();

    QGraphicsView *m_view;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsPixmapItem *m_reference = nullptr;
    QGraphicsPixmapItem *m_overlay = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QGraphicsColorizeEffect *m_colorize = nullptr;
    QGraphicsTextItem *m_savedNotice = nullptr;
    QImage m_storedReference;
    QPointF m_referencePosition;
    QPointF m_overlayPosition;
    double m_baseScale = 1.0;
    double m_zoom = 100.0;
    int m_viewRotation = 0;
    bool m_originalSizeChosen = false;
    QLineEdit *m_zoomEdit;
    QLineEdit *m_rotationEdit;
    QToolButton *m_fitButton;
    QToolButton *m_saveButton;
    QToolButton *m_alignButton;
    QToolButton *m_intervalButton;
    QToolButton *m_exitButton;
};
