/*
 * Asks the user for one number or one line of text in a modal dialog and returns the answer. Both
 * static-style calls follow the same path: build a local dialog, prepare it, fill the generated
 * form, run it through Prompt::exec, then read the field. Nothing is kept between calls.
 */
#include "widgets/BrelvantaGridDialog.h"

#include "ui_Dialog.h"
#include "ui_GaugeDialog.h"
#include "widgets/Prompt.h"

#include <QIcon>

namespace {
void prepare(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setModal(true);
    // Replaces the whole set of window flags, and setWindowFlags hides a visible widget, so this
    // runs before the dialog is shown.
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
}
} // namespace

BrelvantaGridDialog::BrelvantaGridDialog(QWidget *parent)
    : QDialog(parent)
{
}

BrelvantaGridDialog::~BrelvantaGridDialog() = default;

double BrelvantaGridDialog::getDouble(const QString &title, const QString &label, double value, double minimum,
                                      double maximum, int decimals, double step, bool *accepted, QWidget *parent)
{
    QDialog dialog(parent);
    prepare(dialog);
    Ui::GaugeDialog form;
    form.setupUi(&dialog);
    // Limits first, so that the value is shown inside them and rounded.
    form.doubleSpinBox->setMinimum(minimum);
    form.doubleSpinBox->setMaximum(maximum);
    form.doubleSpinBox->setDecimals(decimals);
    form.doubleSpinBox->setSingleStep(step);
    // The spin box clamps to the limits: 12.5 with a maximum of 10 is shown, and returned if
    // accepted unchanged, as 10.
    form.doubleSpinBox->setValue(value);
    form.groupBox->setTitle(title);
    dialog.setWindowTitle(title);
    form.label->setText(label);
    QObject::connect(form.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    const bool ok = Prompt::exec(dialog) == QDialog::Accepted;
    if (accepted)
        *accepted = ok;
    // Cancelling also yields 0.0, which can be a real answer; only `accepted` tells them apart.
    // The field is still readable because accepting hides the dialog without destroying it.
    return ok ? form.doubleSpinBox->value() : 0.0;
}

QString BrelvantaGridDialog::getText(const QString &title, const QString &label, const QString &text, bool *accepted,
                                     QWidget *parent)
{
    QDialog dialog(parent);
    prepare(dialog);
    Ui::Dialog form;
    form.setupUi(&dialog);
    form.groupBox->setTitle(title);
    dialog.setWindowTitle(title);
    form.label->setText(label);
    form.lineEdit->setText(text);
    QObject::connect(form.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    const bool ok = Prompt::exec(dialog) == QDialog::Accepted;
    if (accepted)
        *accepted = ok;
    // An empty string may be a cancel or an accepted empty field, so callers that care must pass
    // `accepted`.
    return ok ? form.lineEdit->text() : QString();
}
