#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;

namespace Ui {
class capillaroscopy5MPForm;
}

// The frame size of a capillaroscope camera: 2592 x 1944, 2000 x 1500,
// 1920 x 1080 or 640 x 480. OK stores the device's name and the size in the
// group "Device" of the main settings; any other close stores nothing. For a
// device that offers no choice the dialog stays empty.
class NVCResolution : public QDialog
{
    Q_OBJECT

public:
    NVCResolution(QWidget *parent, const QString &deviceName, const QString &editionName);
    ~NVCResolution() override;

    static bool offersChoice(const QString &deviceName);

    Ui::capillaroscopy5MPForm *form = nullptr;
    QButtonGroup *resolutionGroup = nullptr;

public slots:
    void accept() override;
    void capillaroscopeHelp();

private:
    QString editionName;
    QString deviceName;
};
