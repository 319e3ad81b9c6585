#pragma once

#include <QString>

// Keys of the main settings file that the preferences edit.
namespace PreferenceKeys {

inline const QString Language = QStringLiteral("Language/Select Language");
inline const QString UnitType = QStringLiteral("Unit Type");
inline const QString IconsSorted = QStringLiteral("Icons Sorted");
inline const QString HideWarningMessage = QStringLiteral("Hide Warning Message");
inline const QString ItemThickness = QStringLiteral("Font&Color/Item Thickness");
inline const QString OverlayPatternColor = QStringLiteral("Font&Color/Color of Overlay Patterns");
inline const QString RulerValue = QStringLiteral("RulerValue");
inline const QString SnapMeasurement = QStringLiteral("checkSnapMeasurement");
// Inside the group that names the product ("Brelvanta"), followed by 0 to 5.
inline const QString CategoryPrefix = QStringLiteral("Category/");
inline const QString ImagePrefix = QStringLiteral("BrelvantaSettings/image_prefix");
inline const QString SnapImageFormat = QStringLiteral("snapImageFormat");
// Minutes, a double.
inline const QString RecordingTimeLimit = QStringLiteral("Video Recording Time Limit");
inline const QString SaveFocusStackingImages = QStringLiteral("Save Processed Images in Auto FocusStacking");
inline const QString FocusStackQuality = QStringLiteral("FSimageQuality");

} // namespace PreferenceKeys
