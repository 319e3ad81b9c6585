#include "scene/PictureDocument.h"

#include "formats/PictureFile.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureSideFile.h"
#include "scene/PictureTableKeys.h"
#include "scene/SceneData.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

PictureDocument::PictureDocument(SceneData &data, QObject *parent)
    : QObject(parent)
    , m_data(data)
{
}

ImageCalibration PictureDocument::calibration() const
{
    ImageCalibration current;
    current.calibration = m_data.calibration;
    current.unit = m_data.unit;
    return current;
}

bool PictureDocument::setCalibration(const ImageCalibration &calibration)
{
    if (calibration.calibration == m_data.calibration && calibration.unit == m_data.unit)
        return false;
    m_data.calibration = calibration.calibration;
    m_data.unit = calibration.unit;
    emit calibrationChanged(calibration);
    return true;
}

void PictureDocument::clearMagnifications()
{
    m_values.clear();
    m_units.clear();
}

QImage PictureDocument::open(const QString &path, QString *error)
{
    ImageTextKeys::StoredCells cells;
    QImage picture = m_reader ? m_reader(path, error, &cells) : PictureFile::load(path, error, &cells);
    m_openedPath = picture.isNull() ? QString() : path;
    m_openedCells = std::move(cells);
    return picture;
}

void PictureDocument::loadTable(const QImage &picture, MeasurementTableView &table)
{
    readTable(picture, m_openedPath, &m_openedCells, table);
    // The cells now live in the table.
    m_openedCells = {};
}

void PictureDocument::readTable(const QImage &picture, const QString &path, const ImageTextKeys::StoredCells *cells,
                                MeasurementTableView &table)
{
    table.setRowCount(0);
    table.clearContents();
    int rows = -1;
    int leftOut = 0;
    if (ImageTextKeys::isSaved(picture)) {
        rows = PictureTableKeys::readTable(picture, cells, table.rows());
        MeasurementTable::resizeRowsToContentsWhenShown(&table);
        leftOut = ImageTextKeys::rowsLeftOut(picture, cells);
    } else {
        QFile file(PictureSideFile::pathFor(path));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream stream(&file);
            stream.setCodec("UTF-8");
            rows = PictureSideFile::readTable(stream, &table);
        }
    }
    emit tableLoaded(rows);
    if (leftOut > 0)
        emit rowsLeftOut(rows, leftOut);
}

void PictureDocument::writeTable(QImageWriter &writer, ImageTextKeys::Description description,
                                 MeasurementTableModel *table) const
{
    description.calibration = m_data.calibration;
    description.unit = m_data.unit;
    PictureTableKeys::saveTable(writer, description, table);
}
