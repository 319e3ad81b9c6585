/*
 * Writes the scene with its measurement items to a picture file and hands the measurement table to
 * an exporter. The picture is rendered off screen at frame size, so the zoom of a view does not
 * affect the file.
 */
#include "capture/NVCMainWindow.h"

#include "app/PictureFile.h"
#include "library/BrelvantaCopyWidget.h"
#include "scene/MeasurementTableExporter.h"
#include "scene/BrelvantaSceneHandler.h"

#include <QDebug>
#include <QPainter>

NVCMainWindow::NVCMainWindow()
    : copyWidget(new BrelvantaCopyWidget)
{
}

NVCMainWindow::~NVCMainWindow()
{
    // Only cleared, not deleted, so the base destructors that run next find it null.
    folderModel = nullptr;
    delete copyWidget;
    qDebug() << "NVCMainWindow::~NVCMainWindow";
    qDebug() << "capillaroscopy mainwindow destructor called!";
}

void NVCMainWindow::saveImageClicked() {}
void NVCMainWindow::captureImageClicked() {}
void NVCMainWindow::saveOverlayImage(QImage) {}
// stand-in: the picture as shown with its items, in the configured format;
// the measurement table stored inside the picture arrives with the saving layer.
bool NVCMainWindow::saveImageWithMeasurements(QString path)
{
    if (!currentScene || frameWidth <= 0 || frameHeight <= 0)
        return false;
    // Done before rendering, so that no item is drawn as selected.
    currentScene->clearSelectedItems();
    QImage picture(frameWidth, frameHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; black stays wherever the scene draws nothing.
    picture.fill(Qt::black);
    {
        // The inner scope ends the painter before the picture is saved.
        QPainter painter(&picture);
        currentScene->render(&painter, QRectF(picture.rect()), QRectF(0, 0, frameWidth, frameHeight));
    }
    QString error;
    if (!PictureFile::save(picture, path + snapImageFormat, &error)) {
        qWarning() << "NVCMainWindow::saveImageWithMeasurements" << path + snapImageFormat << error;
        return false;
    }
    return true;
}
bool NVCMainWindow::saveImageWithoutMeasurements(QString) { return false; }
void NVCMainWindow::exportMeasurementsTable()
{
    if (imageMode != 0)
        MeasurementTableExporter(measurementTable, this).exportExcelSheetAs();
}

void NVCMainWindow::saveVideoAs(QString) {}
void NVCMainWindow::saveAudioAs(QString) {}
void NVCMainWindow::saveAudio(QString, QByteArray) {}
void NVCMainWindow::countToggled(bool) {}
