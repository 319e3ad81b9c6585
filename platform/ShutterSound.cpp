#include "platform/ShutterSound.h"

#include <QSoundEffect>
#include <QUrl>

const QString ShutterSound::soundPath = QStringLiteral("qrc:/Tavrix/sounds/shutter_photo.wav");

namespace {
ShutterSound *installed = nullptr;
} // namespace

ShutterSound::~ShutterSound()
{
    delete effect;
}

void ShutterSound::play()
{
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl(soundPath));
    }
    effect->play();
}

ShutterSound *ShutterSound::instance()
{
    static ShutterSound real;
    return installed ? installed : &real;
}

void ShutterSound::setInstance(ShutterSound *sound)
{
    installed = sound;
}
