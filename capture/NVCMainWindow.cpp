#include "capture/NVCMainWindow.h"

#include "library/BrelvantaCopyWidget.h"
#include "scene/MeasurementTableExporter.h"

#include <QDebug>

NVCMainWindow::NVCMainWindow()
    : copyWidget(new BrelvantaCopyWidget)
{
}

NVCMainWindow::~NVCMainWindow()
{
    folderModel = nullptr;
    delete copyWidget;
    qDebug() << "NVCMainWindow::~NVCMainWindow";
    qDebug() << "capillaroscopy mainwindow destructor called!";
}

void NVCMainWindow::saveImageClicked() {}
void NVCMainWindow::captureImageClicked() {}
void NVCMainWindow::saveOverlayImage(QImage) {}
bool NVCMainWindow::saveImageWithMeasurements(QString) { return false; }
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
