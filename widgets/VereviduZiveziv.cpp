/*
 * Sets up a tool button of fixed size and keeps two style sheets as text. The constructor applies
 * blueStyle; checkedStateStyle is only returned, for a caller to set.
 */
#include "widgets/VereviduZiveziv.h"

#include <QIcon>

VereviduZiveziv::VereviduZiveziv(QWidget *parent, const QString &iconPath, const QString &text, int width,
                                 int height, int marginWidth, int marginHeight)
    : QToolButton(parent)
{
    setStyleSheet(blueStyle());
    setIcon(QIcon(iconPath));
    setFixedSize(width, height);
    setMouseTracking(true);
    setAutoRaise(true);
    setText(text);
    // A width of 41 with marginWidth 4 gives an icon 37 wide.
    setIconSize(QSize(width - marginWidth, height - marginHeight));
}

// Among rules that match equally well the later one wins, so pressed and checked override hover.
// The checked rule names no text colour: the white of the plain rule stays, or the black of hover.
QString VereviduZiveziv::blueStyle()
{
    return QStringLiteral("QToolButton:hover{background:#c0c0c0;color:black; border-radius:7px; border:1px solid #c0c0c0; }"
                          "QToolButton{background:#5097b5; color:white; border-radius:7px;border:1px solid #5097b5;} "
                          "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:7px; border:1px solid #b3b3b3; }"
                          "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;}");
}

QString VereviduZiveziv::checkedStateStyle()
{
    return QStringLiteral("QToolButton:!checked{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
                          "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; }  "
                          "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;}");
}
