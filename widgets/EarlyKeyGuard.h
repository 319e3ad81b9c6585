#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QWidget;

// A question whose default answer loses the user's work takes no key that
// was typed for the window it covers: a key pressed before the question was
// shown (its release comes to the question), one still held (its repeats),
// and one pressed in the moment after it showed, too soon to have been
// meant for it (typed before the window's queue was read, a busy window's
// keys come all at once). Enter and Space answer it only once it has been on
// screen for guardMs; the pointer answers it at once. Installed on the
// application for as long as the question lives.
class EarlyKeyGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 guardMs = 400;
    // Milliseconds of a steady clock; tests replace it.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

    explicit EarlyKeyGuard(QWidget &question);
    ~EarlyKeyGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool within(QObject *watched) const;

    QPointer<QWidget> question;
    qint64 shownAt = -1;
    // Keys whose press the question took: only their releases reach it.
    QSet<int> taken;
};
