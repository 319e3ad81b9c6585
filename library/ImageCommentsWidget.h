#pragma once

#include <QString>
#include <QTextCursor>
#include <QWidget>

class QPushButton;
class QTextEdit;

// The small window in which the comment of a picture is written.
class ImageCommentsWidget : public QWidget
{
    Q_OBJECT

public:
    ImageCommentsWidget();

    // Shows the window for the picture at path with its comment; returns at once.
    void exec(const QString &path, const QString &text);

    QTextEdit *textEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void txtFileChanged(QString path, QString text);

public slots:
    void okReleased();

protected:
    void focusOutEvent(QFocusEvent *) override {}
    // Escape cancels; Return or Enter presses the button that has the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_path;
    QString m_text;
    QTextCursor m_cursor;
    QTextEdit *m_edit;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
