#pragma once

#include <QString>

class QImage;

// What the main window asks of every window it opens beside itself (the
// compare, overlay, live comparison and DXF windows): checked by the
// compiler, so a renamed member cannot be missed at run time.
class AuxiliaryWindow
{
public:
    virtual ~AuxiliaryWindow();

    // The picture picked or dragged in the picture browser.
    virtual void setFilePath(const QString &path) = 0;
    // Shows the picture last given by setFilePath.
    virtual void openFilePath() = 0;
    // A frozen or captured picture.
    virtual void changeScene(const QImage &image) = 0;
    // Places the window on the screen before it is first shown.
    virtual void maximize() = 0;
};
