#pragma once

#include <QString>

// Keys of the camera-head settings. The main settings file holds the first
// group; each head model has a file of its own (application = model name)
// with the second group; the correction factors live in their own file.
namespace CameraSettingsKeys {

inline const QString maxWorkingDistanceCamera() { return QStringLiteral("MaxWorkingDistanceCamera"); }
inline const QString enableLensCorrection() { return QStringLiteral("Enable Lens Correction"); }
inline const QString q54Resolution() { return QStringLiteral("Q54CameraresVal"); }
inline const QString q74Resolution() { return QStringLiteral("Q74CameraresVal"); }
inline const QString cameraZoom() { return QStringLiteral("Camera Zoom"); }
inline const QString cameraLens() { return QStringLiteral("Camera Lens"); }
inline const QString cameraModel() { return QStringLiteral("Camera Model"); }
inline const QString controlsProtected() { return QStringLiteral("CCCP"); }
inline const QString focusStackingQuality() { return QStringLiteral("FSimageQuality"); }
inline const QString magnificationFactor() { return QStringLiteral("magFactorValue"); }

inline const QString extraLens() { return QStringLiteral("ExtraLensValue"); }
inline const QString workingDistance() { return QStringLiteral("WDValue"); }
inline const QString screenSize() { return QStringLiteral("screenSize"); }

inline const QString correctionFile() { return QStringLiteral("BrelvantaErrorFunction"); }

} // namespace CameraSettingsKeys
