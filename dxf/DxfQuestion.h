#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every question of the DXF window that has a choice goes through here: each
// one gives up work on its Yes or OK (a drawing not saved, or what a file
// held that its save cannot keep), so none takes a key typed for the window
// before it was shown (a Space or Enter meant for the drawing).
class DxfQuestion
{
public:
    // Whether the user answered `yes`; `no` and closing the box keep the work.
    static bool agreed(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                       QMessageBox::StandardButton yes, QMessageBox::StandardButton no,
                       QMessageBox::StandardButton defaultButton);
};
