#pragma once

#include <QCoreApplication>

class QDialog;
class QWidget;

// Asks which resolution the two HDMI capture devices deliver. The answer is
// only returned; the camera layer applies it and stores the new frame size.
class DeviceResolutionDialog
{
    Q_DECLARE_TR_FUNCTIONS(DeviceResolutionDialog)

public:
    enum Choice { Cancelled = -1, UltraHd = 0, FullHd = 1, Hd = 2 };

    // The button checked when the dialog opens: the stored frame width of one
    // of the two devices, else Ultra HD. Nothing is written.
    static Choice preselection();

    // Runs the dialog over `parent`; any close without OK is Cancelled.
    static int ask(QWidget *parent = nullptr);

private:
    static QDialog *build(Choice preselected, QWidget *parent);
};
