/*
 * Places a numbered label for each click and keeps the labels in one list, whose first m_shown
 * entries are visible. Undo and redo move that boundary, and a new count first deletes what lies
 * beyond it. For painting, each label hangs in a tree of region, block and cell, found by hash
 * keys made from its position. Whatever changes a label's text, font or place must call fit
 * afterwards so the boxes still cover it, and a holder that becomes empty leaves its hash before
 * it is deleted.
 */
#include "items/BrelvantaColorCounting.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/LabelTextItem.h"
#include "platform/SettingsFile.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <algorithm>
#include <cmath>

namespace {

const char *const switchKey = "CapValues/Switch";
const char *const objectKeyPrefix = "CapValues/CapillaryObject";

QBrush categoryBrush(int index)
{
    const auto &brushes = MeasurementShared::instance().categoryBrushes;
    return brushes[std::size_t(std::clamp(index, 0, int(brushes.size()) - 1))];
}

// Cells along the picture's longer side, cells along a block's side and
// blocks along a region's side: a repaint passes every region of a category
// it meets, the blocks of the regions there, their cells there and the
// labels of the cells there, however many labels there are.
constexpr int cellsAcross = 32;
constexpr double smallestCell = 32.0;
constexpr int blockCells = 4;
// Two blocks of four cells make a region eight cells wide and eight high.
constexpr int regionBlocks = 2;

} // namespace

class BrelvantaColorCounting::Cell : public QGraphicsItem
{
public:
    // A type number of its own lets isLabelCell tell holders from labels before a static cast.
    enum { Type = UserType + 0x7e2 };

    Cell(quint32 key, const QRectF &box, QGraphicsItem *owner)
        : QGraphicsItem(owner)
        , m_key(key)
        , m_box(box)
    {
        // Draws nothing, yet has contents: only then does the view test its
        // box and skip its labels when the box is not in the repaint.
        setFlag(ItemContainsChildrenInShape);
    }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    quint32 key() const { return m_key; }
    // Grows the box, and the block's around it, to cover area.
    void cover(const QRectF &area)
    {
        // A cell's box starts inside its block's, and a block's inside its region's, and growth is
        // passed upward. An area already covered here is therefore covered above too.
        if (m_box.contains(area))
            return;
        // Qt needs this call before the bounds change, or its scene index keeps the old box.
        prepareGeometryChange();
        m_box = m_box.united(area);
        // Holders are never moved from their parents' origin, so the same rectangle is valid one
        // level up. The climb ends at the counting item, which is no cell.
        if (isLabelCell(parentItem()))
            static_cast<Cell *>(parentItem())->cover(area);
    }

private:
    quint32 m_key;
    QRectF m_box;
};

BrelvantaColorCounting::BrelvantaColorCounting(QPen pen, QFont font, QString categoryNameArg, int categoryIndexArg,
                                               QGraphicsScene *scene)
    : BrelvantaCountingSegment(pen, font, categoryBrush(categoryIndexArg), scene)
    , categoryIndex(std::clamp(categoryIndexArg, 0, 5))
    , categoryName(categoryNameArg)
{
    type = COUNT_ACTION;
    letter = letterOf(categoryName, categoryIndex);
    name = QStringLiteral("Count");
    SettingsFile settings;
    // The stored offset is read once, at construction, and stays 0 while the switch is off.
    if (settings.value(QLatin1String(switchKey), false).toBool())
        numberOffset = settings.value(QLatin1String(objectKeyPrefix) + QString::number(categoryIndex), 0).toInt();
}

BrelvantaColorCounting::~BrelvantaColorCounting() = default;

QString BrelvantaColorCounting::defaultName(int index)
{
    // Index 0 gives A and 5 gives F; values outside that range are clamped to these ends.
    return QString(QChar(QLatin1Char('A').unicode() + std::clamp(index, 0, 5)));
}

QString BrelvantaColorCounting::letterOf(const QString &name, int index)
{
    return name.isEmpty() ? defaultName(index) : name.left(1);
}

bool BrelvantaColorCounting::isLabelCell(const QGraphicsItem *item) { return item && item->type() == Cell::Type; }

QStringList BrelvantaColorCounting::labelTexts() const
{
    QStringList texts;
    for (QGraphicsTextItem *label : m_labels)
        texts << label->toPlainText();
    return texts;
}

void BrelvantaColorCounting::setLabelText(QGraphicsTextItem *label, const QString &text)
{
    // Category names come from an editable settings file: shown as text, never as markup.
    label->setHtml(BrelvantaItemsGroup::labelHtml(text.toHtmlEscaped(), brush.color(),
                                                  shared().labelBackgroundAlpha));
    // New text can change the label's size, so its boxes are checked again.
    fit(label);
}

