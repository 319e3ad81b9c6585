#pragma once

#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QToolButton;

// The small row of buttons and edits floating over the top left corner of
// a comparison view (zoom, rotation, the view's own commands), in the order
// they are added. Its background is clear, so the picture shows around it.
class ViewStrip : public QWidget
{
    Q_OBJECT

public:
    // spacing < 0 keeps the style's spacing.
    explicit ViewStrip(QWidget *view, int spacing = 2);

    // An icon of the comparison icons, 25 × 25; a checkable one has the
    // look of the window's other toggles.
    QToolButton *addButton(const QString &icon, const QString &toolTip, bool checkable = false);
    // A value edit 50 × 25 with an input mask (the unit shown after the value).
    QLineEdit *addEdit(const QString &inputMask, const QString &text);

private:
    QHBoxLayout *m_layout;
};
