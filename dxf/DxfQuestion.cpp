/*
 * Asks through a two-button box; any result other than yes counts as not agreed.
 */
#include "dxf/DxfQuestion.h"

#include "widgets/Prompt.h"

bool DxfQuestion::agreed(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         QMessageBox::StandardButton yes, QMessageBox::StandardButton no,
                         QMessageBox::StandardButton defaultButton)
{
    // Named, so that it lasts until the box has returned.
    const Prompt::ErasingQuestion erasing;
    return Prompt::message(icon, parent, title, text, yes | no, defaultButton) == yes;
}
