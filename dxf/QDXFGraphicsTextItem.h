#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QString>
#include <QTransform>

// A multi-line text of a DXF drawing, or the measurement label of a drawn
// shape (label flag set: never written to a DXF file).
class QDXFGraphicsTextItem : public QGraphicsRectItem
{
public:
    QDXFGraphicsTextItem(double x, double y, const QString &text, const QFont &font, double angle, double width,
                         double height, QGraphicsItem *parent = nullptr);

    QPointF anchor() const { return m_anchor; }
    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    double angle() const { return m_angle; }
    void setText(const QString &text);
    void setTextFont(const QFont &font);

    bool backgroundShown = false;
    bool textShown = false;
    bool isLabel = false;
    // The height the drawing gave (the font only takes whole points); 0 when drawn here.
    double textHeight = 0;
    // The text as the drawing wrote it, format codes and all, and the text
    // shown when it was read (its plain text, perhaps shortened); both empty
    // when made here. Saved as written while the text shown is still that one.
    QString source;
    QString sourceShown;
    // The MTEXT attachment point (1 to 9, top left to bottom right): its
    // column aligns the lines left, centred or right. 1 for texts made here.
    int attachment = 1;
    // Seen from the back of its plane (extrusion (0, 0, -1), a mirroring
    // block reference): its letters read as in a mirror.
    bool mirrored = false;

    // While one lives on a thread, the texts made there are measured once
    // for each font and text: a reading measures every text of a drawing
    // twice (its extents, then its item), and laying out long texts is
    // most of its time.
    class SizeMemo
    {
    public:
        SizeMemo();
        ~SizeMemo();
        SizeMemo(const SizeMemo &) = delete;
        SizeMemo &operator=(const SizeMemo &) = delete;
    };

    // Where the text is painted: its rectangle turned by the angle. The
    // rectangle alone would cut off the corners of a turned text.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    // From the rectangle to where the text is painted.
    QTransform textTransform() const;

    // The rectangle follows the text; it is set here, never while painting.
    void fitRectToText();

    QPointF m_anchor;
    QString m_text;
    QFont m_font;
    double m_angle = 0;
    // The height of a line of the text, in the item's units.
    qreal m_lineHeight = 0;
};
