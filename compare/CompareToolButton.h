#pragma once

#include <QString>
#include <QToolButton>

// The 35 x 35 icon button of the comparison windows' tool bars, in the
// program's blue look. The margins shrink the icon inside the fixed face.
class CompareToolButton : public QToolButton
{
    Q_OBJECT

public:
    CompareToolButton(QWidget *parent, const QString &iconPath, const QString &text, bool checkable,
                      const QString &toolTip, int widthMargin = 0, int heightMargin = 0);

    static const int faceSize = 35;
};
