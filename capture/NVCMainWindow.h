/*
 * Declares the main window that saves the scene as a picture, exports the measurement table and
 * owns the copy widget.
 */
#pragma once

#include "app/BrelvantaMainWindow.h"

class BrelvantaCopyWidget;

// Minimal stand-in until the real class lands.
class NVCMainWindow : public BrelvantaMainWindow
{
public:
    NVCMainWindow();
    ~NVCMainWindow() override;

    void saveImageClicked() override;
    void captureImageClicked() override;
    void saveOverlayImage(QImage image) override;
    bool saveImageWithMeasurements(QString path) override;
    bool saveImageWithoutMeasurements(QString path) override;
    void exportMeasurementsTable() override;
    void saveVideoAs(QString name) override;
    void saveAudioAs(QString name) override;
    void saveAudio(QString name, QByteArray data) override;
    void countToggled(bool checked) override;

    // Owned: made in the constructor and deleted in the destructor, so other code must not delete
    // it.
    BrelvantaCopyWidget *copyWidget = nullptr;
};
