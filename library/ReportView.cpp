/*
 * Shows one place of the report's picture grid, holding either a placeholder text or a picture
 * with its name below it. m_holdsPicture decides between the two, and the getters return empty
 * values while it is false, so the stored name and info text of a removed picture stay out of the
 * report. Each change between the states goes through newScene, which replaces the scene together
 * with the items it owned. addTextFile belongs after an addImage that returned true.
 */
#include "library/ReportView.h"

#include "library/LibraryLog.h"

#include <QDebug>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
const char *const screenStyle = "background-color:#7db8d1;border:0px;";
const char *const printStyle = "background-color:#ffffff;border:0px;";

QFont placeholderFont()
{
    QFont font(QStringLiteral("Calibri"), 7);
    font.setWeight(QFont::Normal);
    return font;
}
} // namespace

ReportView::ReportView(int number, double scale, int width, int height)
    : m_number(number), m_scale(scale), m_width(width), m_height(height)
{
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignHCenter);
    setStyleSheet(QString::fromLatin1(screenStyle));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    newScene();
    showPlaceholder();
    rescaleImage(m_scale);
}

ReportView::~ReportView()
{
    delete m_scene;
}

// The view gets the new scene before the old one is deleted, so it never refers to a deleted
// scene. Deleting the old scene deletes its items, hence the new text item and the cleared
// m_picture. The text item is not in the scene yet; the caller adds it.
void ReportView::newScene()
{
    QGraphicsScene *old = m_scene;
    m_scene = new QGraphicsScene;
    m_picture = nullptr;
    m_text = new QGraphicsSimpleTextItem;
    setScene(m_scene);
    delete old;
}

void ReportView::showPlaceholder()
{
    m_text->setText(tr("Click on\n an image\n to insert"));
    m_text->setFont(placeholderFont());
    if (!m_text->scene())
        m_scene->addItem(m_text);
    m_scene->setSceneRect(m_text->boundingRect());
    fitInView(m_text, Qt::KeepAspectRatio);
}

bool ReportView::addImage(const QPixmap &picture, const QString &fileName)
{
    if (m_holdsPicture || int(m_width) == 0 || picture.isNull() || picture.width() == 0)
        return false;
    m_fileName = fileName;
    newScene();
    m_picture = m_scene->addPixmap(picture);
    m_holdsPicture = true;
    rescaleImage(m_scale);
    m_scene->addItem(m_text);
    QFont caption(QStringLiteral("Calibri"));
    caption.setBold(true);
    // The view shrinks the whole scene to the slot, so the caption has to grow with the picture to
    // stay readable: a height of 600 gives 41 points.
    caption.setPointSize(picture.height() / 15 + 1);
    m_text->setFont(caption);
    m_text->setText(fileName);
    m_text->setPos(0, picture.height());
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    return true;
}

bool ReportView::addTextFile(const QString &infoText)
{
    m_infoText = infoText;
    return true;
}

QString ReportView::getTitle() const
{
    return m_holdsPicture ? m_fileName : QString();
}

QString ReportView::getTextFile() const
{
    return m_holdsPicture ? m_infoText : QString();
}

QPixmap ReportView::getImage() const
{
    return m_holdsPicture && m_picture ? m_picture->pixmap() : QPixmap();
}

QString ReportView::getFlag() const
{
    return m_holdsPicture ? m_followUp + QLatin1Char('\n') : QString();
}

void ReportView::removeImage()
{
    if (!m_holdsPicture)
        return;
    newScene();
    m_holdsPicture = false;
    showPlaceholder();
    rescaleImage(m_scale);
}

void ReportView::rescaleImage(double scale)
{
    m_scale = scale;
    setFixedSize(int(m_width * scale), int(m_height * scale));
}

// An empty slot is hidden and leaves no gap in print. restorePrint decides by the same flag, so
// the slot must not be filled or emptied between the two calls.
void ReportView::preparePrint()
{
    if (m_holdsPicture) {
        setStyleSheet(QString::fromLatin1(printStyle));
    } else {
        m_text->setText(QStringLiteral(" "));
        hide();
    }
}

void ReportView::restorePrint()
{
    if (m_holdsPicture) {
        setStyleSheet(QString::fromLatin1(screenStyle));
    } else {
        show();
        showPlaceholder();
    }
}

void ReportView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        event->ignore();
    QGraphicsView::mousePressEvent(event);
}

void ReportView::mouseReleaseEvent(QMouseEvent *event)
{
    // On a filled slot every button except the middle one takes the picture out; on an empty slot
    // only the left button sends the signal.
    if (event->button() == Qt::MiddleButton) {
        event->ignore();
    } else if (m_holdsPicture) {
        qCDebug(lcLibrary) << "ReportView: slot" << m_number << "emptied";
        removeImage();
        emit mouseReleased(m_imageId, m_prefix, m_position);
        m_position = QPoint(0, 0);
    } else if (event->button() == Qt::LeftButton) {
        emit emptySlotClicked(m_number);
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void ReportView::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
    QGraphicsView::mouseMoveEvent(event);
}

void ReportView::wheelEvent(QWheelEvent *event)
{
    // The slot never scrolls; the wheel belongs to the report window.
    event->ignore();
}

void ReportView::resizeEvent(QResizeEvent *event)
{
    // The scale set by fitInView depends on the size of the view, so it is worked out again after
    // each resize.
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    QGraphicsView::resizeEvent(event);
}
