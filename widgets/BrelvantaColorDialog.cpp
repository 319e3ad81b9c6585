/*
 * Swallows key presses that reach the embedded chooser, so Escape never gets to QDialog's handler,
 * which would close it.
 */
#include "widgets/BrelvantaColorDialog.h"

#include <QKeyEvent>

BrelvantaColorDialog::BrelvantaColorDialog()
    : QColorDialog(nullptr)
{
    setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
}

void BrelvantaColorDialog::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}
