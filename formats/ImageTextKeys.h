#pragma once

#include "formats/ImageCalibration.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>
#include <vector>

class QImage;
class QImageWriter;

// The text keys every picture the program saves carries: "SaveFlag",
// "Device", "Format", "Magnification", "Calibration", "Unit", "Comments",
// "ScreenMagnification" (camera-head models only), then "rowCount",
// "columnCount" and one key per table cell, named by the decimal row
// followed by the decimal column ("00" .. "03", "10", ..., "123"). The
// table's side of the keys is scene/PictureTableKeys.
class ImageTextKeys
{
public:
    struct Description
    {
        QString device;
        int frameWidth = 0;
        int frameHeight = 0;
        QString magnification;
        double calibration = 1.0;
        QString unit;
        // Written only for the camera-head models that show it.
        QString screenMagnification;
        QString comments;
    };

    // A picture never lists more rows than this, whatever its "rowCount" says.
    static const int maxRows = 10000;

    // The cell keys of a picture file, kept beside the picture rather than
    // among its keys: tens of thousands of keys each looked up by name cost
    // more than decoding the picture.
    class StoredCells
    {
    public:
        // Keeps a key that names a cell (the decimal row, up to five digits,
        // then the column 0 to 3); false for any other key.
        bool take(const QString &key, const QString &value);
        // The same for a key and value in bytes, the value UTF-8 or Latin-1.
        bool take(const char *key, int keySize, const char *value, int valueSize, bool utf8 = true);
        // The highest row any cell key names, -1 without one.
        int lastRow() const { return m_lastRow; }
        // The cell's text; a null text when the file has none.
        QString value(int row, int column) const;
        // The texts side by side in one block: cell row * 4 + column is
        // lengths() characters from starts() (-1: none), rows below maxRows.
        const QString &block() const { return m_block; }
        const std::vector<int> &starts() const { return m_starts; }
        const std::vector<int> &lengths() const { return m_lengths; }

    private:
        template <typename Append>
        void keep(int row, int column, bool canonical, Append append);

        QString m_block;
        std::vector<int> m_starts;
        std::vector<int> m_lengths;
        int m_lastRow = -1;
    };

    // Keys with their values, in the order they are written.
    using Keys = QVector<QPair<QString, QString>>;
    static Keys descriptionKeys(const Description &description);
    // The first eight keys alone, for pictures saved without measurements.
    static void writeDescription(QImageWriter &writer, const Description &description);

    static bool isSaved(const QImage &image);
    // The number of table rows stored, bounded by the keys that exist and by maxRows.
    static int storedRowCount(const QImage &image);
    // The same for a picture whose cell keys were kept apart (null: among its keys).
    static int storedRowCount(const QImage &image, const StoredCells *cells);
    // The rows a picture holds past maxRows, which are not read: the lesser
    // of its "rowCount" and its last cell key, beyond maxRows.
    static int rowsLeftOut(const QImage &image, const StoredCells *cells);
    // The stored calibration; false (and uncalibrated) when it is missing or
    // not a positive number.
    static bool readCalibration(const QImage &image, ImageCalibration *calibration);

    // Whether these keys fit a picture format ("jpeg", "png", "tiff"): no
    // key longer than a JPEG comment, no value a TIFF description could not
    // tell from the next key.
    static bool fitsFormat(const Keys &keys, const QByteArray &format);
    // The text keys of a PNG file, all of them: readers built on libpng stop
    // after about a thousand text chunks.
    static QMap<QString, QString> pngTexts(const QByteArray &png);
    // The comment segments of a JPEG, "key: value" each, in one pass over
    // the bytes up to the picture data. A comment without a key is kept as
    // "Description".
    static QMap<QString, QString> jpegTexts(const QByteArray &jpeg);
    // The same JPEG without its comment segments, for decoders that would
    // keep every one of them. These copies of a whole file are made in
    // pieces and come back empty once the stop of the thread's
    // JpegReader::StopScope is set.
    static QByteArray jpegWithoutComments(const QByteArray &jpeg);
    // The same PNG without its text chunks, for a decoder that would keep
    // only some of them (and warn of each other one).
    static QByteArray pngWithoutTexts(const QByteArray &png);
    // A JPEG or PNG without its texts, any other picture as it is: what a
    // general decoder is given, the keys being read from the bytes apart.
    static QByteArray withoutTexts(const QByteArray &picture);
    // The same JPEG or PNG with these keys set and every other byte as it
    // was: a key's comment segment or text chunk is replaced where it is
    // (a later copy of it dropped), or a new one added after the file's
    // texts. The picture data is never decoded. Empty for any other file or
    // a layout that cannot be followed; the keys must fit the format.
    static QByteArray withKeysSet(const QByteArray &picture, const Keys &keys);
    // A TIFF keeps the keys in its first page's ImageDescription tag, as
    // "key: value" entries separated by a blank line.
    static QByteArray tiffDescription(const Keys &keys);
    static QMap<QString, QString> tiffTexts(const QByteArray &tiff);
    // The keys of a JPEG, PNG or TIFF file; empty for other files.
    static QMap<QString, QString> fileTexts(const QByteArray &fileData);
    // Puts the keys a reader left out of a picture read from these bytes back in.
    static void addMissingKeys(QImage *image, const QByteArray &fileData);
    // The same with every cell key kept in *cells instead (when not null),
    // the reader's value before the file's, as the picture would hold them.
    static void addMissingKeys(QImage *image, const QByteArray &fileData, StoredCells *cells);

    static QString cellKey(int row, int column);
    static QString number(double value);
};
