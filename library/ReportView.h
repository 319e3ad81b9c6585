#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

// One picture slot of the report page. An empty slot invites a click in the
// picture browser; a filled slot shows the picture with its file name and
// keeps the picture's info text for the PDF. Clicking a filled slot empties it.
class ReportView : public QGraphicsView
{
    Q_OBJECT

public:
    ReportView(int number, double scale, int width, int height);
    ~ReportView() override;

    bool addImage(const QPixmap &picture, const QString &fileName);
    bool addTextFile(const QString &infoText);
    bool isImage() const { return m_holdsPicture; }
    QString getTitle() const;
    QString getTextFile() const;
    QPixmap getImage() const;
    QString getFlag() const;
    void removeImage();
    void rescaleImage(double scale);
    void preparePrint();
    void restorePrint();

signals:
    void mouseReleased(int imageId, QString prefix, QPoint position);
    void mouseReleased(QString followUpKey);
    // A click on a slot that holds no picture: the user looks for how to fill it.
    void emptySlotClicked(int number);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void newScene();
    void showPlaceholder();

    int m_number;
    double m_scale;
    double m_width;
    double m_height;
    bool m_holdsPicture = false;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsSimpleTextItem *m_text = nullptr;
    QGraphicsPixmapItem *m_picture = nullptr;
    QString m_fileName;
    QString m_infoText;
    QString m_followUp;
    int m_imageId = 0;
    QString m_prefix;
    QPoint m_position;
};
