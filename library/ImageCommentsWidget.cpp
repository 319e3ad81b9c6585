#include "library/ImageCommentsWidget.h"

#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ImageCommentsWidget::ImageCommentsWidget()
    : m_edit(new QTextEdit)
    , m_ok(new QPushButton(tr("OK")))
    , m_cancel(new QPushButton(tr("Cancel")))
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(300, 200);
    // A comment comes from a file that may come from elsewhere: never markup.
    m_edit->setAcceptRichText(false);
    // Tab goes on to the buttons; a comment has no tabs.
    m_edit->setTabChangesFocus(true);

    auto *group = new QGroupBox(tr("Comments"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_edit);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setStyleSheet(BrelvantaStyle::messageBoxButtons());
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::released, this, &ImageCommentsWidget::okReleased);
    connect(m_cancel, &QPushButton::released, this, &QWidget::close);
}

void ImageCommentsWidget::exec(const QString &path, const QString &text)
{
    m_edit->setPlaceholderText(tr("Write comments here."));
    m_text = text;
    m_path = path;
    if (!text.isEmpty())
        m_edit->setPlainText(text);
    m_cursor = m_edit->textCursor();
    m_cursor.movePosition(QTextCursor::Start);
    m_cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(m_cursor);
    Prompt::keepAbove(*this);
    show();
    // Frameless, it is not given the keyboard by every window manager.
    activateWindow();
    m_edit->setFocus();
}

void ImageCommentsWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_cancel->animateClick();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ImageCommentsWidget::okReleased()
{
    // Closed before the comment is written: the editor stays on top, and a
    // refusal of the write would open under it.
    close();
    emit txtFileChanged(m_path, m_edit->toPlainText());
}
