/*
 * Draws an arrow whose head sits at its start, with an optional text at its end, and lets the
 * text, either end or the whole be dragged. shaftLine holds the two ends; drawing and end drags go
 * through drawArrow, which keeps the head in step. mousePress picks a dragMode that mouseMove then
 * follows. finishRendering and askAnnotationText share one dialog for the text.
 */
#include "items/BrelvantaLineAnnotation.h"

#include "items/StrokeLineItem.h"
#include "widgets/Prompt.h"
#include "widgets/SharedInputForms.h"

#include <QCursor>
#include <QDialog>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QIcon>
#include <cmath>

namespace {

bool same(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-12 && std::abs(a.y() - b.y()) < 1e-12;
}

bool within15(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= 15 && std::abs(a.y() - b.y()) <= 15;
}

} // namespace

BrelvantaLineAnnotation::BrelvantaLineAnnotation(QPen pen, QFont font, QBrush brush, bool withTextArg,
                                                 QGraphicsScene *scene)
    : BrelvantaAnnotation(pen, font, brush, scene)
    , withText(withTextArg)
{
    shaftLine = new StrokeLineItem(this);
    headLine1 = unplacedPart<StrokeLineItem>();
    headLine2 = unplacedPart<StrokeLineItem>();
    for (QGraphicsLineItem *line : {shaftLine, headLine1, headLine2})
        line->setPen(this->pen);
    // A plain arrow never shows its text.
    if (!withText)
        textItem->hide();
    type = LINETEXT_ACTION;
}

BrelvantaLineAnnotation::~BrelvantaLineAnnotation() = default;

void BrelvantaLineAnnotation::initiateRendering(QPointF p)
{
    shaftLine->setLine(QLineF(p, p));
    // The empty text waits by the arrow until it goes to the arrow's end.
    textItem->setPos(p);
}

void BrelvantaLineAnnotation::renderScene(QPointF p) { drawArrow(shaftLine->line().p1(), p); }

void BrelvantaLineAnnotation::finishRendering(QPointF)
{
    const QLineF line = shaftLine->line();
    // A click without a drag leaves a shaft of length 0; drawing it once more takes the short
    // branch of drawArrow, which hides the head.
    if (same(line.p1(), line.p2()))
        renderScene(line.p2());
    textItem->setPos(line.p2());
    if (!withText) {
        textItem->hide();
        return;
    }
    QString text;
    // Over the window that shows the line.
    const QGraphicsScene *shown = scene();
    QWidget *window = shown && !shown->views().isEmpty() ? shown->views().constFirst()->window() : nullptr;
    if (runTextDialog(text, false, window))
        setText(text);
}

// The factor k brings the shaft's direction to length 35, and c and s, the cosine and sine of 15
// degrees, turn it to either side. From (0, 0) to (100, 0) the head strokes end near (33.8, -9.1)
// and (33.8, 9.1). A shaft of 15 or less shows no head, which also keeps k from dividing by 0.
void BrelvantaLineAnnotation::drawArrow(QPointF a, QPointF b)
{
    shaftLine->setLine(QLineF(a, b));
    const QPointF d = b - a;
    const double e = std::hypot(d.x(), d.y());
    if (e > 15) {
        const double c = 0.96592582628;
        const double s = 0.2588190451;
        const double k = 35 / e;
        headLine1->setLine(QLineF(a, QPointF(a.x() + (d.x() * c + d.y() * s) * k, a.y() + (d.y() * c - d.x() * s) * k)));
        headLine2->setLine(QLineF(a, QPointF(a.x() + (d.x() * c - d.y() * s) * k, a.y() + (d.x() * s + d.y() * c) * k)));
        headLine1->show();
        headLine2->show();
    } else {
        headLine1->hide();
        headLine2->hide();
    }
}

QLineF BrelvantaLineAnnotation::shaft() const { return shaftLine->line(); }

bool BrelvantaLineAnnotation::hasHead() const { return headLine1->isVisible() && headLine2->isVisible(); }

bool BrelvantaLineAnnotation::isTextShown() const { return textItem->isVisible(); }

// Answers in scene coordinates, whereas shaft() gives item coordinates; the two differ once the
// item has been moved.
QPointF BrelvantaLineAnnotation::textPosition() const { return textItem->scenePos(); }

// The text is tested first because it is placed at the arrow's end and would otherwise be caught
// as that end. On an arrow so short that both ends are in reach, p2 is taken.
void BrelvantaLineAnnotation::mousePress(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    const QLineF line = shaftLine->line();
    lastDragPoint = scenePos;
    if (textItem->isVisible() && textItem->contains(textItem->mapFromParent(q)))
        dragMode = 1;
    else if (within15(q, line.p2()))
        dragMode = 3; // the end before the start
    else if (within15(q, line.p1()))
        dragMode = 2;
    else
        dragMode = 4;
}

// A dragged end jumps to the pointer, in item coordinates, while the text and the whole item shift
// by the step since the last event, so lastDragPoint has to be renewed on each move.
void BrelvantaLineAnnotation::mouseMove(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    const QPointF delta = scenePos - lastDragPoint;
    const QLineF line = shaftLine->line();
    switch (dragMode) {
    case 1:
        textItem->moveBy(delta.x(), delta.y());
        break;
    case 2:
        drawArrow(q, line.p2());
        break;
    case 3:
        drawArrow(line.p1(), q);
        break;
    case 4:
        moveBy(delta.x(), delta.y());
        break;
    default:
        break;
    }
    lastDragPoint = scenePos;
}

void BrelvantaLineAnnotation::mouseRelease(QPointF) {}

// text is both the starting value and the result, and a cancelled dialog leaves it alone. setupUi
// has to run before the form's widgets are used, and the input is read before deleteLater gives
// the dialog up.
bool BrelvantaLineAnnotation::runTextDialog(QString &text, bool atCursor, QWidget *parent)
{
    auto *dialog = new QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    Ui::Dialog form;
    form.setupUi(dialog);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    form.groupBox->setTitle(QStringLiteral("Annotation"));
    form.lineEdit->setText(text);
    QObject::connect(form.okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    if (atCursor)
        dialog->move(QCursor::pos());
    const bool accepted = Prompt::exec(*dialog) == QDialog::Accepted;
    if (accepted)
        text = form.lineEdit->text();
    dialog->deleteLater();
    return accepted;
}

// On cancel the current text comes back, so a caller cannot tell that from an unchanged text.
QString BrelvantaLineAnnotation::askAnnotationText(const QString &current, QWidget *parent)
{
    QString text = current;
    return runTextDialog(text, true, parent) ? text : current;
}
