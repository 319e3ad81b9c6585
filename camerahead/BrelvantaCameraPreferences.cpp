/*
 * Ranks the given device names against a fixed table and turns the best match into a product
 * category, together with that device's index in the caller's list.
 */
#include "camerahead/BrelvantaCameraPreferences.h"

#include "camerahead/CameraHeadLog.h"

namespace {

// Known capture devices, best first: five capillaroscope cameras, four HDMI
// capture devices and the Blackmagic device.
const char *const KnownDevices[] = {
    "Varnoke 5MP Cam",        "Vevidad 5MP Cam",          "Brelvanta USB3.0 QV",
    "Varnoke USB3.0 CAM",     "Vevidad USB3.0 5MP CAM",   "XI100DUSB-HDMI Video",
    "USB Capture HDMI+",      "USB Capture HDMI 4K+",     "Video (00 Pro Capture HDMI 4K)",
    "Blackmagic WDM Capture",
};
// Both constants are positions in KnownDevices, so they must move with it when names are added or
// reordered.
constexpr int LastCapillaroscope = 4;
constexpr int Blackmagic = 9;

} // namespace

ProductCategory BrelvantaCameraPreferences::loadProductCategory(QStringList deviceNames, QString editionName)
{
    qCDebug(lcCameraHead) << "BrelvantaCameraPreferences::loadProductCategory";
    ProductCategory category;
    category.categoryName = tr("No appropiate device identified");

    int position = 0;
    // Looping over the table makes its rank beat the caller's order: for "USB Capture HDMI+",
    // "Vevidad 5MP Cam" the result is deviceIndex 1.
    for (const char *known : KnownDevices) {
        // Matches the whole name, case included; of two identical devices the first is taken.
        const int index = deviceNames.indexOf(QLatin1String(known));
        if (index >= 0) {
            category.deviceIndex = index;
            if (position <= LastCapillaroscope) {
                category.isCapillaroscope = 1;
                category.categoryCode = 0;
                category.categoryName = editionName == QLatin1String("Capillaroscopy") ? QStringLiteral("Nelvix Clinic")
                                                                                       : QStringLiteral("Nelvix Lite");
            } else {
                category.isCapillaroscope = 0;
                category.categoryCode = position == Blackmagic ? 9 : 5;
                category.categoryName = QStringLiteral("Nelvix HD");
            }
            return category;
        }
        ++position;
    }
    // With no match or an empty list, only categoryName has been set here.
    return category;
}
