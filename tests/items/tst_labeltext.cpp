/*
 * Checks that a LabelTextItem looks the same as a plain QGraphicsTextItem and that it still
 * reaches a PDF as real text. The comparing test gives two scenes the same label, paints both,
 * applies one change to both and paints them again, so a picture kept from before the change would
 * show up as a difference. Its data rows supply the change as a function on the label and the
 * view's transform, together with a device pixel ratio. The PDF test paints on screen first, then
 * prints and reads the file back with an external program.
 */
#include "items/BrelvantaItemsGroup.h"
#include "items/LabelTextItem.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using Change = std::function<void(QGraphicsTextItem &, QTransform &)>;

// The scene painted through a view's transform into a picture of the view.
QImage painted(QGraphicsScene &scene, const QTransform &view, qreal ratio = 1.0)
{
    // The image is sized in device pixels while the painting code keeps to logical ones: a ratio
    // of 1.5 gives 480 by 300 pixels for the same 320 by 200 view.
    QImage image(QSize(320, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(40, 90, 60));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(view);
    // Source and target rectangles are equal, so render() adds no scaling or shift of its own and
    // the view's transform alone places the label.
    scene.render(&painter, QRectF(0, 0, 320, 200), QRectF(0, 0, 320, 200), Qt::IgnoreAspectRatio);
    return image;
}

// Returns the largest gap in one colour channel at one pixel, from 0 to 255. Both images must have
// the same size and a 32-bit format, since b is read with a's bounds; alpha is not compared.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return largest;
}

// Gives both labels identical content. The position is off the whole pixel on purpose of the
// comparison: with the test's view, x lands at 21.25 * 0.75 + 3.3 = 19.2375.
void dress(QGraphicsTextItem &label, bool plain)
{
    const QString text = QStringLiteral("L1=12.3pixels");
    label.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    if (plain)
        label.setPlainText(text);
    else
        label.setHtml(BrelvantaItemsGroup::labelHtml(text, QColor(200, 30, 30), 160));
    label.setPos(21.25, 33.5);
    label.setDefaultTextColor(Qt::black);
}

} // namespace

// QTest keeps column values as meta types, so the function type has to be declared before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Change)

class tst_labeltext : public QObject
{
    Q_OBJECT

private slots:
    void paintsAsTheTextAfterEachChange_data();
    void paintsAsTheTextAfterEachChange();
    void printsTheTextItself();
};

void tst_labeltext::paintsAsTheTextAfterEachChange_data()
{
    QTest::addColumn<bool>("plainText");
    QTest::addColumn<Change>("change");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("nothing") << false << Change([](QGraphicsTextItem &, QTransform &) {}) << 1.0;
    QTest::newRow("two device pixels a pixel") << false << Change([](QGraphicsTextItem &, QTransform &) {}) << 2.0;
    // A shift of -3 view pixels is -4.5 device pixels at this ratio, so a whole step in the view
    // is not a whole step in the image.
    QTest::newRow("scrolled, one and a half device pixels a pixel")
        << false << Change([](QGraphicsTextItem &, QTransform &v) { v *= QTransform::fromTranslate(-3, 2); }) << 1.5;
    QTest::newRow("text") << false << Change([](QGraphicsTextItem &l, QTransform &) {
        l.setHtml(BrelvantaItemsGroup::labelHtml(QStringLiteral("L2=1834.57µm"), QColor(200, 30, 30), 160));
    }) << 1.0;
    // Both texts have 13 characters, so a check of the length alone would miss this change.
    QTest::newRow("same length, other text") << false << Change([](QGraphicsTextItem &l, QTransform &) {
        l.setHtml(BrelvantaItemsGroup::labelHtml(QStringLiteral("L1=98.7pixels"), QColor(200, 30, 30), 160));
    }) << 1.0;
    QTest::newRow("colour of the text") << false << Change([](QGraphicsTextItem &l, QTransform &) {
        l.setHtml(BrelvantaItemsGroup::labelHtml(QStringLiteral("L1=12.3pixels"), QColor(20, 30, 220), 160));
    }) << 1.0;
    // This row uses plain text, because the HTML labels are built with a colour of their own.
    QTest::newRow("default colour") << true
                                    << Change([](QGraphicsTextItem &l, QTransform &) { l.setDefaultTextColor(Qt::yellow); }) << 1.0;
    QTest::newRow("font") << false << Change([](QGraphicsTextItem &l, QTransform &) {
        l.setFont(QFont(QStringLiteral("DejaVu Serif"), 15, QFont::Bold));
    }) << 1.0;
    QTest::newRow("width") << false << Change([](QGraphicsTextItem &l, QTransform &) { l.setTextWidth(40); }) << 1.0;
    QTest::newRow("moved in the scene") << false << Change([](QGraphicsTextItem &l, QTransform &) { l.moveBy(7.3, -4.6); }) << 1.0;
    QTest::newRow("scrolled by whole pixels") << false << Change([](QGraphicsTextItem &, QTransform &v) { v *= QTransform::fromTranslate(-17, 9); }) << 1.0;
    // The fractions move the label's left edge from 19.2375 to 19.4375, 19.6875 and 19.9375,
    // different places within the same pixel.
    for (const qreal part : {0.2, 0.45, 0.7}) {
        QTest::addRow("scrolled within a pixel, %g", part)
            << false << Change([part](QGraphicsTextItem &, QTransform &v) { v *= QTransform::fromTranslate(part, 0); }) << 1.0;
    }
    // scale() acts before the existing transform, so the total scale becomes 0.75 * 1.7 = 1.275;
    // the scroll rows multiply from the right and shift in view pixels instead.
    QTest::newRow("zoomed") << false << Change([](QGraphicsTextItem &, QTransform &v) { v.scale(1.7, 1.7); }) << 1.0;
    QTest::newRow("turned") << false << Change([](QGraphicsTextItem &, QTransform &v) { v.rotate(20); }) << 1.0;
    QTest::newRow("half transparent") << false << Change([](QGraphicsTextItem &l, QTransform &) { l.setOpacity(0.5); }) << 1.0;
}

