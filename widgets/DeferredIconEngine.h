#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QVector>

// The engine of icons made from the program's own PNG files (":/..."): the
// file is read on a worker thread as soon as the icon is made, and its
// pixels are taken on the window's thread only when the icon is first
// painted or measured. The window builds some hundred icons, most for
// dialogs not yet shown; Qt's own engine reads each file at once, on the
// window's thread. A file read for one icon serves every icon of that file.
//
// Files outside the program are read at once, as Qt does: they may change
// or vanish after the icon is made.
//
// Once read, the pixels live in an ordinary Qt icon, so sizes, modes and
// states, and the disabled look, are Qt's own.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine() = default;
    DeferredIconEngine(const DeferredIconEngine &other) = default;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool write(QDataStream &out) const override;
    void virtual_hook(int id, void *data) override;

private:
    struct Pending
    {
        QString fileName;
        QIcon::Mode mode;
        QIcon::State state;
    };
    // Qt's engine, given the pixels of every file added so far.
    const QIcon &resolved();

    QVector<Pending> m_pending;
    QIcon m_icon;
};
