/*
 * Turns a DXF text file into graphics items, with the scale and offset that fit them into a scene
 * rectangle, and words the messages about what went wrong or was left out. A quick check of the
 * file's two ends comes first; then dxflib reads it once into a collector, which is replayed to
 * measure the drawing and again to make its items. That part needs no overlay, only an item maker.
 * The overlay is then given scale and offset, next the items, and last the extents and the source.
 * A cancelled reading is flagged apart from a failed one and carries no error text.
 */
#include "dxf/DxfImport.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfCollector.h"
#include "dxf/DxfLineStream.h"
#include "dxf/QDXFGraphicsTextItem.h"

#include <dxflib/dl_dxf.h>

#include <QFile>
#include <QStringList>

#include <cmath>
#include <istream>

namespace {

// Bytes other programs leave after the end of a drawing: a Ctrl-Z, NUL
// padding up to a block, line ends.
bool padding(char c)
{
    return c == '\0' || c == '\x1a' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the file's text ends, padding left out; -1 when it could not be read.
qint64 contentEnd(QFile &file)
{
    // Reads backwards from the end, so only the tail of a big file is touched. With 10000 bytes
    // the blocks start at 5904, 1808 and 0, and an earlier block is read only when the later one
    // was all padding.
    constexpr qint64 block = 4096;
    qint64 end = file.size();
    while (end > 0) {
        const qint64 from = qMax<qint64>(0, end - block);
        if (!file.seek(from))
            return -1;
        const QByteArray bytes = file.read(end - from);
        if (bytes.size() != end - from)
            return -1;
        for (int i = bytes.size() - 1; i >= 0; --i) {
            // The result is one past the last byte that counts, so it serves as a length too: a
            // block from 5904 with its last such byte at index 10 gives 5915.
            if (!padding(bytes.at(i)))
                return from + i + 1;
        }
        end = from;
    }
    return 0;
}

// Why the stream stopped at a line that broke the pairs; empty when none did.
QString faultText(const DxfLineStream &source)
{
    // Every byte of it: the QByteArray overload would stop at a NUL.
    const QByteArray bytes = source.faultText();
    QString seen = QString::fromUtf8(bytes.constData(), bytes.size());
    for (QChar &c : seen) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    // The text from the file goes in with the last arg: a "%2" or "%3" inside it would otherwise
    // be filled by a later one.
    switch (source.fault()) {
    case DxfLineStream::Fault::None:
        break;
    case DxfLineStream::Fault::NotACode:
        return DxfImport::tr("Line %1 should hold a group code (a whole number) but reads \"%2\": the file is damaged.")
            .arg(source.faultLine())
            .arg(seen);
    case DxfLineStream::Fault::NotANumber:
        return DxfImport::tr("Line %1 should hold a number (group %2) but reads \"%3\": the file is damaged.")
            .arg(source.faultLine())
            .arg(source.faultCode())
            .arg(seen);
    case DxfLineStream::Fault::NotAWholeNumber:
        return DxfImport::tr("Line %1 should hold a whole number (group %2) but reads \"%3\": the file is damaged.")
            .arg(source.faultLine())
            .arg(source.faultCode())
            .arg(seen);
    }
    return QString();
}

// One reading of the file into the collector; false when dxflib could not read it.
bool collect(const QString &path, qint64 end, DxfCollector &collector, const DxfImport::Progress &progress,
             const std::atomic<bool> *stop, bool *cancelled, DxfImportReport *report, QString *fault,
             qint64 *bytesRead, QByteArray *digest)
{
    DxfLineStream source(
        path, end,
        [&](qint64 done, qint64 total) {
            // Returning false makes the stream report its end to dxflib, as a finished file does;
            // that is why cancelled is asked of the stream afterwards. Relaxed order is enough,
            // since the flag guards no other data.
            if (stop && stop->load(std::memory_order_relaxed))
                return false;
            // Reading fills the first 70 percent: 50 of 200 bytes give 17. A total of 0 gives 0
            // instead of a division by zero.
            return !progress || progress(int(total > 0 ? done * 70 / total : 0));
        },
        [&](const DxfLineStream::Group &group) { collector.noteGroup(group); });
    if (!source.isOpen())
        return false;
    std::istream stream(&source);
    DL_Dxf dxf;
    const bool ok = dxf.in(stream, &collector);
    *cancelled = source.cancelled();
    // Lines cut while reading join the clamped count, so they end in the same sentence of the
    // report as other cut values.
    report->clamped += source.cutLines();
    report->countsCut += source.cutCounts();
    report->numbersBounded += source.boundedNumbers();
    *fault = faultText(source);
    // What was read, to see at a save that the file is still the one read.
    *bytesRead = source.bytesRead();
    *digest = source.digest();
    return ok;
}

} // namespace

QString DxfImport::checkFile(const QString &path, qint64 *contentSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The file could not be opened.") + QLatin1Char(' ') + file.errorString();
    const qint64 end = contentEnd(file);
    if (end < 0)
        return tr("The file could not be read.") + QLatin1Char(' ') + file.errorString();
    // A file of nothing but padding counts as empty too.
    if (end == 0)
        return tr("The file is empty.");
    if (contentSize)
        *contentSize = end;
    // The search for the end left the file position near the end.
    file.seek(0);
    QByteArray head = file.read(qMin<qint64>(end, 4096));
    const QString notText = tr("The file is not a DXF drawing in text form.");
    // The head stops at the content's end, so NUL padding behind a short drawing does not make it
    // look binary.
    if (head.contains('\0') || head.startsWith("AutoCAD Binary DXF"))
        return notText;
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const QList<QByteArray> lines = head.split('\n');
    // Only the first line that is not blank decides: "  0" passes, "hello" does not. Later lines
    // are left to the stream, which names the line at fault.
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
    const qint64 from = qMax<qint64>(0, end - 256);
    // As the padding is already left out, the last piece of the split is the drawing's last line,
    // with no blank piece after it.
    file.seek(from);
    const QList<QByteArray> tail = file.read(end - from).split('\n');
    if (tail.isEmpty() || tail.last().trimmed() != "EOF")
        return tr("The file ends before the end of the drawing; it may have been cut short.");
    return QString();
}

DxfImport::Result DxfImport::read(DXFSceneHandler &handler, const QString &path, const QRectF &sceneRect,
                                  double margin, const Progress &progress)
{
    DxfItemMaker maker(handler);
    Prepared prepared = prepare(maker, path, sceneRect, margin, nullptr, progress);
    if (!prepared.ok)
        return std::move(prepared);
    // Scale and offset must be set before the items are adopted.
    place(handler, prepared);
    handler.beginBulkAdd();
    handler.adopt(prepared.items, 0, prepared.items.size());
    // Told before the drawing joins its scene: an event loop run by the
    // caller's progress would paint it where it is not yet placed.
    const bool cancelled = progress && !progress(100);
    // The bulk add is closed before the cancel is acted on, so both ways out leave it balanced. A
    // cancel here comes after the items were handed over, and skips only the showing.
    handler.endBulkAdd();
    if (cancelled) {
        Result result;
        result.cancelled = true;
        return result;
    }
    show(handler, prepared);
    // The caller gets only the Result part; the item list and this hold on the source end with the
    // local object.
    return std::move(prepared);
}

DxfImport::Prepared DxfImport::prepare(DxfItemMaker &maker, const QString &path, const QRectF &sceneRect,
                                       double margin, const std::atomic<bool> *stop, const Progress &progress)
{
    Prepared result;
    qint64 end = -1;
    // Besides the verdict this gives the end of the text, where the stream will stop.
    result.error = checkFile(path, &end);
    if (!result.error.isEmpty())
        return result;
    const auto stopped = [&] { return stop && stop->load(std::memory_order_relaxed); };

    // dxflib reads the file once; both passes run over what it reported.
    bool cancelled = false;
    QString fault;
    DxfImportReport report;
    qint64 bytesRead = 0;
    QByteArray digest;
    DxfCollector collector;
    const bool read =
        collect(path, end, collector, progress, stop, &cancelled, &report, &fault, &bytesRead, &digest);
    // The order of these tests matters. A cancel or a broken line also just ends the stream early,
    // whatever dxflib then returns, so both are looked at before its own result. The flag is asked
    // once more for a stop set after the last block.
    if (cancelled || stopped()) {
        result.cancelled = true;
        return result;
    }
    if (!fault.isEmpty()) {
        result.error = fault;
        return result;
    }
    if (!read) {
        result.error = tr("The file could not be read.");
        return result;
    }

    // Each text is laid out once for both passes.
    const QDXFGraphicsTextItem::SizeMemo sizes;
    // The two passes' share of the progress: the texts' layout makes them slow.
    const auto passes = [&progress](int from, int to) {
        // Maps a pass's 0 to 1 onto its share: from 70 to 80, half done gives 75. The answer of
        // progress is not used here; within a replay a cancel comes through stop.
        return [&progress, from, to](double done) {
            if (progress)
                progress(from + int((to - from) * done));
        };
    };
    QRectF extents;
    {
        // Without a maker this pass yields the extents and no items.
        ReadDXFValues measure(nullptr);
        // The report goes into this replay alone; the second gets none, so nothing is counted
        // twice.
        if (!collector.replay(measure, &report, stop, passes(70, 80))) {
            result.cancelled = true;
            return result;
        }
        extents = measure.getExtents();
    }
    if (progress && !progress(80)) {
        result.cancelled = true;
        return result;
    }
    double scale = 1.0;
    // Neither side has a size, as with a single point. Written with "not greater" so that a NaN
    // lands here as well.
    if (!(extents.width() > 0) && !(extents.height() > 0)) {
        extents = sceneRect;
    } else {
        // A drawing of only vertical (or only level) lines is fitted by the size it has.
        const double byHeight = extents.height() > 0 ? sceneRect.height() / extents.height() : HUGE_VAL;
        const double byWidth = extents.width() > 0 ? sceneRect.width() / extents.width() : HUGE_VAL;
        // The smaller ratio lets both sides fit. A 200 × 50 drawing in a 1000 × 500 scene gives 5
        // by width and 10 by height, so 4.9 with a margin of 0.98. An empty scene rectangle would
        // give 0, which falls back to 1.
        scale = (byHeight < byWidth ? byHeight : byWidth) * margin;
        if (!std::isfinite(scale) || scale <= 0)
            scale = 1.0;
    }
    ReadDXFValues draw(&maker);
    // When stopped here, the items made so far stay with the maker, which deletes them unless they
    // are taken.
    if (!collector.replay(draw, nullptr, stop, passes(80, 95))) {
        result.cancelled = true;
        return result;
    }
    result.items = maker.take();
    report.add(draw.report());

    const std::shared_ptr<DxfSource> source = collector.source();
    source->path = path;
    // Size and digest cover the same bytes, those the stream read; padding after the content is in
    // neither.
    source->size = bytesRead;
    source->digest = digest;
    result.source = source;
    result.ok = true;
    result.report = report;
    result.extents = extents;
    result.scale = scale;
    // The distance between the two centres, not multiplied by the scale: a 1000 × 500 scene and a
    // drawing centred on (100, 25) give (400, 225).
    result.offset = QPointF(sceneRect.width() / 2 - extents.center().x(), sceneRect.height() / 2 - extents.center().y());
    return result;
}

void DxfImport::place(DXFSceneHandler &handler, const Prepared &prepared)
{
    handler.setScale(prepared.scale);
    handler.setOffset(prepared.offset.x(), prepared.offset.y());
}

void DxfImport::show(DXFSceneHandler &handler, const Prepared &prepared)
{
    handler.doneEditing(prepared.extents);
    handler.setSource(prepared.source);
}

QString DxfImport::kindList(const QMap<QByteArray, int> &kinds)
{
    // The map runs in key order, so the kinds come out sorted by name.
    QStringList parts;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        parts << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(it.key())).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

QString DxfImport::reportText(const DxfImportReport &report)
{
    if (!report.any())
        return QString();
    QStringList parts;
    // tr fills in %n and picks the plural form by it; %1 is left for arg.
    if (report.unsupported)
        parts << tr("%n entities of kinds that cannot be shown were skipped: %1.", nullptr, report.unsupported)
                     .arg(kindList(report.unsupportedKinds));
    if (report.invalid)
        parts << tr("%n entities with values that cannot be drawn were skipped: %1.", nullptr, report.invalid)
                     .arg(kindList(report.invalidKinds));
    if (report.tooDeep)
        parts << tr("%n block references nested deeper than %1 levels were not drawn.", nullptr, report.tooDeep)
                     .arg(DxfCollector::depthLimit);
    if (report.referencesCut)
        parts << tr("Block references left out when the drawing reached its limit (%1 entities in all, %2 of "
                    "them drawn by block references): %3.")
                     .arg(ReadDXFValues::entityLimit)
                     .arg(ReadDXFValues::referenceLimit)
                     .arg(report.referencesCut);
    if (report.overLimit)
        parts << tr("%n entities beyond the limit of one drawing were skipped.", nullptr, report.overLimit);
    if (report.countsCut)
        parts << tr("Counts in the file that announce more values than follow them were read as the values "
                    "that follow: %1.")
                     .arg(report.countsCut);
    if (report.numbersBounded)
        parts << tr("Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.")
                     .arg(report.numbersBounded);
    if (report.clamped)
        parts << tr("%n values were cut to a size that can be drawn.", nullptr, report.clamped);
    if (report.textsShortened)
        parts << tr("Texts shown by their first %1 characters (a save keeps them whole): %2.")
                     .arg(DxfItemMaker::shownTextLimit)
                     .arg(report.textsShortened);
    return parts.join(QLatin1Char(' '));
}
