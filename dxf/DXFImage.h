#pragma once

#include <QCoreApplication>
#include <QString>

class QGraphicsScene;
class QWidget;

// A DXF drawing chosen as the main window's graticule becomes a picture of
// the scene's size, fitted and centred.
class DXFImage
{
    Q_DECLARE_TR_FUNCTIONS(DXFImage)

public:
    // A path ending in ".dxf" (any case) is rendered and replaced by the
    // picture's absolute path; other paths are left as they are. False after
    // a reported failure (over `parent`), with the path unchanged.
    static bool checkDXF(QGraphicsScene *scene, QString &path, QWidget *parent);
    static bool readAndSaveDXF(QString &path, QGraphicsScene *scene, QWidget *parent);
    // Where the rendered graticule is kept: the program's data folder.
    static QString picturePath();
};
