#pragma once

#include "compare/ViewStrip.h"

#include "scene/BrelvantaViewHandler.h"

#include <QGraphicsView>
#include <QPointer>

class QLineEdit;
class QToolButton;

// The reference view of the live comparison window, with its own zoom strip.
// Beside it lies the main window's live view (its partner), which gets the
// same strip; with sync on, the partner's zoom drives both views.
class LiveComparisonView : public QGraphicsView
{
    Q_OBJECT

public:
    LiveComparisonView(QGraphicsScene *scene, BrelvantaViewHandler *partner, QWidget *parent = nullptr);

    void enableSync(bool on);
    bool syncEnabled() const { return m_sync; }
    // Takes the zoom strip off the partner and lets it go.
    void releasePartner();
    void setPartnerScaleSigns(double sx, double sy);

    double zoom() const { return m_zoom; }
    QWidget *zoomStrip() const { return m_strip; }
    QLineEdit *zoomEdit() const { return m_zoomEdit; }
    QToolButton *zoomInButton() const { return m_zoomInButton; }
    QToolButton *zoomOutButton() const { return m_zoomOutButton; }

public slots:
    void updateMatrix();
    void changeZoom(double percent);
    void zoomIn();
    void zoomOut();

protected:
    // The wheel neither scrolls nor zooms the reference.
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointer<BrelvantaViewHandler> m_partner;
    bool m_sync = false;
    double m_zoom = 100.0;
    ViewStrip *m_strip;
    QLineEdit *m_zoomEdit;
    QToolButton *m_zoomInButton;
    QToolButton *m_zoomOutButton;
};