QGraphicsItem *BrelvantaColorCounting::cellAt(QPointF p)
{
    // The side is set at the first count and then kept, because the existing keys were computed
    // with it. A scene 6400 wide and 4800 high gives 6400 / 32 = 200; a longer side under 1024
    // gives the minimum of 32.
    if (m_cellSide <= 0) {
        const QRectF area = scene() ? scene()->sceneRect() : QRectF();
        m_cellSide = std::max(smallestCell, std::max(area.width(), area.height()) / cellsAcross);
    }
    const auto index = [this](double at) {
        // The bias of 0x8000 lets cells left of or above the origin fit an unsigned 16-bit half of
        // the key. With a side of 200, x = 450 gives 0x8002 and x = -50 gives 0x7fff; positions
        // farther out share the outermost cell.
        return quint32(std::clamp(std::floor(at / m_cellSide) + 0x8000, 0.0, double(0xffff)));
    };
    const quint32 column = index(p.x());
    const quint32 row = index(p.y());
    const quint32 key = (row << 16) | column;
    // The reference stays valid until it is assigned below, since the inserts in between go into
    // the other two hashes.
    Cell *&cell = m_cells[key];
    if (!cell) {
        // A label reaches right and down from where it was counted: the boxes
        // start that much larger, so that counting rarely grows them (a box
        // that grows repaints all it held).
        const auto square = [this](quint32 c, quint32 r, int cells) {
            // Takes the bias off again. For column 0x8002, one cell and a side of 200, the box
            // starts at x = 400 and is 400 wide.
            return QRectF((double(c) - 0x8000) * m_cellSide, (double(r) - 0x8000) * m_cellSide,
                          (cells + 1) * m_cellSide, (cells + 1) * m_cellSide);
        };
        // Integer division rounds down to a multiple of four, so column 0x8006 belongs to the
        // block at 0x8004.
        const quint32 blockColumn = column / blockCells * blockCells;
        const quint32 blockRow = row / blockCells * blockCells;
        const quint32 blockKey = (blockRow << 16) | blockColumn;
        Cell *&block = m_blocks[blockKey];
        if (!block) {
            constexpr int regionCells = blockCells * regionBlocks;
            const quint32 regionColumn = column / regionCells * regionCells;
            const quint32 regionRow = row / regionCells * regionCells;
            const quint32 regionKey = (regionRow << 16) | regionColumn;
            Cell *&region = m_regions[regionKey];
            if (!region)
                region = new Cell(regionKey, square(regionColumn, regionRow, regionCells), this);
            // Holders are made from the outside in, as each one needs its parent at construction.
            block = new Cell(blockKey, square(blockColumn, blockRow, blockCells), region);
        }
        cell = new Cell(key, square(column, row, 1), block);
    }
    return cell;
}

void BrelvantaColorCounting::fit(QGraphicsTextItem *label)
{
    // A dragged label keeps the cell it was counted in, and that cell's box grows after it.
    if (QGraphicsItem *holder = label->parentItem())
        if (isLabelCell(holder))
            static_cast<Cell *>(holder)->cover(label->mapRectToParent(label->boundingRect()));
}

void BrelvantaColorCounting::dropLabel(QGraphicsTextItem *label)
{
    const int index = m_labels.indexOf(label);
    if (index < 0)
        return;
    m_labels.removeAt(index);
    // Only a visible label lowers the boundary. With five labels and three shown, dropping index 1
    // leaves two shown, while dropping index 4 leaves three.
    if (index < m_shown)
        --m_shown;
}

void BrelvantaColorCounting::restyle(const QPen &)
{
    for (QGraphicsTextItem *label : qAsConst(m_labels)) {
        label->setFont(font);
        fit(label);
    }
}

void BrelvantaColorCounting::initiateRendering(QPointF) {}

void BrelvantaColorCounting::renderScene(QPointF) {}

void BrelvantaColorCounting::finishRendering(QPointF p)
{
    // Labels hidden by undo go first, so the new one lands directly behind the visible ones and
    // m_shown can simply grow by one.
    clearInternalsUndos();
    auto *label = new LabelTextItem(cellAt(p));
    label->setFont(font);
    label->setPos(p);
    m_labels << label;
    ++m_shown;
    // The label is already in the list, so the third one with an offset of 10 is numbered 13. Its
    // position must be set by now, because the fit inside maps through it.
    setLabelText(label, letter + QString::number(m_labels.size() + numberOffset));
    label->show();
    // Undoing the last visible label hides the whole item, so a new count has to bring it back.
    if (!isVisible()) {
        show();
    }
    undone = false;
}

