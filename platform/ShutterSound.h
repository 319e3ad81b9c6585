#pragma once

#include <QPointer>
#include <QString>

class QSoundEffect;

// The camera shutter sound of a written picture. Tests and machines without
// an audio device use the silent one.
class ShutterSound
{
public:
    virtual ~ShutterSound();

    // Plays without waiting for the sound to end.
    virtual void play();

    // The program's sound; setInstance(nullptr) restores the real one.
    static ShutterSound *instance();
    static void setInstance(ShutterSound *sound);

    static const QString soundPath;

private:
    // Owned by the application, which outlives every sound played.
    QPointer<QSoundEffect> effect;
};
