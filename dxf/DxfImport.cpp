#include "dxf/DxfImport.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfLineStream.h"

#include <dxflib/dl_dxf.h>

#include <QFile>

#include <cmath>
#include <istream>

namespace {

// Runs one pass; false when dxflib could not read the stream.
bool runPass(const QString &path, ReadDXFValues &receiver, bool observe, const DxfImport::Progress &progress, int from,
             int to, bool *cancelled, int *cutLines)
{
    DxfLineStream source(
        path,
        [&](qint64 done, qint64 total) {
            return !progress || progress(from + int(total > 0 ? done * (to - from) / total : 0));
        },
        observe ? DxfLineStream::GroupObserver([&](int code, const QByteArray &value) { receiver.noteGroup(code, value); })
                : DxfLineStream::GroupObserver());
    if (!source.isOpen())
        return false;
    std::istream stream(&source);
    DL_Dxf dxf;
    const bool ok = dxf.in(stream, &receiver);
    receiver.finish();
    *cancelled = source.cancelled();
    *cutLines = source.cutLines();
    return ok;
}

} // namespace

QString DxfImport::checkFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The file could not be opened.");
    const qint64 size = file.size();
    const QByteArray head = file.read(4096);
    if (head.trimmed().isEmpty() && size <= 4096)
        return tr("The file is empty.");
    const QString notText = tr("The file is not a DXF drawing in text form.");
    if (head.contains('\0') || head.startsWith("AutoCAD Binary DXF"))
        return notText;
    const QList<QByteArray> lines = head.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray code = line.trimmed();
        if (code.isEmpty())
            continue;
        bool number = false;
        code.toInt(&number);
        if (!number)
            return notText;
        break;
    }
    // A complete drawing ends with the group "0 / EOF".
    file.seek(qMax<qint64>(0, size - 256));
    const QList<QByteArray> tail = file.read(256).split('\n');
    QByteArray last;
    for (auto it = tail.crbegin(); it != tail.crend(); ++it) {
        if (!it->trimmed().isEmpty()) {
            last = it->trimmed();
            break;
        }
    }
    if (last != "EOF")
        return tr("The file ends before the end of the drawing; it may have been cut short.");
    return QString();
}

DxfImport::Result DxfImport::read(DXFSceneHandler &handler, const QString &path, const QRectF &sceneRect,
                                  double margin, const Progress &progress)
{
    Result result;
    result.error = checkFile(path);
    if (!result.error.isEmpty())
        return result;

    bool cancelled = false;
    int cut = 0;
    ReadDXFValues measure(&handler, true);
    const bool measured = runPass(path, measure, false, progress, 0, 50, &cancelled, &cut);
    if (cancelled) {
        result.cancelled = true;
        return result;
    }
    if (!measured) {
        result.error = tr("The file could not be read.");
        return result;
    }

    QRectF extents = measure.getExtents();
    double scale = 1.0;
    if (!(extents.width() > 0)) {
        extents = sceneRect;
    } else {
        const double byHeight = sceneRect.height() / extents.height();
        const double byWidth = sceneRect.width() / extents.width();
        scale = (byHeight < byWidth ? byHeight : byWidth) * margin;
        if (!std::isfinite(scale) || scale <= 0)
            scale = 1.0;
    }
    handler.setScale(scale);
    ReadDXFValues draw(&handler, false);
    draw.setCentre(sceneRect.width() / 2, sceneRect.height() / 2);
    const QPointF offset(sceneRect.width() / 2 - extents.center().x(), sceneRect.height() / 2 - extents.center().y());
    draw.setOffset(offset.x(), offset.y());
    handler.beginBulkAdd();
    const bool drawn = runPass(path, draw, true, progress, 50, 100, &cancelled, &cut);
    handler.endBulkAdd();
    if (cancelled) {
        result.cancelled = true;
        return result;
    }
    if (!drawn) {
        result.error = tr("The file could not be read.");
        return result;
    }
    handler.doneEditing(extents);
    result.ok = true;
    result.report = draw.report();
    result.report.clamped += cut;
    result.extents = extents;
    result.scale = scale;
    result.offset = offset;
    return result;
}

QString DxfImport::reportText(const DxfImportReport &report)
{
    if (!report.any())
        return QString();
    QStringList parts;
    if (report.unsupported)
        parts << tr("%n entities of kinds that cannot be shown were skipped.", nullptr, report.unsupported);
    if (report.invalid)
        parts << tr("%n entities with values that cannot be drawn were skipped.", nullptr, report.invalid);
    if (report.overLimit)
        parts << tr("%n entities beyond the limit of one drawing were skipped.", nullptr, report.overLimit);
    if (report.clamped)
        parts << tr("%n values were cut to a size that can be drawn.", nullptr, report.clamped);
    return parts.join(QLatin1Char(' '));
}
