/*
 * Builds a callback that keeps its own copy of the distance, so it can still answer a dialog after
 * this function has returned.
 */
#include "CalibrationDistance.h"

#include <QDialog>
#include <QDoubleSpinBox>

std::function<int(QDialog &)> enterCalibrationDistance(double distance)
{
    return [distance](QDialog &dialog) {
        auto *box = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        if (!box)
            return int(QDialog::Rejected);
        box->setValue(distance);
        return int(QDialog::Accepted);
    };
}
