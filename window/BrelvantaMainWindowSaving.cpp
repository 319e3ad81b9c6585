#include "window/BrelvantaMainWindow.h"

#include "compare/OverlayWindowControl.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "widgets/Prompt.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {

bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// ---------------------------------------------------------------------------
// Files written beside the window's thread: a large picture, a printed
// document. The window answers meanwhile; each save says how it ended.

BackgroundSave *BrelvantaMainWindow::saveBeside(const QString &path, BackgroundSave::Writer writer,
                                                std::function<void(bool saved, const QString &reason)> done,
                                                BackgroundSave::Target target)
{
    // Two saves of one file at once: the later one's bytes are the ones
    // wanted, and it replaces what the earlier one may still put there.
    for (BackgroundSave *earlier : qAsConst(backgroundSaves)) {
        if (sameFile(earlier->path(), path)) {
            earlier->stop();
            target = BackgroundSave::Target::Replace;
        }
    }
    auto *save = new BackgroundSave(path, std::move(writer), this, target);
    save->hold(savesHeld);
    backgroundSaves.append(save);
    connect(save, &BackgroundSave::finished, this, [this, save, done = std::move(done)](bool saved, const QString &reason) {
        backgroundSaves.removeOne(save);
        save->deleteLater();
        done(saved, reason);
    });
    return save;
}

bool BrelvantaMainWindow::isBeingWritten(const QString &path) const
{
    return std::any_of(backgroundSaves.cbegin(), backgroundSaves.cend(),
                       [&path](const BackgroundSave *save) { return sameFile(save->path(), path); });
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
    for (BackgroundSave *save : qAsConst(backgroundSaves)) {
        if (!endingOnSignal || save->contentInFile())
            save->stop();
    }
}

QStringList BrelvantaMainWindow::savesToFinish() const
{
    QStringList paths;
    for (const BackgroundSave *save : backgroundSaves) {
        if (save->isRunning() && !save->contentInFile())
            paths << QDir::toNativeSeparators(save->path());
    }
    return paths;
}

void BrelvantaMainWindow::holdSaves(bool on)
{
    savesHeld = on;
    for (BackgroundSave *save : qAsConst(backgroundSaves))
        save->hold(on);
}

bool BrelvantaMainWindow::savesMayBeStopped(const QString &title, const QString &question)
{
    const QStringList saves = runningSaves();
    if (saves.isEmpty())
        return true;
    // None is put in place while asked about: OK keeps its word.
    holdSaves(true);
    const bool stop = Prompt::warning(this, title, question.arg(saves.join(QLatin1Char('\n'))),
                                      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
                          == QMessageBox::Ok
                      && !endingOnSignal;
    if (!stop)
        holdSaves(false);
    return stop;
}

// ---------------------------------------------------------------------------
// The measurements a save writes: marked saved once the file is in place,
// and only while nothing changed since the save took them.

BrelvantaMainWindow::ShownMeasurements BrelvantaMainWindow::shownMeasurements() const
{
    ShownMeasurements shown;
    shown.scene = currentScene;
    if (measurementScene && currentScene == measurementScene) {
        shown.mark = measurementScene->saveMark();
        shown.picture = measurementScene->backgroundImage.cacheKey();
    }
    return shown;
}

bool BrelvantaMainWindow::stillShown(const ShownMeasurements &shown) const
{
    if (!shown.scene || shown.scene != currentScene)
        return false;
    return currentScene != measurementScene || measurementScene->measurementsAt(shown.mark);
}

void BrelvantaMainWindow::measurementsWritten(const ShownMeasurements &shown)
{
    // Another picture is on display now: its measurements are in no file.
    if (!shown.scene || shown.scene != currentScene)
        return;
    // The measurement scene knows what it holds; the live view keeps none of its own.
    if (measurementScene && currentScene == measurementScene) {
        measurementScene->markMeasurementsSaved(shown.mark);
        writtenMeasurements = shown;
    } else {
        sceneData.saved = true;
    }
}

bool BrelvantaMainWindow::contentInFile(const ShownMeasurements &shown) const
{
    // The live view's frame is new with every save; a picture shown is the
    // same only while its data is (a processed or another one has new data).
    return shown.scene && measurementScene && shown.scene == measurementScene && shown.picture != 0
           && shown.scene == writtenMeasurements.scene && shown.picture == writtenMeasurements.picture
           && shown.mark == writtenMeasurements.mark && measurementScene->measurementsAt(shown.mark);
}

void BrelvantaMainWindow::savingMeasurements(BackgroundSave *save, const ShownMeasurements &shown)
{
    measurementSaves.erase(std::remove_if(measurementSaves.begin(), measurementSaves.end(),
                                          [](const auto &entry) { return !entry.first; }),
                           measurementSaves.end());
    measurementSaves.append({save, shown});
}

QStringList BrelvantaMainWindow::measurementSavesDeciding() const
{
    QStringList paths;
    for (const auto &[save, shown] : measurementSaves) {
        if (save && save->isRunning() && stillShown(shown))
            paths << QDir::toNativeSeparators(save->path());
    }
    return paths;
}

bool BrelvantaMainWindow::measurementSavesSettled()
{
    const auto deciding = [this] { return measurementSavesDeciding(); };
    if (deciding().isEmpty())
        return true;
    const auto onEachEnd = [this](QObject *context, const std::function<void()> &ended) {
        for (const auto &entry : qAsConst(measurementSaves)) {
            if (entry.first)
                connect(entry.first, &BackgroundSave::finished, context, ended);
        }
    };
    // Most end within a moment: waited for unseen, the user's input kept for after.
    {
        QEventLoop loop;
        bool ending = false;
        onEachEnd(&loop, [&] {
            if (deciding().isEmpty())
                loop.quit();
        });
        const Prompt::Waiting waiting([&] {
            ending = true;
            loop.quit();
        });
        QTimer::singleShot(measurementSaveQuietMs, &loop, &QEventLoop::quit);
        if (!ending)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QStringList paths = deciding();
    if (!paths.isEmpty() && !closing && !endingOnSignal) {
        Prompt::OpenMessage open;
        QObject listening;
        onEachEnd(&listening, [&] {
            if (deciding().isEmpty())
                open.close();
        });
        Prompt::warning(this, tr("Save Image"),
                        tr("The measurements are still being saved in\n%1\n\nThis goes on once the file is in "
                           "place. Cancel goes back to the window while the save goes on.")
                            .arg(paths.join(QLatin1Char('\n'))),
                        QMessageBox::Cancel, QMessageBox::Cancel, open);
    }
    return deciding().isEmpty() && !closing && !endingOnSignal;
}
