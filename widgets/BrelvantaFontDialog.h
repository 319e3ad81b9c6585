#pragma once

#include <QFontDialog>

// The font chooser embedded in the label-font dialog: it has no buttons of
// its own and reports to the owning dialog instead of closing.
class BrelvantaFontDialog : public QFontDialog
{
    Q_OBJECT

public:
    BrelvantaFontDialog();

    void done(int result) override;

signals:
    void okParent();
    void closeParent();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
