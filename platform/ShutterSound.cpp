#include "platform/ShutterSound.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

const QString ShutterSound::soundPath = QStringLiteral("qrc:/Tavrix/sounds/shutter_photo.wav");

namespace {
ShutterSound *installed = nullptr;
} // namespace

ShutterSound::~ShutterSound() = default;

void ShutterSound::play()
{
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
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
