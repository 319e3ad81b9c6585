#pragma once

#include "dxf/ReadDXFValues.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class DXFSceneHandler;

// Reads a DXF file into an overlay in two passes: the extents first, then
// the items, fitted and centred in the scene rectangle.
class DxfImport
{
    Q_DECLARE_TR_FUNCTIONS(DxfImport)

public:
    // Gets the percentage done; returns false to cancel.
    using Progress = std::function<bool(int percent)>;

    struct Result
    {
        bool ok = false;
        bool cancelled = false;
        QString error; // why the file could not be read, for the user
        DxfImportReport report;
        QRectF extents;
        double scale = 1.0;
        QPointF offset;
    };

    // margin: 0.98 in the window (a little room round the drawing), 1 for a graticule.
    static Result read(DXFSceneHandler &handler, const QString &path, const QRectF &sceneRect, double margin,
                       const Progress &progress = {});

    // Why the file cannot be a DXF drawing in text form (empty when it may be
    // one); contentSize gets where its text ends, padding after it left out.
    static QString checkFile(const QString &path, qint64 *contentSize = nullptr);
    // One sentence on what was left out or changed; empty when nothing was.
    static QString reportText(const DxfImportReport &report);
};
