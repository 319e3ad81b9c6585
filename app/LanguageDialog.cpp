/*
 * Shows a dialog with one radio button per language name and turns the user's pick into a list
 * index. The widgets live only for the one call, owned by a dialog on the stack. The caller stores
 * the index as the language setting, so the order of the names matters.
 */
#include "app/LanguageDialog.h"

#include "app/AppLog.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int LanguageDialog::getLanguage(const QStringList &languages)
{
    qCDebug(lcApp) << "LanguageDialog::getLanguage";
    QDialog dialog(nullptr, Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("languageDialog"));
    dialog.setStyleSheet(QStringLiteral("background-color:white;"));

    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(QStringLiteral("Select Your Language:"), &dialog);
    label->setStyleSheet(QStringLiteral("background-color:white;"));
    QFont font(QStringLiteral("Verdana"));
    font.setStyle(QFont::StyleNormal);
    font.setPixelSize(12);
    label->setFont(font);
    layout->addWidget(label);

    QList<QRadioButton *> radios;
    for (const QString &name : languages) {
        auto *radio = new QRadioButton(name, &dialog);
        radios << radio;
        layout->addWidget(radio);
    }
    // Radio buttons with the same parent exclude one another, so one stays checked from here on.
    if (!radios.isEmpty())
        radios.first()->setChecked(true);

    auto *box = new QDialogButtonBox(&dialog);
    auto *next = new QPushButton(QStringLiteral("Next"), box);
    next->setDefault(true);
    box->addButton(next, QDialogButtonBox::ActionRole);
    QPushButton *cancel = box->addButton(QDialogButtonBox::Cancel);
    // On the buttons themselves: the dialog's plain white background would
    // otherwise cascade onto them and hide their white text.
    next->setStyleSheet(BrelvantaStyle::messageBoxButtons());
    cancel->setStyleSheet(BrelvantaStyle::messageBoxButtons());
    // A button with ActionRole does not make the box emit accepted, so Next's own click must end
    // the dialog.
    connect(next, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(box);

    if (Prompt::exec(dialog) != QDialog::Accepted)
        return -1;
    // The radios keep the order of the names: picking the third returns 2.
    for (int i = 0; i < radios.size(); ++i) {
        if (radios.at(i)->isChecked())
            return i;
    }
    // Reached when Next is pressed with an empty list.
    return -1;
}
