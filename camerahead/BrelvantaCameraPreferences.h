#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Which product the program works with, judged from the capture devices present.
struct ProductCategory
{
    int isCapillaroscope = 0; // 1 when the matched device is a capillaroscope camera
    int deviceIndex = -1;     // position in the caller's device list; -1 when none matched
    int categoryCode = 10;    // 0 capillaroscope camera, 5 HDMI capture, 9 Blackmagic, 10 none
    QString categoryName;
};

class BrelvantaCameraPreferences : public QObject
{
    Q_OBJECT

public:
    // Picks the device to open from the names of the capture devices present,
    // by a fixed order of known devices (not by the order of the list). The
    // edition name tells the two capillaroscope products apart.
    static ProductCategory loadProductCategory(QStringList deviceNames, QString editionName);

private:
    BrelvantaCameraPreferences() = delete;
};
