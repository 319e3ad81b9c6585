#pragma once

#include "formats/ImageCalibration.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class MeasurementTableModel;
class MeasurementTableView;
class QImage;
class QImageWriter;
struct SceneData;

// The picture in the window's care: its calibration, the calibrations of the
// magnification entries and the table stored with a picture. The scenes read
// the calibration from SceneData; it is written there by this object alone,
// so "did it change?" compares against what the user had.
class PictureDocument : public QObject
{
    Q_OBJECT

public:
    explicit PictureDocument(SceneData &data, QObject *parent = nullptr);
    ~PictureDocument() override;

    ImageCalibration calibration() const;
    // False, and nothing announced, when this calibration is already in force.
    bool setCalibration(const ImageCalibration &calibration);
    bool setUncalibrated() { return setCalibration(ImageCalibration()); }

    // Calibration and unit of each magnification entry, in the table's order.
    QList<double> &calibrationValues() { return m_values; }
    QList<QString> &calibrationUnits() { return m_units; }
    void clearMagnifications();

    // A picture read off the window's thread (PictureLoading), with the
    // keys it carries, kept for loadTable.
    void opened(const QString &path, const QImage &picture, std::shared_ptr<const PictureFile::ReadKeys> keys);
    // Fills the table from the picture opened, once.
    void loadTable(const QImage &picture, MeasurementTableView &table);

    // The rows of a picture still being read, made from its keys into a
    // table of their own while its pixels decode; loadTable takes them when
    // the picture opened carries these keys.
    void prepareTable(std::shared_ptr<const PictureFile::ReadKeys> keys);
    void dropPreparedTable();
    const MeasurementTableModel *preparedTable() const { return m_prepared.get(); }

    // Fills the table from an opened picture's stored cells (its keys, else
    // its side file; none without a path) and announces it once, with -1
    // rows when it had none.
    void readTable(const QImage &picture, const QString &path, const ImageTextKeys::StoredCells *cells,
                   MeasurementTableView &table);
    // The picture's keys with its calibration and the table's rows.
    void writeTable(QImageWriter &writer, ImageTextKeys::Description description, MeasurementTableModel *table) const;

    // What the picture on display says about itself (device, magnification,
    // comment): a save of it keeps that rather than describing the camera.
    // From its keys, else the magnification of its side file; nothing for
    // a picture that says nothing, or a frame of the camera.
    void describeShownPicture(const QImage &picture);
    void describeShownMagnification(const QString &magnification);
    // The picture on display was calibrated anew in this magnification: a
    // save names it, whatever the picture said before.
    void renameShownMagnification(const QString &magnification);
    // Another magnification comes in force while the picture stays on
    // display: one that says nothing (a frozen frame) keeps naming this
    // one, which it was measured in.
    void keepShownMagnification(const QString &magnification);
    void forgetShownPicture();
    // The description of a save of the picture on display, from one of the camera's.
    ImageTextKeys::Description shownDescription(ImageTextKeys::Description camera) const;

signals:
    void calibrationChanged(const ImageCalibration &calibration);
    void tableLoaded(int rows);
    // The picture held more rows than a table takes: shown were read, leftOut not.
    void rowsLeftOut(int shown, int leftOut);

private:
    SceneData &m_data;
    QString m_openedPath;
    std::shared_ptr<const PictureFile::ReadKeys> m_openedKeys;
    std::shared_ptr<const PictureFile::ReadKeys> m_preparedKeys;
    std::unique_ptr<MeasurementTableModel> m_prepared;
    int m_preparedRows = 0;
    QList<double> m_values;
    QList<QString> m_units;
    // The description keys the picture on display carries (a null text: none).
    QString m_shownDevice;
    QString m_shownMagnification;
    QString m_shownComments;
    QString m_shownScreenMagnification;
    bool m_shownKeys = false;
};
