/*
 * Checks how a list of video device names and an edition text are turned into a product category.
 * Each row calls one static function with no device attached and compares the four fields of its
 * result. Together the rows fix the priority: cameras come before HDMI capture devices, and these
 * before the remaining capture card, whatever their order in the list.
 */
#include "camerahead/BrelvantaCameraPreferences.h"

#include <QTest>

class TestProductCategory : public QObject
{
    Q_OBJECT

private slots:
    void category_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("capillaroscope");
        // Position of the chosen device in the list passed in, or -1 when no name matched.
        QTest::addColumn<int>("index");
        // In these rows 0 goes with a camera, 5 with an HDMI device, 9 with the other capture card
        // and 10 with no match.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");

        const QString none = QStringLiteral("No appropiate device identified");
        QTest::newRow("camera wins over an earlier capture card")
            << QStringList{"USB Capture HDMI+", "Integrated Webcam", "Varnoke 5MP Cam"} << "Microscopy" << 1 << 2 << 0
            << "Nelvix Lite";
        QTest::newRow("earlier HDMI device wins over Blackmagic")
            << QStringList{"Blackmagic WDM Capture", "USB Capture HDMI 4K+"} << "" << 0 << 1 << 5 << "Nelvix HD";
        // "Earlier" refers to the function's own order of known names: the device that wins stands
        // second in the list, hence index 1.
        QTest::newRow("earlier HDMI device wins over a later one")
            << QStringList{"USB Capture HDMI 4K+", "XI100DUSB-HDMI Video"} << "" << 0 << 1 << 5 << "Nelvix HD";
        QTest::newRow("last HDMI device") << QStringList{"Video (00 Pro Capture HDMI 4K)"} << "" << 0 << 0 << 5
                                          << "Nelvix HD";
        QTest::newRow("Blackmagic alone") << QStringList{"Blackmagic WDM Capture"} << "" << 0 << 0 << 9 << "Nelvix HD";
        QTest::newRow("first of equal names") << QStringList{"USB Capture HDMI+", "USB Capture HDMI+"} << "" << 0 << 0
                                              << 5 << "Nelvix HD";
        QTest::newRow("cameras by the known order, not the list's")
            << QStringList{"Vevidad USB3.0 5MP CAM", "Brelvanta USB3.0 QV"} << "Capillaroscopy" << 1 << 1 << 0
            << "Nelvix Clinic";
        // Names must match exactly: another letter case or a trailing blank already leads to index
        // -1 and code 10.
        QTest::newRow("other letter case") << QStringList{"varnoke 5mp cam", "USB CAPTURE HDMI+"} << "" << 0 << -1 << 10
                                           << none;
        QTest::newRow("trailing blank") << QStringList{"Varnoke 5MP Cam "} << "" << 0 << -1 << 10 << none;
        QTest::newRow("supported but unknown cameras")
            << QStringList{"Varnoke 2.0MP Camera", "Brelvanta QV"} << "Capillaroscopy" << 0 << -1 << 10 << none;
        QTest::newRow("empty list") << QStringList{} << "Capillaroscopy" << 0 << -1 << 10 << none;
        QTest::newRow("clinic edition") << QStringList{"Vevidad 5MP Cam"} << "Capillaroscopy" << 1 << 0 << 0
                                        << "Nelvix Clinic";
        // The edition is compared with regard to case too. It changes the name given to a camera,
        // while index and code stay the same.
        QTest::newRow("edition in other case") << QStringList{"Vevidad 5MP Cam"} << "capillaroscopy" << 1 << 0 << 0
                                               << "Nelvix Lite";
        QTest::newRow("empty edition") << QStringList{"Varnoke USB3.0 CAM"} << "" << 1 << 0 << 0 << "Nelvix Lite";
    }

    void category()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, edition);
        const ProductCategory got = BrelvantaCameraPreferences::loadProductCategory(devices, edition);
        // QTEST compares with the column of that name in the current row, so these strings must
        // match those in category_data().
        QTEST(got.isCapillaroscope, "capillaroscope");
        QTEST(got.deviceIndex, "index");
        QTEST(got.categoryCode, "code");
        QTEST(got.categoryName, "name");
    }
};

QTEST_GUILESS_MAIN(TestProductCategory)
#include "tst_productcategory.moc"
