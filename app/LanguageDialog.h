#pragma once

#include <QDialog>
#include <QStringList>

// The first run's choice of the interface language.
class LanguageDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Index of the chosen name, or -1 when the dialog is cancelled or closed.
    static int getLanguage(const QStringList &languages);
};
