#include "window/BrelvantaMainWindow.h"

#include "compare/OverlayWindowControl.h"

#include <QDir>

// ---------------------------------------------------------------------------
// Files written beside the window's thread: a large picture, a printed
// document. The window answers meanwhile; each save says how it ended.

void BrelvantaMainWindow::saveBeside(const QString &path, BackgroundSave::Writer writer,
                                     std::function<void(bool saved, const QString &reason)> done)
{
    auto *save = new BackgroundSave(path, std::move(writer), this);
    save->hold(savesHeld);
    backgroundSaves.append(save);
    connect(save, &BackgroundSave::finished, this, [this, save, done = std::move(done)](bool saved, const QString &reason) {
        backgroundSaves.removeOne(save);
        save->deleteLater();
        done(saved, reason);
    });
}

QStringList BrelvantaMainWindow::runningSaves() const
{
    QStringList paths;
    // Its Save is blended before the file is named.
    if (const OverlayWindowControl *overlay = overlayControl(); overlay && overlay->savePending())
        paths << tr("The overlay window's picture");
    for (const BackgroundSave *save : backgroundSaves)
        paths << QDir::toNativeSeparators(save->path());
    return paths;
}

void BrelvantaMainWindow::stopSaves()
{
    for (BackgroundSave *save : qAsConst(backgroundSaves))
        save->stop();
}

void BrelvantaMainWindow::holdSaves(bool on)
{
    savesHeld = on;
    for (BackgroundSave *save : qAsConst(backgroundSaves))
        save->hold(on);
}
