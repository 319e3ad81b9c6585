// The item and selection menus of the overlay and the dialogs behind them.
#include "dxf/DXFScene.h"

#include "dxf/DxfWindow.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsLineItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "items/BrelvantaItemsGroup.h"
#include "platform/SettingsFile.h"
#include "widgets/CustomizeFont.h"
#include "widgets/Prompt.h"

#include "ui_Dialog.h"
#include "ui_rectangleDialog.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QMenu>
#include <QSet>

#include <cmath>

namespace {

// Lets changeThickness pass over texts, so that a new thickness leaves their pens alone.
bool isText(QGraphicsItem *item)
{
    return dynamic_cast<QDXFGraphicsTextItem *>(item) != nullptr;
}

// Multiplies the item's scale, its bounding centre staying in place.
void scaleAboutCentre(QGraphicsItem *item, double factor)
{
    // Setting the scale works about the item's transform origin, so the centre shifts unless it
    // lies there. The shift is measured afterwards and taken back. With the origin at (0, 0), a
    // centre at (50, 50) and factor 2, the centre lands on (100, 100) and the item moves by (-50,
    // -50).
    const QPointF centre = item->sceneBoundingRect().center();
    item->setScale(item->scale() * factor);
    const QPointF moved = item->sceneBoundingRect().center();
    item->moveBy(centre.x() - moved.x(), centre.y() - moved.y());
}

// Turns away zero, negative, infinite and NaN sizes. resizeItemDialog asks this before it divides
// by a size or derives a dialog's range from it.
bool usable(double value)
{
    return std::isfinite(value) && value > 0;
}

// A number from the user; false when cancelled.
bool askDouble(QWidget *parent, const QString &title, const QString &label, double value, double low, double high,
               double &result)
{
    // The result is written only after the user accepts; on cancel the caller's variable keeps its
    // value.
    QInputDialog dialog(parent, Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    // The decimals go first and the value last: the spin box rounds limits and value to the
    // decimals in force, and holds a value to the range it has when the value is set.
    dialog.setDoubleDecimals(2);
    dialog.setDoubleRange(low, high);
    dialog.setDoubleValue(value);
    if (Prompt::exec(dialog) != QDialog::Accepted)
        return false;
    result = dialog.doubleValue();
    return true;
}

} // namespace

QWidget *DXFScene::dialogParent() const
{
    return m_window;
}

// These are the kinds for which openItemMenu offers Show/Hide Text, and toggleMeasurementText has
// a branch for each. A new kind with a label needs an entry in both.
bool DXFScene::hasMeasurementLabel(QGraphicsItem *item)
{
    return dynamic_cast<QDXFCalibratedPolygon *>(item) || dynamic_cast<QDXFGraphicsLineItem *>(item) ||
           dynamic_cast<QDXFCircleItem *>(item) || dynamic_cast<QDXFGraphicsRectItem *>(item) ||
           dynamic_cast<QDXFGraphicsEllipseItem *>(item);
}

// A line item is no QAbstractGraphicsShapeItem in Qt, hence the two casts. An item of neither kind
// yields a default pen, solid black and 1 wide, not an error.
QPen DXFScene::itemPen(QGraphicsItem *item)
{
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
        return line->pen();
    if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
        return shape->pen();
    return QPen();
}

// Gives the pen an item has apart from its marking. The marking is recognised by its colour or by
// a dotted line, and the saved pen is used only when there is one: an item that is dotted in its
// own right and has no saved pen gets its present pen back.
QPen DXFScene::drawnPen(QGraphicsItem *item) const
{
    const QPen pen = itemPen(item);
    // Chosen, or marked for a resize, an item shows a pen that is not its own.
    const bool marked = pen.color() == QColor(232, 147, 11) || pen.style() == Qt::DotLine;
    return marked && m_savedPens.contains(item) ? m_savedPens.value(item) : pen;
}

// Builds the menu to suit the item, marks the item while the menu is open and runs the chosen
// action. Earlier selection state is dropped first, so m_savedPens does not carry pens over from a
// former selection.
void DXFScene::openItemMenu(QGraphicsItem *item)
{
    m_selection.clear();
    m_savedPens.clear();
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    const bool label = text && text->isLabel;
    QMenu menu;
    // An action not offered for this item stays null. The null check on the chosen action comes
    // before the comparisons, so such an action can't match.
    QAction *deleteAction = nullptr;
    QAction *moveAction = nullptr;
    QAction *resizeAction = nullptr;
    QAction *colorAction = nullptr;
    QAction *thicknessAction = nullptr;
    QAction *fontAction = nullptr;
    QAction *textAction = nullptr;
    QAction *toggleAction = nullptr;
    // A measurement label gets no Delete; it can be hidden with its toggle instead.
    if (!label)
        deleteAction = menu.addAction(tr("Delete"));
    moveAction = menu.addAction(tr("Move"));
    if (!text) {
        resizeAction = menu.addAction(tr("Resize"));
        colorAction = menu.addAction(tr("Color"));
        thicknessAction = menu.addAction(tr("Thickness"));
        if (hasMeasurementLabel(item))
            toggleAction = menu.addAction(tr("Show/Hide Text"));
    } else {
        fontAction = menu.addAction(tr("Font and Color"));
        if (label)
            toggleAction = menu.addAction(QStringLiteral("Hide Text"));
        else
            textAction = menu.addAction(tr("Change Text"));
    }
    highlightItem(item);
    QAction *chosen = Prompt::menu(menu, QCursor::pos());
    if (!chosen) {
    } else if (chosen == deleteAction) {
        // The mark comes off before the pens are read below; otherwise the step would record the
        // highlight as the item's own pen.
        restoreItemPen(item);
        // Deleting, moving and colouring act on the whole entity the item belongs to, while
        // resizing and thickness take just the clicked item.
        const QList<QGraphicsItem *> whole = wholeEntityOf(item);
        QHash<QGraphicsItem *, QPen> pens;
        for (QGraphicsItem *own : whole) {
            // Deleted items are hidden and not destroyed, since the history and m_items still
            // point to them.
            own->setVisible(false);
            pens[own] = itemPen(own);
        }
        // The step names what undoing has to do: Show for a deletion, as against Hide for the new
        // text in placeText.
        recordEdit({whole, pens, Show});
    } else if (chosen == moveAction) {
        // The move itself comes after this method returns. The mode and selection are set up for
        // it here, and the snapshot is recorded while the items are still in their old places.
        editMode = MoveItem;
        m_selection = wholeEntityOf(item);
        // The clicked item was highlighted before the menu opened, so only the rest of its entity
        // is marked here.
        for (QGraphicsItem *own : qAsConst(m_selection))
            if (own != item)
                highlightItem(own);
        recordEdit({m_selection, m_savedPens, Snapshot});
    } else if (chosen == resizeAction) {
        restoreItemPen(item);
        resizeItemDialog(item);
    } else if (chosen == colorAction) {
        restoreItemPen(item);
        changeColor(wholeEntityOf(item));
    } else if (chosen == thicknessAction) {
        restoreItemPen(item);
        changeThickness({item});
    } else if (chosen == fontAction) {
        restoreItemPen(item);
        changeTextFontAndColor(item);
    } else if (chosen == textAction) {
        restoreItemPen(item);
        changeText(item);
    } else if (chosen == toggleAction) {
        toggleMeasurementText(item);
    }
    // Covers a cancelled menu and the toggle, which have not restored the pen themselves. During a
    // move the mark stays on.
    if (editMode != MoveItem)
        restoreItemPen(item);
}

// Returns false only when the menu is dismissed. A chosen action counts as handled even if the
// user then cancels its dialog.
bool DXFScene::runSelectionMenu(const QList<QGraphicsItem *> &collected)
{
    QMenu menu;
    QAction *deleteAction = menu.addAction(tr("Delete"));
    QAction *moveAction = menu.addAction(tr("Move"));
    QAction *resizeAction = menu.addAction(tr("Resize"));
    QAction *colorAction = menu.addAction(tr("Color"));
    QAction *thicknessAction = menu.addAction(tr("Thickness"));
    QAction *chosen = Prompt::menu(menu, QCursor::pos());
    if (!chosen)
        return false;
    if (chosen == deleteAction) {
        restoreSelectionPens();
        // Collected items may include some that are not part of the drawing; these are left
        // visible. The set keeps the test quick for large selections.
        const QSet<QGraphicsItem *> drawing(m_items.cbegin(), m_items.cend());
        for (QGraphicsItem *item : collected)
            if (drawing.contains(item))
                item->setVisible(false);
        if (!m_selection.isEmpty())
            recordEdit({m_selection, m_savedPens, Show});
    } else if (chosen == moveAction) {
        // As in openItemMenu, the snapshot is taken before anything moves, and the selection keeps
        // its highlight.
        editMode = MoveSelection;
        recordEdit({m_selection, m_savedPens, Snapshot});
    } else {
        // The dialogs record the pens the items have without the highlight.
        restoreSelectionPens();
        if (chosen == resizeAction)
            rescaleItems(collected);
        else if (chosen == colorAction)
            changeColor(collected);
        else if (chosen == thicknessAction)
            changeThickness(collected);
        // The dialogs may have changed the pens. Saving them afresh keeps a later restore from
        // bringing back the old colour or thickness.
        m_savedPens.clear();
        for (QGraphicsItem *item : qAsConst(m_selection))
            m_savedPens[item] = itemPen(item);
    }
    return true;
}

void DXFScene::deleteSelectedItems()
{
    // The pen is restored before hiding, so that an item shown again by undo comes back without
    // the highlight.
    for (QGraphicsItem *item : qAsConst(m_selection)) {
        restoreItemPen(item);
        item->setVisible(false);
    }
    recordEdit({m_selection, m_savedPens, Show});
}

// A cancelled dialog and an emptied field both come back as an empty string. placeText and
// changeText take either as "do nothing", so a text can't be blanked this way.
QString DXFScene::askText(const QString &initial)
{
    QDialog dialog(dialogParent(), Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    Ui::Dialog form;
    form.setupUi(&dialog);
    form.groupBox->setTitle(QStringLiteral("Text"));
    form.lineEdit->setText(initial);
    connect(form.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(form.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.move(QCursor::pos());
    if (Prompt::exec(dialog) != QDialog::Accepted)
        return QString();
    return form.lineEdit->text();
}

void DXFScene::placeText(const QPointF &point)
{
    // The text is asked for before the item is made, so cancelling leaves neither an item nor a
    // step in the history.
    const QString text = askText(QString());
    if (text.isEmpty())
        return;
    auto *item = new QDXFGraphicsTextItem(point.x(), point.y(), text, m_textFont, 0, 20, 20);
    item->setPen(m_textPen);
    item->textShown = true;
    item->backgroundShown = false;
    addToDrawing(item);
    recordEdit({{item}, {{item, item->pen()}}, Hide});
}

void DXFScene::changeText(QGraphicsItem *item)
{
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    if (!text)
        return;
    const QString answer = askText(text->text());
    if (answer.isEmpty())
        return;
    // Recorded after the answer but before setText: a cancel leaves no step, and the snapshot
    // still sees the old text.
    recordEdit({{text}, {{text, text->pen()}}, Snapshot});
    text->setText(answer);
    text->update();
}

// Sizes are shown in the user's unit: the drawn size times lineScaling, the item's scale and the
// calibration value. Lines are rescaled; circles, rectangles and ellipses get new geometry; other
// items go to rescaleItems.
void DXFScene::resizeItemDialog(QGraphicsItem *item)
{
    const double s = lineScaling;
    const double c = calibrationValue;
    // The unit as the user reads it; the stored token stays untranslated.
    const QString u = BrelvantaItemsGroup::displayUnit(calibrationUnit);
    // The size dialogs leave no step in the history, but a save still
    // needs what the item was before.
    beforeEdit({{item}, {}, Geometry});
    if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(item)) {
        const double k = line->scale();
        const double current = line->line().length() * s * k * c;
        // A line of no length has nothing to scale from.
        if (!usable(current))
            return;
        double value = 0;
        if (!askDouble(dialogParent(), QObject::tr("Resize"), QObject::tr("Line: ") + u, current, current / 10, current * 100, value))
            return;
        scaleAboutCentre(line, value / current);
    } else if (auto *circle = dynamic_cast<QDXFCircleItem *>(item)) {
        // The scene rectangle already contains the item's scale, so k is left out. A rectangle 102
        // wide gives a radius of 51 - 1 = 50, and with s * c = 0.5 a diameter of 50 in the user's
        // unit.
        const double current = (circle->sceneBoundingRect().width() / 2 - 1) * s * c * 2;
        if (!usable(current) || !usable(s * c))
            return;
        double value = 0;
        if (!askDouble(dialogParent(), QObject::tr("Resize"), QObject::tr("Diameter: ") + u, current, current / 10,
                       current * 100, value))
            return;
        // The way back from the diameter: with s * c = 0.5, an answer of 80 gives a drawn radius
        // of 80.
        const double r = value / 2 / s / c;
        // The centre is read before the transform is reset and mapped into the group's
        // coordinates, in which setCircle is given it. The radius leaves out the old scale, so
        // that scale must be gone before the circle is set.
        const QPointF centre = m_group->mapFromScene(circle->sceneBoundingRect().center());
        resetTransformKeepingCentre(circle);
        circle->setCircle(centre, r);
    } else if (dynamic_cast<QDXFGraphicsRectItem *>(item) || dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
        auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item);
        auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item);
        // A reference, so the assignment further down changes the item's own drawnRect.
        QRectF &drawn = rect ? rect->drawnRect : ellipse->drawnRect;
        const double k = item->scale();
        // The stored rectangle may have a negative width or height, so its absolute size is used.
        // The rectangle written back has positive sides.
        const double width = std::abs(drawn.width()) * s * k * c;
        const double height = std::abs(drawn.height()) * s * k * c;
        if (!usable(width) || !usable(height) || !usable(s * c))
            return;
        QDialog dialog(dialogParent(), Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setWindowIcon(QApplication::windowIcon());
        Ui::rectangleDialog form;
        form.setupUi(&dialog);
        if (ellipse) {
            form.groupBox->setTitle(QObject::tr("Ellipse"));
            form.label->setText(QObject::tr("An ellipse will be drawn. Choose width and height:"));
        }
        form.label_3->setText(QObject::tr("Width") + QStringLiteral(" (") + u + QStringLiteral("):"));
        form.label_2->setText(QObject::tr("Height") + QStringLiteral(" (") + u + QStringLiteral("):"));
        form.width->setDecimals(2);
        form.height->setDecimals(2);
        // Range before value, or the value would be held to the limits the form started with. A
        // width of 40 allows 4 to 4000.
        form.width->setRange(width / 10, width * 100);
        form.height->setRange(height / 10, height * 100);
        form.width->setValue(width);
        form.height->setValue(height);
        connect(form.ok, &QPushButton::pressed, &dialog, &QDialog::accept);
        connect(form.cancel, &QPushButton::pressed, &dialog, &QDialog::reject);
        if (Prompt::exec(dialog) != QDialog::Accepted)
            return;
        // The item's scale is not divided out here, so the new rectangle is right only once the
        // reset below has removed that scale.
        const double w = form.width->value() / (c * s);
        const double h = form.height->value() / (c * s);
        const QPointF centre = m_group->mapFromScene(item->sceneBoundingRect().center());
        drawn = QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
        resetTransformKeepingCentre(item);
        if (rect)
            rect->setRect(drawn);
        else
            ellipse->setRect(drawn);
    } else {
        // rescaleItems records its own step and updates the label, so the two calls at the end are
        // skipped.
        rescaleItems({item});
        return;
    }
    // No history step was recorded for this resize, so the change is noted separately. Cancelled
    // dialogs return earlier and don't get here.
    m_undo.noteChange();
    updateItemLabel(item);
}

void DXFScene::rescaleItems(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return;
    // The answer is a factor on the present scale, not a new scale: 2 doubles an item already at
    // scale 3 to 6.
    double value = 0;
    if (!askDouble(dialogParent(), tr("Rescale"), tr("Scale Value"), 1.0, 0.25, 25.0, value))
        return;
    // A selection may hold every item of a large drawing: looked up in a set.
    const QSet<QGraphicsItem *> drawing(m_items.cbegin(), m_items.cend());
    QList<QGraphicsItem *> own;
    for (QGraphicsItem *item : items)
        if (drawing.contains(item))
            own.append(item);
    // The snapshot must precede the loop, which changes scale and position.
    recordEdit({own, m_savedPens, Snapshot});
    for (QGraphicsItem *item : qAsConst(own)) {
        scaleAboutCentre(item, value);
        updateItemLabel(item);
    }
}

void DXFScene::changeColor(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return;
    QColorDialog dialog(Qt::white, dialogParent());
    dialog.setWindowTitle(QStringLiteral("Drawing Color"));
    if (Prompt::exec(dialog) != QDialog::Accepted)
        return;
    const QColor colour = dialog.selectedColor();
    if (!colour.isValid())
        return;
    // A selection may hold every item of a large drawing: looked up in a set.
    const QSet<QGraphicsItem *> drawing(m_items.cbegin(), m_items.cend());
    QList<QGraphicsItem *> own;
    for (QGraphicsItem *item : items)
        if (drawing.contains(item))
            own.append(item);
    // Saved pens take precedence, because an item still highlighted shows a pen that is not its
    // own. Items without a saved pen contribute their present one.
    QHash<QGraphicsItem *, QPen> pens = m_savedPens;
    for (QGraphicsItem *item : qAsConst(own))
        if (!pens.contains(item))
            pens[item] = itemPen(item);
    recordEdit({own, pens, Snapshot});
    QPen last = m_drawingPen;
    for (QGraphicsItem *item : qAsConst(own)) {
        QPen pen = itemPen(item);
        pen.setColor(colour);
        UndoFramework::setItemPen(item, pen);
        // The saved pen follows the change; otherwise taking the highlight off later would bring
        // the old colour back.
        m_savedPens[item] = pen;
        last = pen;
        // A recoloured text also sets the pen for its kind: m_textPen is what placeText gives the
        // next text, and labels have their own.
        if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
            if (text->isLabel)
                m_labelPen = pen;
            else
                m_textPen = pen;
        }
    }
    // New drawings take the colour.
    m_drawingPen = last;
}

// The number entered is relative, with 10 meaning no change, so items of different widths keep
// their differences until they reach the lower limit of 1.
void DXFScene::changeThickness(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return;
    QInputDialog dialog(dialogParent(), Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(tr("Drawing Thickness"));
    dialog.setLabelText(tr("Thickness Value"));
    dialog.setIntRange(1, 20);
    dialog.setIntStep(1);
    dialog.setIntValue(10);
    if (Prompt::exec(dialog) != QDialog::Accepted)
        return;
    const int value = dialog.intValue();
    // A selection may hold every item of a large drawing: looked up in a set.
    const QSet<QGraphicsItem *> drawing(m_items.cbegin(), m_items.cend());
    QList<QGraphicsItem *> own;
    for (QGraphicsItem *item : items)
        if (drawing.contains(item))
            own.append(item);
    QHash<QGraphicsItem *, QPen> pens = m_savedPens;
    for (QGraphicsItem *item : qAsConst(own))
        if (!pens.contains(item))
            pens[item] = itemPen(item);
    recordEdit({own, pens, Snapshot});
    for (QGraphicsItem *item : qAsConst(own)) {
        // Texts are in the recorded step but their pens are not widened.
        if (isText(item))
            continue;
        // The width starts from the recorded pen and not from the one on show, which may be a
        // highlight.
        QPen pen = pens.value(item);
        // For a width of 3, entering 12 gives 3 - (10 - 12) = 5, while entering 4 gives -3, which
        // is raised to 1.
        pen.setWidthF(qMax(1.0, pen.widthF() - (10 - value)));
        UndoFramework::setItemPen(item, pen);
        m_savedPens[item] = pen;
    }
}

void DXFScene::changeTextFontAndColor(QGraphicsItem *item)
{
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    if (!text)
        return;
    const QPen saved = m_savedPens.value(text, text->pen());
    // Recorded before the dialog, unlike in changeText, so the cancel branch has to discard it. No
    // other step may be recorded in between, or that one would be discarded instead.
    recordEdit({{text}, {{text, saved}}, Snapshot});
    CustomizeFont dialog(text->font(), saved.color(), text->backgroundShown);
    // The flags are passed along because giving a widget a parent without them would turn the
    // dialog into a child embedded in the window.
    dialog.setParent(dialogParent(), dialog.windowFlags() | Qt::Dialog);
    if (Prompt::exec(dialog) != QDialog::Accepted) {
        // Nothing changed: the step goes again.
        m_undo.discardLast();
        return;
    }
    // The present values go in and getFont fills in the user's choices.
    QFont font = text->font();
    QColor colour = saved.color();
    bool background = text->backgroundShown;
    dialog.getFont(font, colour, background);
    text->setTextFont(font);
    text->backgroundShown = background;
    QPen pen = text->pen();
    pen.setColor(colour);
    text->setPen(pen);
    text->update();
    m_savedPens[text] = pen;
    // The choice also becomes the default for its kind, labels and placed texts apart.
    if (text->isLabel) {
        m_labelPen = pen;
        m_labelFont = font;
    } else {
        m_textPen = pen;
        m_textFont = font;
    }
    m_labelBackground = background;
    SettingsFile settings;
    settings.setValue(QStringLiteral("Font&Color/Background Visibility"), background);
}

void DXFScene::toggleMeasurementText(QGraphicsItem *item)
{
    // Starts from the present setting, so an item without a label leaves the setting as it was.
    bool shown = m_measurementText;
    QDXFGraphicsTextItem *label = nullptr;
    // A polygon switches its own text and reports the outcome. Lines, circles and rectangles hand
    // their label to the common step below.
    if (auto *polygon = dynamic_cast<QDXFCalibratedPolygon *>(item)) {
        shown = polygon->toggleLengthText();
    } else if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(item)) {
        label = line->label;
    } else if (auto *circle = dynamic_cast<QDXFCircleItem *>(item)) {
        label = circle->label;
    } else if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
        label = rect->label;
    } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
        // An ellipse's label is shown or hidden as an item, not through textShown, so it bypasses
        // the common step and label stays null.
        if (ellipse->label) {
            ellipse->label->setVisible(!ellipse->label->isVisible());
            shown = ellipse->label->isVisible();
        }
    } else if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
        // A label clicked directly can only be hidden, which is why its menu entry reads Hide
        // Text. For a line, circle or rectangle, the shape's own entry flips the same flag back.
        text->textShown = false;
        text->update();
        shown = false;
    }
    if (label) {
        label->textShown = !label->textShown;
        label->update();
        shown = label->textShown;
    }
    // The outcome for this one item becomes the general setting and is stored: hiding a single
    // line's label also turns m_measurementText off.
    m_measurementText = shown;
    SettingsFile settings;
    settings.setValue(QStringLiteral("DXF/enablemeasurementtext"), shown);
}
