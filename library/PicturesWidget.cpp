#include "library/PicturesWidget.h"

PicturesWidget::PicturesWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void PicturesWidget::loadPictures(const QString &)
{
}
