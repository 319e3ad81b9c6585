#include "widgets/BrelvantaFontDialog.h"

#include <QKeyEvent>

BrelvantaFontDialog::BrelvantaFontDialog()
    : QFontDialog(nullptr)
{
    setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
}

void BrelvantaFontDialog::done(int)
{
    // Finishing the chooser confirms the owning dialog; the chooser stays open.
    emit okParent();
}

void BrelvantaFontDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit closeParent();
    event->accept();
}
