/*
 * Holds what belongs to the picture being shown: its calibration, its measurement table and the
 * texts that describe it. A table can be read ahead with prepareTable; opened then records the
 * path and keys, and loadTable either takes over the prepared rows or reads them from the
 * picture's keys or its side file. The calibration lives in the SceneData shared with the rest of
 * the scene, while the remembered texts replace the camera's when a description is asked for.
 */
#include "scene/PictureDocument.h"

#include "formats/PictureFile.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableModel.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureSideFile.h"
#include "scene/PictureTableKeys.h"
#include "scene/SceneData.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

// Keeps a reference to data, which therefore has to outlive this object.
PictureDocument::PictureDocument(SceneData &data, QObject *parent)
    : QObject(parent)
    , m_data(data)
{
}

PictureDocument::~PictureDocument() = default;

ImageCalibration PictureDocument::calibration() const
{
    ImageCalibration current;
    current.calibration = m_data.calibration;
    current.unit = m_data.unit;
    return current;
}

// Returns whether anything changed. The comparison is exact, and an equal calibration emits no
// signal. The new values are stored before the signal, so a slot that calls calibration() gets
// them.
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

void PictureDocument::opened(const QString &path, const QImage &picture,
                             std::shared_ptr<const PictureFile::ReadKeys> keys)
{
    // A null picture leaves the path empty, which keeps loadTable from looking for a side file.
    m_openedPath = picture.isNull() ? QString() : path;
    m_openedKeys = std::move(keys);
}

void PictureDocument::loadTable(const QImage &picture, MeasurementTableView &table)
{
    // The pointers are compared, not the contents: the prepared rows are used just when opened
    // received the same ReadKeys object as prepareTable.
    if (m_prepared && m_openedKeys && m_openedKeys == m_preparedKeys) {
        table.setRowCount(0);
        table.clearContents();
        table.rows()->takeRowsFrom(*m_prepared);
        MeasurementTable::resizeRowsToContentsWhenShown(&table);
        // Both numbers are taken before dropPreparedTable, which resets the keys and the row count
        // they come from.
        const int leftOut = ImageTextKeys::rowsLeftOut(m_preparedKeys->holder, &m_preparedKeys->cells);
        const int rows = m_preparedRows;
        dropPreparedTable();
        m_openedKeys = {};
        // By now the prepared state is gone, so a slot that loads again cannot take the same rows
        // twice.
        emit tableLoaded(rows);
        if (leftOut > 0)
            emit rowsLeftOut(rows, leftOut);
        return;
    }
    dropPreparedTable();
    // The cells are passed as a plain pointer into m_openedKeys, so the keys must be held until
    // readTable returns.
    readTable(picture, m_openedPath, m_openedKeys ? &m_openedKeys->cells : nullptr, table);
    // The cells now live in the table.
    m_openedKeys = {};
}

// Fills a model of its own and touches no view. An earlier preparation is dropped even when these
// keys hold no table, so loadTable cannot meet stale rows.
void PictureDocument::prepareTable(std::shared_ptr<const PictureFile::ReadKeys> keys)
{
    dropPreparedTable();
    // A picture without keys takes its table from its side file, when it is shown.
    if (!keys || !ImageTextKeys::isSaved(keys->holder))
        return;
    m_prepared = std::make_unique<MeasurementTableModel>();
    m_preparedRows = PictureTableKeys::readTable(keys->holder, &keys->cells, m_prepared.get());
    // Moved last, because the reading above still needs keys.
    m_preparedKeys = std::move(keys);
}

void PictureDocument::dropPreparedTable()
{
    m_prepared.reset();
    m_preparedKeys.reset();
    m_preparedRows = 0;
}

