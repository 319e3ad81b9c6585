#pragma once

#include <QSize>
#include <QWidget>

// Holds one widget that fills it, and tells the layout it sits in of a new
// size only when that widget's size hints changed. Qt's layouts pass every
// text change of a label on to the top (a status bar then repaints itself
// and all its labels whole), even when the texts take the same room.
class HintFence : public QWidget
{
public:
    explicit HintFence(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content;
    QSize m_hint;
    QSize m_least;
};
