/*
 * Reads a key description and plays it on a message box; delayMs() only reports the time, and
 * waiting is up to the caller.
 */
#include "QuestionKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

qint64 QuestionKeys::delayMs(const QString &keys)
{
    // Without an '@' this is 0.
    return keys.section('@', 1).toLongLong();
}

void QuestionKeys::type(QMessageBox *box, const QString &keys)
{
    const bool held = keys.startsWith(QLatin1String("held "));
    const QString key = keys.mid(held ? 5 : 0).section('@', 0, 0);
    // Any name but Space counts as Return.
    const Qt::Key code = key == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return;
    if (!held) {
        QTest::keyClick(box->windowHandle(), code);
        return;
    }
    QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
    for (int n = 0; n < 3; ++n) {
        // Sent as auto-repeats, with no first press: that one came before the box.
        QKeyEvent repeat(QEvent::KeyPress, code, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(focus, &repeat);
    }
    QTest::keyRelease(box->windowHandle(), code);
}
