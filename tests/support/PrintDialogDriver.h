#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QDialog;

// Answers Qt's print dialog as a user who prints to a PDF file does: the
// PDF printer chosen, the file's name typed, Print clicked, and Qt's own
// question whether to replace an existing file answered Yes. It watches
// for the dialog while it lives (the preview opens one of its own) and
// answers a dialog handed to it (the program's through Prompt) at once.
class PrintDialogDriver : public QObject
{

public:
    explicit PrintDialogDriver(const QString &path);
    // Fills the dialog and clicks Print; the dialog's result.
    int print(QDialog &dialog);
    // Triggers the print action of a print preview; the preview's result.
    int printFromPreview(QDialog &preview);
    int printed() const { return m_printed; }

private:
    void look();

    QString m_path;
    QTimer m_timer;
    int m_printed = 0;
    bool m_clicking = false;
    bool m_queued = false;
};
