#pragma once

#include <QString>
#include <QVector>

#include <optional>

// Camera values stored under one preset button ("P 1" to "P 5").
struct CameraPreset
{
    enum WhiteBalance { Warm = 1, Cold = 2, OnePush = 3 };

    int zoom = 0;
    int focus = 0;
    bool autoFocus = false;
    int whiteBalance = OnePush;
    bool autoExposure = false;
    int exposure = 0; // kept only with auto exposure
    int gain = 0;     // gain, shutter and iris only without
    int shutter = 0;
    int iris = 0;
};

// Auxiliary lens, working distance and screen size of a head model.
struct CameraOptics
{
    int lensIndex = 0;
    double workingDistance = 0.0; // mm
    int screenSize = 24;          // inches
};

// The settings file of one head model ("V74", "Q54", "Q74" or "J18"): five
// presets, the switches that show their buttons on the presets bar, and the
// optics. Nothing is cached; every call opens the file.
class CameraPresets
{
public:
    static constexpr int Count = 5;

    explicit CameraPresets(const QString &modelName);

    QString modelName() const { return m_model; }

    // Stores preset n (1 to 5). Keys of the other exposure mode stay as they
    // were. False when the file could not be written.
    bool save(int n, const CameraPreset &preset) const;
    // Preset n, or nothing when it was never saved. Keys missing inside a
    // saved preset read as 0.
    std::optional<CameraPreset> load(int n) const;
    // What a never-saved preset recalls, for the given slider maxima.
    static CameraPreset unsavedDefaults(int zoomMaximum, int shutterMaximum, int irisMaximum);

    // Switch n: whether the presets bar shows the button of preset n. A
    // missing switch is written as off when it is read.
    bool buttonShown(int n) const;
    QVector<bool> buttonsShown() const;
    void setButtonShown(int n, int on) const;
    // True when no switch is on (missing ones are written as off on the way).
    bool noButtonShown() const;

    // The optics the head starts with: the stored ones with the screen size
    // and working distance kept in range, or, on a model's first start, the
    // defaults, which are then written.
    CameraOptics loadOptics(double defaultWorkingDistance) const;
    void setLensIndex(int index) const;
    void setWorkingDistance(double mm) const;
    void setScreenSize(double inches) const;

    // Settings keys and groups of the model's file.
    static QString switchKey(int n);   // "Preset1check" .. "Preset5check"
    static QString presetGroup(int n); // "Preset1" .. "Preset5" (inside "Presets")

private:
    QString m_model;
};
