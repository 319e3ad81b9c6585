/*
 * Wraps a content widget and stops its layout requests unless its size hints differ from the last
 * ones stored, in which case updateGeometry() tells the outer layout.
 */
#include "widgets/HintFence.h"

#include <QEvent>

HintFence::HintFence(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
{
    // The fence becomes the parent and so deletes the content with itself; content must not be
    // null.
    m_content->setParent(this);
    setSizePolicy(m_content->sizePolicy());
    m_hint = m_content->sizeHint();
    m_least = m_content->minimumSizeHint();
}

QSize HintFence::sizeHint() const { return m_content->sizeHint(); }

QSize HintFence::minimumSizeHint() const { return m_content->minimumSizeHint(); }

bool HintFence::event(QEvent *event)
{
    // Sent when the content's layout has placed its items again.
    if (event->type() == QEvent::LayoutRequest) {
        const QSize hint = m_content->sizeHint();
        const QSize least = m_content->minimumSizeHint();
        if (hint != m_hint || least != m_least) {
            m_hint = hint;
            m_least = least;
            updateGeometry();
        }
        return true;
    }
    return QWidget::event(event);
}

void HintFence::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the content, so each resize has to place it by hand.
    m_content->setGeometry(rect());
}