void tst_labeltext::paintsAsTheTextAfterEachChange()
{
    QFETCH(bool, plainText);
    QFETCH(Change, change);
    QFETCH(qreal, ratio);
    // The same label twice: once as drawn items have it, once as Qt's own text.
    QGraphicsScene keptScene;
    QGraphicsScene plainScene;
    auto *kept = new LabelTextItem;
    auto *plain = new QGraphicsTextItem;
    keptScene.addItem(kept);
    plainScene.addItem(plain);
    for (QGraphicsTextItem *label : {static_cast<QGraphicsTextItem *>(kept), plain})
        dress(*label, plainText);
    QTransform view = QTransform::fromScale(0.75, 0.75) * QTransform::fromTranslate(3.3, 2.6);
    // This first comparison also paints the kept label once, so whatever it stores from painting
    // exists before the change arrives. A difference of 2 per channel is tolerated.
    QVERIFY(largestDifference(painted(keptScene, view, ratio), painted(plainScene, view, ratio)) <= 2);

    // The change runs once per label, so each run needs its own transform; on a shared one the
    // scroll by -17 would add up to -34.
    QTransform keptView = view;
    change(*kept, keptView);
    change(*plain, view);
    const QImage shown = painted(keptScene, keptView, ratio);
    const QImage expected = painted(plainScene, view, ratio);
    QVERIFY2(largestDifference(shown, expected) <= 2,
             qPrintable(QStringLiteral("differs by %1").arg(largestDifference(shown, expected))));
}

void tst_labeltext::printsTheTextItself()
{
    // A PDF gets the label as text, not as a picture of it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    QGraphicsScene scene;
    auto *label = new LabelTextItem;
    scene.addItem(label);
    dress(*label, false);
    label->setHtml(BrelvantaItemsGroup::labelHtml(QStringLiteral("A7=31.25µm²"), Qt::red, 160));
    {
        // Painted on screen first, so that an image of it is kept.
        painted(scene, QTransform());
        // The painter and then the writer are destroyed at the end of this block, which completes
        // the file before the reader opens it.
        QPdfWriter writer(path);
        writer.setResolution(96);
        QPainter painter(&writer);
        scene.render(&painter);
    }
    QProcess reader;
    // The dash sends the extracted text to standard output. If pdftotext cannot be started,
    // waitForFinished() returns false and the test fails.
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    QVERIFY2(QString::fromUtf8(reader.readAllStandardOutput()).contains(QStringLiteral("A7=31.25µm²")),
             "the label's text is not in the PDF");
}

QTEST_MAIN(tst_labeltext)
#include "tst_labeltext.moc"
