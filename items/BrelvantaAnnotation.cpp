/*
 * Keeps the raw text of a note and renders it into a child label. setText stores the string and
 * showText builds the label's HTML from it, so a new brush can recolour the label from the same
 * text. Undo hides the item and sets a flag, which leaves redo nothing to rebuild.
 */
#include "items/BrelvantaAnnotation.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/LabelTextItem.h"

#include <QGraphicsTextItem>

BrelvantaAnnotation::BrelvantaAnnotation(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : BrelvantaMeasurementsSegment(pen, font, brush, scene)
{
    textItem = new LabelTextItem(this);
    textItem->setFont(this->font);
}

BrelvantaAnnotation::~BrelvantaAnnotation() = default;

bool BrelvantaAnnotation::hasResult() { return true; }

QList<MeasurementRow> BrelvantaAnnotation::getData() { return {}; }

void BrelvantaAnnotation::undo()
{
    hide();
    undone = true;
}

void BrelvantaAnnotation::redo()
{
    show();
    undone = false;
}

bool BrelvantaAnnotation::isUndone() { return undone; }

void BrelvantaAnnotation::setItemBrush(QBrush brushArg)
{
    // The base takes the brush first, since showText reads the label colour from it.
    BrelvantaMeasurementsSegment::setItemBrush(brushArg);
    if (!m_text.isEmpty())
        showText();
}

void BrelvantaAnnotation::setText(const QString &text)
{
    m_text = text;
    showText();
}

QString BrelvantaAnnotation::getText() const { return m_text; }

void BrelvantaAnnotation::showText()
{
    // Escaped and kept as typed: markup in a note is text, and no file is loaded for an <img>.
    const QString html = m_text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    textItem->setHtml(BrelvantaItemsGroup::labelHtml(html, brush.color(), shared().labelBackgroundAlpha));
}
