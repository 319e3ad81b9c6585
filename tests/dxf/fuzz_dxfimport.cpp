// Fuzz target of the DXF import: any bytes as a .dxf file must give either a
// drawing or a message, never a crash, a hang or a non-finite item.
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QApplication *application = nullptr;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Made here, ended by fuzzTargetEnd: left to the exit handlers, it would
    // be destroyed after the statics Qt's plugins made once it ran, and clean
    // its thread's storage under their slots, since given to others.
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" void fuzzTargetEnd()
{
    delete application;
    application = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder().path() + QStringLiteral("/input.dxf");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QGraphicsScene imageScene(0, 0, 640, 480);
    DXFSceneHandler handler(&imageScene, nullptr);
    const DxfImport::Result result = DxfImport::read(handler, path, imageScene.sceneRect(), 0.98);
    if (result.ok) {
        if (!std::isfinite(result.scale) || result.scale <= 0)
            std::abort();
        for (QGraphicsItem *item : handler.items()) {
            const QRectF box = item->sceneBoundingRect();
            if (!std::isfinite(box.x()) || !std::isfinite(box.width()))
                std::abort();
        }
        const QString out = folder().path() + QStringLiteral("/output.dxf");
        if (!handler.writeDXF(out))
            std::abort();
    } else if (!result.cancelled && result.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
