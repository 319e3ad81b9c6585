#pragma once

#include <QWidget>

// Minimal stand-in until the real class lands.
class BrelvantaCopyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BrelvantaCopyWidget(QWidget *parent = nullptr);
};
