#pragma once

#include "formats/PictureFile.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// A picture file read on Qt's pool while its owner goes on: keysRead()
// comes as soon as its text keys and stored cells are read, finished() once
// its pixels are decoded or it was refused. Both arrive on the thread that
// made the object, keysRead() first; destroying the object cancels the read
// and waits for it.
class PictureLoading : public QObject
{
    Q_OBJECT

public:
    // Whether the read also makes the picture's shown() form, for an owner
    // that shows it as a pixmap.
    enum Showing { PictureOnly, AlsoShown };
    explicit PictureLoading(const QString &path, QObject *parent = nullptr, Showing showing = PictureOnly);
    // A reader with bounds of its own over the program's: it runs on the
    // pool under the same stop, and no keysRead() comes.
    using Reader = std::function<QImage(const QString &path, QString *error)>;
    PictureLoading(const QString &path, const Reader &reader, QObject *parent = nullptr,
                   Showing showing = PictureOnly);
    ~PictureLoading() override;

    const QString &path() const { return m_path; }

    // Since keysRead(): the keys as read, before the pixels.
    std::shared_ptr<const PictureFile::ReadKeys> keys() const;

    bool isFinished() const { return m_watcher.isFinished(); }
    // Stops the decode at its next row or scan where the decoder allows (a
    // JPEG's); finished() still follows, with the picture refused. The
    // destructor cancels too: nobody waits long for a read nobody wants.
    void cancel();
    // For an owner that goes or no longer wants the read: cancels it, and
    // the object leaves its parent and goes once the read ends, with no
    // signal more and never waited for.
    void drop();
    // Once finished: the picture, or a null image with the reason in error().
    QImage picture() const;
    QString error() const;
    // Once finished, when made AlsoShown: the picture in the form a pixmap
    // takes without converting it, made on the pool so that showing a grey,
    // 16-bit or indexed picture costs the window's thread no pass over its
    // pixels; null otherwise. It shares picture()'s pixels when that is in
    // this form already; picture() stays as the file had it, for what is
    // stored and saved.
    QImage shown() const;
    // That form of a picture: the screen's opaque format, or premultiplied
    // ARGB where a pixel is not opaque. The screen's format is asked for on
    // the window's thread; elsewhere the usual 32-bit one is taken.
    static QImage shownForm(const QImage &picture, QImage::Format opaque);
    static QImage::Format screenOpaqueFormat();
    // The keys the picture carries: keys() itself unless its decoder gave
    // keys of its own.
    std::shared_ptr<const PictureFile::ReadKeys> pictureKeys() const;

signals:
    void keysRead();
    void finished();

private:
    struct Read;
    static bool cancelledBeforeStart(Read &read, const QString &path);
    QString m_path;
    std::shared_ptr<Read> m_read;
    QFutureWatcher<void> m_watcher;
};
