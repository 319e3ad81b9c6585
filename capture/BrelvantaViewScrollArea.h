#pragma once

#include <QScrollArea>

// Minimal stand-in until the real class lands.
class BrelvantaViewScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit BrelvantaViewScrollArea(QWidget *parent);

signals:
    void scrollUp();
    void scrollDown();
};
