#pragma once

#include <QToolButton>

// The tool button with the program's blue look, used by the capture bar, the
// side tool panel and the camera panels.
class VereviduZiveziv : public QToolButton
{
    Q_OBJECT

public:
    // The icon is shown at (width - marginWidth) x (height - marginHeight).
    VereviduZiveziv(QWidget *parent, const QString &iconPath, const QString &text, int width, int height,
                    int marginWidth, int marginHeight);

    static QString blueStyle();
    static QString checkedStateStyle();
};
