#pragma once

#include "dxf/DxfItemMaker.h"
#include "dxf/DxfSource.h"
#include "dxf/ReadDXFValues.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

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

    // What a reading hands to the overlay: the items made, not yet in any
    // scene, and where the drawing goes (Result), and the file it came from.
    struct Prepared : Result
    {
        DxfItemMaker::Items items;
        std::shared_ptr<const DxfSource> source;
    };

    // margin: 0.98 in the window (a little room round the drawing), 1 for a graticule.
    static Result read(DXFSceneHandler &handler, const QString &path, const QRectF &sceneRect, double margin,
                       const Progress &progress = {});
    // The reading without the overlay, on any thread: the file read, the
    // drawing measured and its items made by maker. Stops, cancelled, at the
    // next block of the file or the next few dozen entities once stop is set
    // (and when progress says so).
    static Prepared prepare(DxfItemMaker &maker, const QString &path, const QRectF &sceneRect, double margin,
                            const std::atomic<bool> *stop = nullptr, const Progress &progress = {});
    // Places the overlay where the prepared drawing goes, before its items join it.
    static void place(DXFSceneHandler &handler, const Prepared &prepared);
    // Shows the drawing once its items have joined the overlay.
    static void show(DXFSceneHandler &handler, const Prepared &prepared);

    // Why the file cannot be a DXF drawing in text form (empty when it may be
    // one); contentSize gets where its text ends, padding after it left out.
    static QString checkFile(const QString &path, qint64 *contentSize = nullptr);
    // One sentence on what was left out or changed; empty when nothing was.
    static QString reportText(const DxfImportReport &report);
    // Kinds of entities with their counts, for the user: "HATCH (1), SPLINE (2)".
    static QString kindList(const QMap<QByteArray, int> &kinds);
};
