/*
 * Paints plain one-line text cut to the room it has, and leaves rich or wrapped text to QLabel.
 * The same plain() test gates the minimum width, the shown text and the painting, so the three
 * agree; whether the text is cut is found by comparing the shown text with the full one.
 */
#include "widgets/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

bool ElidedLabel::plain() const
{
    return !wordWrap() && textFormat() != Qt::RichText
           && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

QRect ElidedLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    if (!plain())
        return full;
    const QMargins frame = contentsMargins();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) + 2 * margin() + frame.left()
                      + frame.right();
    // With a 12 px ellipsis, margin 2 and contents margins of 1 on each side, least is 18; a label
    // whose full hint is 10 wide keeps 10.
    return QSize(qMin(least, full.width()), full.height());
}

QString ElidedLabel::shownText() const
{
    if (!plain())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

bool ElidedLabel::isElided() const
{
    return shownText() != text();
}

bool ElidedLabel::event(QEvent *event)
{
    // A tooltip of its own wins; otherwise a cut text is shown whole.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (!plain()) {
        QLabel::paintEvent(event);
        return;
    }
    // Calling QFrame here rather than QLabel draws the frame without QLabel's uncut text under the
    // elided one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, textRect(), int(align), palette(), isEnabled(),
                          shownText(), foregroundRole());
}
