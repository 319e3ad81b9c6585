/*
 * Turns a DXF drawing into a PNG and hands its path back through the caller's own string. The
 * suffix decides whether anything happens; the drawing is then imported over a temporary scene,
 * rendered, encoded in memory and written to one fixed place.
 */
#include "dxf/DXFImage.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfLog.h"
#include "platform/FileSaver.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QBuffer>
#include <QStandardPaths>

// The name is fixed, so every drawing rendered shares one target and yields the same path.
QString DXFImage::picturePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/DXFFile.png");
}

bool DXFImage::checkDXF(QGraphicsScene *scene, QString &path, QWidget *parent)
{
    const QString suffix = QFileInfo(path).suffix();
    qCDebug(lcDxf) << "DXFImage::checkDXF" << suffix;
    // Only the text after the last dot counts: "plan.v2.DXF" is rendered.
    if (suffix.compare(QLatin1String("dxf"), Qt::CaseInsensitive) != 0)
        return true;
    return readAndSaveDXF(path, scene, parent);
}

bool DXFImage::readAndSaveDXF(QString &path, QGraphicsScene *scene, QWidget *parent)
{
    const QRectF sceneRect = scene ? scene->sceneRect() : QRectF();
    // Fractions are cut off for the image size below: a side of 0.9 would become 0 and give a null
    // image.
    if (sceneRect.width() < 1 || sceneRect.height() < 1)
        return false;
    // The drawing is laid over a scene of its own with the picture's rectangle,
    // so the picture on display is never touched.
    QGraphicsScene canvas(sceneRect);
    // Declared after canvas, so destroyed before it.
    DXFSceneHandler handler(&canvas, nullptr);
    const DxfImport::Result result = DxfImport::read(handler, path, sceneRect, 1.0);
    if (!result.ok) {
        Prompt::warning(parent, tr("Read Error!"),
                        tr("Current File could not be opened!") + QLatin1Char('\n') + result.error);
        return false;
    }
    const QImage image = handler.renderToImage(QSize(int(sceneRect.width()), int(sceneRect.height())));
    const QString target = picturePath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    // A failed encoding skips the write, leaving reason empty.
    if (!image.save(&buffer, "PNG") || !FileSaver::save(target, encoded, &reason)) {
        Prompt::warning(parent, tr("Error!"), tr("The graticule picture could not be saved:") + QLatin1Char(' ') +
                                                  target + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return false;
    }
    path = target;
    return true;
}