// Keys in the picture win over the side file, which is not opened when they are present.
void PictureDocument::readTable(const QImage &picture, const QString &path, const ImageTextKeys::StoredCells *cells,
                                MeasurementTableView &table)
{
    table.setRowCount(0);
    table.clearContents();
    // Stays -1 when neither source could be read, which tells listeners of tableLoaded apart from
    // a table read with 0 rows.
    int rows = -1;
    int leftOut = 0;
    if (ImageTextKeys::isSaved(picture)) {
        rows = PictureTableKeys::readTable(picture, cells, table.rows());
        MeasurementTable::resizeRowsToContentsWhenShown(&table);
        leftOut = ImageTextKeys::rowsLeftOut(picture, cells);
    } else if (!path.isEmpty()) {
        QFile file(PictureSideFile::pathFor(path));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream stream(&file);
            // Set before the first read; Qt 5 would otherwise decode the text with the system's
            // locale.
            stream.setCodec("UTF-8");
            rows = PictureSideFile::readTable(stream, &table);
        }
    }
    emit tableLoaded(rows);
    if (leftOut > 0)
        emit rowsLeftOut(rows, leftOut);
}

// The description is a copy, and whatever calibration the caller put in it is replaced by the one
// in force.
void PictureDocument::writeTable(QImageWriter &writer, ImageTextKeys::Description description,
                                 MeasurementTableModel *table) const
{
    description.calibration = m_data.calibration;
    description.unit = m_data.unit;
    PictureTableKeys::saveTable(writer, description, table);
}

// Starts from a cleared state, so a picture without saved keys leaves nothing of the one before
// it.
void PictureDocument::describeShownPicture(const QImage &picture)
{
    forgetShownPicture();
    if (!ImageTextKeys::isSaved(picture))
        return;
    m_shownKeys = true;
    m_shownDevice = picture.text(QStringLiteral("Device"));
    m_shownMagnification = picture.text(QStringLiteral("Magnification"));
    m_shownComments = picture.text(QStringLiteral("Comments"));
    // Written only where the picture had it.
    if (picture.textKeys().contains(QStringLiteral("ScreenMagnification")))
        m_shownScreenMagnification = picture.text(QStringLiteral("ScreenMagnification"));
}

// Leaves m_shownKeys false, so shownDescription replaces just the magnifications and keeps the
// camera's device and comments. A null string amounts to describing nothing.
void PictureDocument::describeShownMagnification(const QString &magnification)
{
    forgetShownPicture();
    m_shownMagnification = magnification;
}

void PictureDocument::renameShownMagnification(const QString &magnification)
{
    // A picture that says nothing is described as the camera is, in the magnification in force.
    if (m_shownKeys || !m_shownMagnification.isNull())
        m_shownMagnification = magnification;
}

// The counterpart of renameShownMagnification: it acts just where that one does not, fixing a
// magnification for a picture that has none. A second call changes nothing once a non-null name is
// kept.
void PictureDocument::keepShownMagnification(const QString &magnification)
{
    if (!m_shownKeys && m_shownMagnification.isNull())
        m_shownMagnification = magnification;
}

void PictureDocument::forgetShownPicture()
{
    m_shownKeys = false;
    m_shownDevice = QString();
    // Null, not merely empty, is the mark for "no magnification known" that the other methods test
    // with isNull.
    m_shownMagnification = QString();
    m_shownComments = QString();
    m_shownScreenMagnification = QString();
}

// Takes the camera's description by value and overwrites parts of it.
ImageTextKeys::Description PictureDocument::shownDescription(ImageTextKeys::Description camera) const
{
    // All four texts are taken, even empty ones: a picture saved without a device must not be
    // given the camera's.
    if (m_shownKeys) {
        camera.device = m_shownDevice;
        camera.magnification = m_shownMagnification;
        camera.comments = m_shownComments;
        camera.screenMagnification = m_shownScreenMagnification;
    } else if (!m_shownMagnification.isNull()) {
        camera.magnification = m_shownMagnification;
        // The camera's screen magnification goes with the camera's own magnification, so it is
        // blanked once that is replaced.
        camera.screenMagnification = QString();
    }
    return camera;
}
