#include "library/PicturesWidget.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QStringList pictureFilters{QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.tif"),
                                 QStringLiteral("*.tiff"), QStringLiteral("*.png")};
const QStringList documentFilters{QStringLiteral("*.pdf"), QStringLiteral("*.doc"),  QStringLiteral("*.docx"),
                                  QStringLiteral("*.xls"), QStringLiteral("*.xlsx"), QStringLiteral("*.avi"),
                                  QStringLiteral("*.wav")};

} // namespace

PicturesWidget::PicturesWidget(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &PicturesWidget::openEntry);
}

void PicturesWidget::loadPictures(const QString &folder)
{
    m_folder = folder;
    clear();
    const QDir dir(folder);
    const QDir::Filters files = QDir::Files | QDir::NoDotAndDotDot;
    addItems(dir.entryList(pictureFilters, files, QDir::Name | QDir::IgnoreCase));
    addItems(dir.entryList(documentFilters, files, QDir::Name | QDir::IgnoreCase));
}

void PicturesWidget::openEntry(QListWidgetItem *item)
{
    if (item)
        emit selectImage(m_folder + item->text());
}

void PicturesWidget::loadNextImage()
{
    openNeighbour(1);
}

void PicturesWidget::loadPreviousImage()
{
    openNeighbour(-1);
}

void PicturesWidget::openNeighbour(int step)
{
    // Paging visits the pictures the main view shows, not the documents.
    static const QStringList shown{QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("tif"),
                                   QStringLiteral("png")};
    for (int row = currentRow() + step; row >= 0 && row < count(); row += step) {
        QListWidgetItem *entry = item(row);
        if (shown.contains(QFileInfo(entry->text()).suffix().toLower())) {
            setCurrentRow(row);
            emit selectImage(m_folder + entry->text());
            return;
        }
    }
}
