#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPen>
#include <QString>

class DXFSceneHandler;
class QGraphicsItem;

// Writes the overlay as a DXF file. A drawing read from a file that is
// still as it was read is saved as that file: every byte of it is copied
// (its version, header and units, layers, blocks, objects, and the entities
// the window does not show), and only the entities the user changed,
// deleted or drew are written anew, each changed one with its layer and its
// colour (the layer's or the block's stays so) unless the user gave it
// another. Otherwise the drawing is written whole as an R2000 file of its own.
class DxfDrawingWriter
{
    Q_DECLARE_TR_FUNCTIONS(DxfDrawingWriter)

public:
    explicit DxfDrawingWriter(const DXFSceneHandler &overlay);

    // What a save cannot keep of the file the drawing was read from, for the
    // user (empty when it keeps everything, or the drawing has no file):
    // the file changed or went since it was read.
    QString losses() const;
    // Writes the file whole or not at all; false with the reason in *error.
    bool write(const QString &path, QString *error) const;

    // What an item is as an entity, to tell whether an edit changed it:
    // equal for an item that would be written the same.
    static QByteArray signature(const DXFSceneHandler &overlay, const QGraphicsItem *item, const QPen &pen);

private:
    // The file the drawing was read from, when it is still what was read.
    QByteArray intactSource() const;

    const DXFSceneHandler &m_overlay;
};
