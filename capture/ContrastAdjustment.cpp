/*
 * Builds a dialog titled "Adjust Image", keeps the view pointer it is given and runs through
 * Prompt::exec.
 */
#include "capture/ContrastAdjustment.h"

#include "app/Prompt.h"

ContrastAdjustment::ContrastAdjustment(BrelvantaViewHandler *viewArg, QWidget *parent)
    : QDialog(parent)
    , view(viewArg)
{
    setWindowTitle(tr("Adjust Image"));
}

void ContrastAdjustment::runDialog()
{
    Prompt::exec(*this);
}

void ContrastAdjustment::setClahe(bool) {}

void ContrastAdjustment::reset() {}
