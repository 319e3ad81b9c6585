#pragma once

#include <QDialog>

// Modal one-line input on the shared forms: a number on the gauge form and a
// text on the annotation form. Each call builds, runs and destroys its dialog.
class BrelvantaGridDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BrelvantaGridDialog(QWidget *parent = nullptr);
    ~BrelvantaGridDialog() override;

    // Accepted: the value, inside the limits and rounded to the decimals.
    // Rejected or closed: 0.0 and *accepted false. Both open over `parent`.
    static double getDouble(const QString &title, const QString &label, double value, double minimum,
                            double maximum, int decimals, double step, bool *accepted, QWidget *parent = nullptr);
    // Rejected or closed: a null string and *accepted false, whatever was typed.
    static QString getText(const QString &title, const QString &label, const QString &text, bool *accepted,
                           QWidget *parent = nullptr);
};
