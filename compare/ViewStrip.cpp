/*
 * Builds a strip of 25 pixel high controls over a view, one call for each control. Every new
 * control goes to the end of a horizontal layout, which makes the strip its parent and so its
 * owner. The returned pointer is for the caller to connect signals; nothing is connected here.
 */
#include "compare/ViewStrip.h"

#include "compare/CompareToolButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString iconFolder = QStringLiteral(":/Tavrix/images/transparent icons/");

const QString buttonStyle = QStringLiteral(
    "QToolButton{background:#5097b5; border:1px solid #5097b5; border-radius:3px;}"
    "QToolButton:hover{background:#c0c0c0; border:1px solid #c0c0c0;}"
    "QToolButton:pressed{background:#b3b3b3; border:1px solid #b3b3b3;}");

} // namespace

ViewStrip::ViewStrip(QWidget *view, int spacing) : QWidget(view), m_layout(new QHBoxLayout(this))
{
    move(10, 10);
    setFixedSize(200, 30);
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    // From here the layout sets the strip's size to its own size hint, so the strip grows with
    // each control added and the 200 × 30 above is only a start.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        m_layout->setSpacing(spacing);
}

QToolButton *ViewStrip::addButton(const QString &icon, const QString &toolTip, bool checkable)
{
    QToolButton *button = nullptr;
    if (checkable) {
        button = new CompareToolButton(nullptr, iconFolder + icon, QString(), true, toolTip);
        button->setIconSize(QSize(25, 25));
    } else {
        button = new QToolButton;
        button->setIcon(QIcon(iconFolder + icon));
        button->setToolTip(toolTip);
        // The strip's clear background has no selector and so reaches its children as well; a
        // plain button needs its own style to be seen.
        button->setStyleSheet(buttonStyle);
    }
    button->setFixedSize(25, 25);
    m_layout->addWidget(button);
    return button;
}

QLineEdit *ViewStrip::addEdit(const QString &inputMask, const QString &text)
{
    auto *edit = new QLineEdit;
    edit->setFixedSize(50, 25);
    // The mask is in place first, so the text is fitted into its blanks as it is set.
    edit->setInputMask(inputMask);
    edit->setText(text);
    edit->setStyleSheet(QStringLiteral("border:2px solid #5097b5;background:white;"));
    m_layout->addWidget(edit);
    return edit;
}
