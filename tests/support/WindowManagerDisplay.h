#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <memory>

// A private X display (Xvfb) with a window manager (openbox) for a test
// that checks what a window manager does with the program's windows: made
// before the QApplication, which it points at the display. Without the
// tools the test runs off screen and says so through available().
class WindowManagerDisplay
{
public:
    explicit WindowManagerDisplay(const QString &screen = QStringLiteral("1600x900x24"));
    ~WindowManagerDisplay();

    WindowManagerDisplay(const WindowManagerDisplay &) = delete;
    WindowManagerDisplay &operator=(const WindowManagerDisplay &) = delete;

    bool available() const { return m_available; }
    // Why not, when not.
    QString missing() const { return m_missing; }

    // The managed windows bottom to top, as the window manager stacks them.
    static QList<quintptr> stacking();
    // The window the window manager has activated; 0 when none.
    static quintptr activeWindow();
    // Input as a user gives it, through the X server and the window manager.
    static bool click(const QPoint &globalPosition);
    static bool key(const QString &keys);
    static bool type(const QString &text);

private:
    bool m_available = false;
    QString m_missing;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_manager;
};
