#include "items/BrelvantaColorCounting.h"

#include "items/BrelvantaItemsGroup.h"
#include "platform/SettingsFile.h"

#include <QGraphicsTextItem>
#include <algorithm>

namespace {

const char *const switchKey = "CapValues/Switch";
const char *const objectKeyPrefix = "CapValues/CapillaryObject";

QBrush categoryBrush(int index)
{
    const auto &brushes = MeasurementShared::instance().categoryBrushes;
    return brushes[std::size_t(std::clamp(index, 0, int(brushes.size()) - 1))];
}

} // namespace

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
    if (settings.value(QLatin1String(switchKey), false).toBool())
        numberOffset = settings.value(QLatin1String(objectKeyPrefix) + QString::number(categoryIndex), 0).toInt();
}

BrelvantaColorCounting::~BrelvantaColorCounting() = default;

QString BrelvantaColorCounting::defaultName(int index)
{
    return QString(QChar(QLatin1Char('A').unicode() + std::clamp(index, 0, 5)));
}

QString BrelvantaColorCounting::letterOf(const QString &name, int index)
{
    return name.isEmpty() ? defaultName(index) : name.left(1);
}

QList<QGraphicsTextItem *> BrelvantaColorCounting::labels() const
{
    QList<QGraphicsTextItem *> result;
    for (QGraphicsItem *child : childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            result << text;
    return result;
}

QStringList BrelvantaColorCounting::labelTexts() const
{
    QStringList texts;
    for (QGraphicsTextItem *label : labels())
        texts << label->toPlainText();
    return texts;
}

void BrelvantaColorCounting::setLabelText(QGraphicsTextItem *label, const QString &text)
{
    // Category names come from an editable settings file: shown as text, never as markup.
    label->setHtml(BrelvantaItemsGroup::labelHtml(text.toHtmlEscaped(), brush.color(),
                                                  shared().labelBackgroundAlpha));
}

void BrelvantaColorCounting::initiateRendering(QPointF) {}

void BrelvantaColorCounting::renderScene(QPointF) {}

void BrelvantaColorCounting::finishRendering(QPointF p)
{
    shownCount = -1;
    clearInternalsUndos();
    auto *label = new QGraphicsTextItem(this);
    label->setFont(font);
    label->setPos(p);
    setLabelText(label, letter + QString::number(childItems().size() + numberOffset));
    label->show();
    if (!isVisible()) {
        show();
    }
    undone = false;
}

void BrelvantaColorCounting::mousePress(QPointF scenePos)
{
    grabbedLabel = nullptr;
    for (QGraphicsTextItem *label : labels()) {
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
    lastDragPoint = scenePos;
}

void BrelvantaColorCounting::mouseRelease(QPointF) {}

int BrelvantaColorCounting::getCounting() const
{
    // Hidden, the group hides every label. Labels are shown and hidden only
    // here (each of those steps forgets the count) and deleted from the menu,
    // which changes the children.
    if (!isVisible())
        return 0;
    const QList<QGraphicsItem *> children = childItems();
    if (shownCount >= 0 && countedChildren == children.size())
        return shownCount;
    int shown = 0;
    for (QGraphicsItem *child : children)
        if (child->isVisible() && qgraphicsitem_cast<QGraphicsTextItem *>(child))
            ++shown;
    shownCount = shown;
    countedChildren = children.size();
    return shown;
}

QList<MeasurementRow> BrelvantaColorCounting::getData()
{
    // The unit is a token like "mm": rows counted under any language merge.
    return {MeasurementRow(categoryName, BrelvantaMeasurementsSegment::tr("Objects"), getCounting(),
                           QStringLiteral("pcs"))};
}

void BrelvantaColorCounting::setItemBrush(QBrush) {}

void BrelvantaColorCounting::undo()
{
    shownCount = -1;
    const QList<QGraphicsTextItem *> all = labels();
    for (int i = all.size() - 1; i >= 0; --i) {
        if (all.at(i)->isVisible()) {
            all.at(i)->hide();
            break;
        }
    }
    undone = true;
    if (getCounting() == 0)
        hide();
}

void BrelvantaColorCounting::redo()
{
    shownCount = -1;
    show();
    for (QGraphicsTextItem *label : labels()) {
        if (!label->isVisible()) {
            label->show();
            break;
        }
    }
    if (getCounting() == labels().size())
        undone = false;
}

bool BrelvantaColorCounting::isUndone() { return undone; }

void BrelvantaColorCounting::clearInternalsUndos()
{
    shownCount = -1;
    for (QGraphicsTextItem *label : labels()) {
        if (!label->isVisible()) {
            if (grabbedLabel == label)
                grabbedLabel = nullptr;
            discard(label);
        }
    }
    undone = getCounting() == 0;
}

void BrelvantaColorCounting::setCategoryName(const QString &nameArg) { categoryName = nameArg; }

void BrelvantaColorCounting::updateWithNewLetter(const QString &newLetter)
{
    letter = newLetter;
    for (QGraphicsTextItem *label : labels())
        setLabelText(label, newLetter + label->toPlainText().mid(1));
}

bool BrelvantaColorCounting::removeCount(QGraphicsItem *label)
{
    shownCount = -1;
    const QList<QGraphicsItem *> children = childItems();
    bool passed = false;
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i) == label) {
            passed = true;
            continue;
        }
        if (!passed)
            continue;
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(children.at(i)))
            setLabelText(text, letter + QString::number(i + numberOffset));
    }
    return children.size() == 1 && children.first() == label;
}
