#pragma once

#include <QColorDialog>

// The colour chooser embedded in the label-font dialog, without buttons.
class BrelvantaColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    BrelvantaColorDialog();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
