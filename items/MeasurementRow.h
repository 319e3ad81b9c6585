#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One result row of an item: the unit of the measurement table.
class MeasurementRow
{
public:
    MeasurementRow() = default;
    MeasurementRow(const QString &tool, const QString &parameter, double value, const QString &unit)
        : tool(tool), parameter(parameter), value(value), unit(unit)
    {
    }

    QString tool;      // the item's name
    QString parameter; // translated quantity word ("Length", "Angle", ...)
    double value = 0.0;
    QString unit;      // "pixels", "mm", "µm", "inch", "mil" (+"²"), "°", "pcs"

    bool operator==(const MeasurementRow &o) const
    {
        return tool == o.tool && parameter == o.parameter && value == o.value && unit == o.unit;
    }
};

Q_DECLARE_METATYPE(MeasurementRow)
