/*
 * Drives print dialogs by polling the top-level windows from a timer. look() queues print() for a
 * visible print dialog and says Yes to the replace question; print() can also be called directly
 * with a dialog. The two flags keep a tick from starting on a dialog that is already being
 * answered.
 */
#include "PrintDialogDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QTest>

PrintDialogDriver::PrintDialogDriver(const QString &path)
    : m_path(path)
{
    connect(&m_timer, &QTimer::timeout, this, &PrintDialogDriver::look);
    m_timer.start(10);
}

int PrintDialogDriver::print(QDialog &dialog)
{
    // The dialog offers the PDF printer once it is shown.
    dialog.show();
    // These are the object names inside Qt's own dialog; without these widgets nothing is clicked
    // and the result is Rejected.
    auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    if (!printers || !file || !buttons)
        return QDialog::Rejected;
    const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
    // Without a PDF entry the printer already chosen stays.
    if (pdf >= 0)
        printers->setCurrentIndex(pdf);
    file->setText(m_path);
    ++m_printed;
    // Qt's question about an existing file is answered from inside the click.
    m_clicking = true;
    // A question opened by the click runs its own event loop in here, where the timer goes on
    // ticking. m_clicking makes those ticks skip the print dialog, still visible, and see only to
    // the question.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    m_clicking = false;
    return dialog.result();
}

int PrintDialogDriver::printFromPreview(QDialog &preview)
{
    const QList<QAction *> actions = preview.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == QLatin1String("Print")) {
            action->trigger();
            return preview.result();
        }
    }
    return QDialog::Rejected;
}

void PrintDialogDriver::look()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        if (auto *question = qobject_cast<QMessageBox *>(window)) {
            // Other message boxes are left open, as only this English text is matched.
            if (question->text().contains(QLatin1String("already exists")) && question->button(QMessageBox::Yes))
                question->button(QMessageBox::Yes)->click();
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(window); dialog && !m_clicking && !m_queued) {
            // Out of this timer's call: the question the click brings is answered by its next one.
            m_queued = true;
            // With the dialog as context, the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [this, dialog] {
                print(*dialog);
                m_queued = false;
            });
        }
    }
}
