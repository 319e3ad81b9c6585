#pragma once

#include "platform/BackgroundSave.h"

#include <QString>

#include <functional>

// What the main window asks of the compare window besides what it asks of
// every auxiliary window.
class CompareWindowControl
{
public:
    virtual ~CompareWindowControl();

    // Writes a file beside the main window's thread, among the saves its
    // close asks about: the file is written whole even once this window
    // has closed. done follows as BackgroundSave::finished.
    using SaveBeside = std::function<void(const QString &path, BackgroundSave::Writer writer,
                                          std::function<void(bool saved, const QString &reason)> done)>;
    // Where the window's Save a Copy goes; without one, the window writes
    // beside its own thread and gives the save up when it closes.
    virtual void setSaveBeside(SaveBeside save) = 0;
};
