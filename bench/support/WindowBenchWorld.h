#pragma once

// What the window benchmarks share: the main window's world of its own (its
// settings, home and runtime folders), the picture it shows, and the
// mouse on the scene and on its view.
#include "platform/SettingsLocation.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {

// Messages are answered with their default, dialogs rejected: nothing waits.
class Answers : public Prompt::Handler
{
public:
    int exec(QDialog &) override { return 0; }
    QMessageBox::StandardButton message(QMessageBox::Icon, QWidget *, const QString &, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    QString text(QWidget *, const QString &, const QString &, QLineEdit::EchoMode, const QString &, bool *ok) override
    {
        if (ok)
            *ok = false;
        return {};
    }
};

// A world of its own on the disk the user's settings live on (a settings
// write there costs what it costs the user).
struct World
{
    QTemporaryDir dir;
    Answers answers;

    // name: the temporary folder's prefix, in the working directory.
    explicit World(const char *name)
        : dir(QDir::currentPath() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-XXXXXX"))
    {
        for (const char *sub : {"home/Documents", "home/Pictures", "home/.config", "runtime", "config"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(dir.path() + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", (dir.path() + QStringLiteral("/home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/home/.config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (dir.path() + QStringLiteral("/runtime")).toLocal8Bit());
        qputenv("BRELVANTA_CONFIG_DIR", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
        SettingsLocation::install(dir.path() + QStringLiteral("/config"));
        Prompt::setHandler(&answers);
    }
    ~World() { Prompt::setHandler(nullptr); }

    QString path(const QString &name) const { return dir.filePath(name); }
};

inline QImage picture(int pictureWidth, int pictureHeight)
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < pictureWidth; ++x)
            line[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255);
    }
    return image;
}

inline void settle()
{
    // The scene's queued update asks for the repaint, which Qt posts for the
    // next round: a few rounds take a change to the screen.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// A picture opened as the user opens it: read aside while the window goes
// on, then shown and painted.
template <typename Window>
void openAndSettle(Window &w, const QString &path)
{
    w.changeImage(path);
    while (w.pictureLoading)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
}

inline void sceneMouse(QGraphicsScene *scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(p);
    event.setScreenPos(p.toPoint());
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    QApplication::sendEvent(scene, &event);
}

inline void sceneClick(QGraphicsScene *scene, QPointF p)
{
    sceneMouse(scene, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton);
    sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

// The user's mouse on the view itself, at a scene point: the view's own
// handling runs before the scene's.
inline void viewMouse(QGraphicsView *view, QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons)
{
    QWidget *viewport = view->viewport();
    const QPoint p = view->mapFromScene(scenePoint);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, viewport->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace bench
