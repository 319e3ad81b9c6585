/*
 * Builds a square tool button in its constructor: one style sheet covers all its states, and the
 * margins shrink only the icon, not the face.
 */
#include "compare/CompareToolButton.h"

#include <QIcon>

CompareToolButton::CompareToolButton(QWidget *parent, const QString &iconPath, const QString &text,
                                     bool checkable, const QString &toolTip, int widthMargin, int heightMargin)
    : QToolButton(parent)
{
    // Where several states apply the later rule wins: hovering shows grey
    // even on a checked or pressed button.
    setStyleSheet(QStringLiteral(
        "QToolButton::enabled{background:#5097b5; color:white; border-radius:5px;border:1px solid #5097b5;} "
        "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:5px; border:1px solid #b3b3b3; }"
        "QToolButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid #b3b3b3;}"
        "QToolButton::!enabled{background:lightGray; color:white; border-radius:5px;border:1px solid lightGray;}"
        "QToolButton:hover{background:#c0c0c0;color:black; border-radius:5px; border:1px solid #c0c0c0; }"));
    setIcon(QIcon(iconPath));
    setFixedSize(faceSize, faceSize);
    setCheckable(checkable);
    setToolTip(toolTip);
    setText(text);
    // Margins of 10 and 6 leave an icon area of 25 x 29 in the 35 x 35 face. The margin is the
    // total for both sides, not for each.
    setIconSize(QSize(faceSize - widthMargin, faceSize - heightMargin));
}
