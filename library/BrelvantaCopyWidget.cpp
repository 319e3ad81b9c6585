#include "library/BrelvantaCopyWidget.h"

BrelvantaCopyWidget::BrelvantaCopyWidget(QWidget *parent)
    : QWidget(parent)
{
}