void BrelvantaColorCounting::mousePress(QPointF scenePos)
{
    grabbedLabel = nullptr;
    for (QGraphicsTextItem *label : qAsConst(m_labels)) {
        if (label->contains(label->mapFromScene(scenePos))) {
            grabbedLabel = label;
            lastDragPoint = scenePos;
            return;
        }
    }
}

void BrelvantaColorCounting::mouseMove(QPointF scenePos)
{
    if (!grabbedLabel)
        return;
    const QPointF delta = scenePos - lastDragPoint;
    grabbedLabel->moveBy(delta.x(), delta.y());
    fit(grabbedLabel);
    lastDragPoint = scenePos;
}

void BrelvantaColorCounting::mouseRelease(QPointF) {}

int BrelvantaColorCounting::getCounting() const
{
    // Hidden, the group hides every label.
    return isVisible() ? m_shown : 0;
}

QList<MeasurementRow> BrelvantaColorCounting::getData()
{
    // The unit is a token like "mm": rows counted under any language merge.
    return {MeasurementRow(categoryName, BrelvantaMeasurementsSegment::tr("Objects"), getCounting(),
                           QStringLiteral("pcs"))};
}

// The brush of the category stays, whatever brush is passed in.
void BrelvantaColorCounting::setItemBrush(QBrush) {}

void BrelvantaColorCounting::undo()
{
    // With three shown, this hides index 2 and leaves m_shown at 2.
    if (m_shown > 0)
        m_labels.at(--m_shown)->hide();
    undone = true;
    if (getCounting() == 0)
        hide();
}

void BrelvantaColorCounting::redo()
{
    // Comes first because getCounting returns 0 while the item is hidden. Labels hidden one by one
    // stay hidden when their parent is shown.
    show();
    if (m_shown < m_labels.size())
        m_labels.at(m_shown++)->show();
    // Stays undone until the last hidden label is back.
    if (getCounting() == m_labels.size())
        undone = false;
}

bool BrelvantaColorCounting::isUndone() { return undone; }

void BrelvantaColorCounting::clearInternalsUndos()
{
    while (m_labels.size() > m_shown) {
        QGraphicsTextItem *label = m_labels.takeLast();
        // A later mouseMove would otherwise use a deleted label.
        if (grabbedLabel == label)
            grabbedLabel = nullptr;
        // The parent is read before the label goes; the same holds for the block and the region
        // below.
        QGraphicsItem *cell = label->parentItem();
        discard(label);
        // A cell that still holds a label ends the climb, since its block and region are then in
        // use too.
        if (!isLabelCell(cell) || !cell->childItems().isEmpty())
            continue;
        QGraphicsItem *block = cell->parentItem();
        // The key is read from the cell itself, so the entry goes before the cell does. A leftover
        // entry would make cellAt return a deleted holder.
        m_cells.remove(static_cast<Cell *>(cell)->key());
        discard(cell);
        if (!isLabelCell(block) || !block->childItems().isEmpty())
            continue;
        QGraphicsItem *region = block->parentItem();
        m_blocks.remove(static_cast<Cell *>(block)->key());
        discard(block);
        if (isLabelCell(region) && region->childItems().isEmpty()) {
            m_regions.remove(static_cast<Cell *>(region)->key());
            discard(region);
        }
    }
    // True as well when the item is hidden, as the count is then 0.
    undone = getCounting() == 0;
}

// The letter and the labels keep their text until updateWithNewLetter is called.
void BrelvantaColorCounting::setCategoryName(const QString &nameArg) { categoryName = nameArg; }

void BrelvantaColorCounting::updateWithNewLetter(const QString &newLetter)
{
    letter = newLetter;
    // Replaces exactly one leading character, so A12 becomes B12 and the number is kept.
    for (QGraphicsTextItem *label : qAsConst(m_labels))
        setLabelText(label, newLetter + label->toPlainText().mid(1));
}

bool BrelvantaColorCounting::removeCount(QGraphicsItem *label)
{
    // The caller deletes the label, or the whole item when it is the only one.
    const int index = m_labels.indexOf(qgraphicsitem_cast<QGraphicsTextItem *>(label));
    // Covers an item that is no text label too, since the cast then gives null, which is not in
    // the list.
    if (index < 0)
        return false;
    if (m_labels.size() == 1)
        return true;
    // Each later label takes the number before its own: of 1, 2, 3, 4, removing the second turns 3
    // and 4 into 2 and 3. The loop uses the old indexes, so the label leaves the list only
    // afterwards.
    for (int i = index + 1; i < m_labels.size(); ++i)
        setLabelText(m_labels.at(i), letter + QString::number(i + numberOffset));
    dropLabel(m_labels.at(index));
    return false;
}
