#include "scene/AdjustedPicture.h"

#include "imaging/ImageEditing.h"
#include "platform/BackgroundJobs.h"
#include "scene/BackgroundAdjustment.h"

#include <QFutureWatcher>

#include <new>

namespace {

// The colours and the grey are those of whatever picture is set: one base
// each serves every look, and a look asked for again is known as the same.
const std::shared_ptr<const AdjustedPicture::Base> colourBase =
    std::make_shared<const AdjustedPicture::Base>(AdjustedPicture::Base{AdjustedPicture::Base::Colour, {}, 0, 100});
const std::shared_ptr<const AdjustedPicture::Base> greyBase =
    std::make_shared<const AdjustedPicture::Base>(AdjustedPicture::Base{AdjustedPicture::Base::Grey, {}, 0, 100});

QImage levels(const QImage &picture, int brightness, int contrast)
{
    if (brightness == 0 && contrast == 100)
        return picture;
    return BackgroundAdjustment::brightnessAndContrast(picture, brightness, contrast);
}

// Every picture format as 32-bit colour: the enhancement works on lightness.
QImage asColour(const QImage &picture)
{
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// In the format a pixmap keeps, so that the window's thread makes the
// pixmap without converting the pixels.
QImage forPixmap(const QImage &picture)
{
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
}

struct Inputs
{
    QImage colour;
    std::shared_ptr<const AdjustedPicture::Base> keptBase;
    QImage keptImage;
    AdjustedPicture::Enhancer enhancer;
};

// The pixels of a base, the kept ones where they are those; null when stopped or failed.
QImage makeBase(const std::shared_ptr<const AdjustedPicture::Base> &base, const Inputs &in,
                const std::atomic<bool> &stop)
{
    if (stop.load())
        return QImage();
    if (base == in.keptBase && !in.keptImage.isNull())
        return in.keptImage;
    switch (base->kind) {
    case AdjustedPicture::Base::Colour:
        return in.colour;
    case AdjustedPicture::Base::Grey:
        return in.colour.convertToFormat(QImage::Format_Grayscale8);
    case AdjustedPicture::Base::Enhanced:
        break;
    }
    const QImage from = levels(makeBase(base->from, in, stop), base->fromBrightness, base->fromContrast);
    if (from.isNull() || stop.load())
        return QImage();
    return in.enhancer(asColour(from), &stop);
}

} // namespace

struct AdjustedPicture::Run
{
    Look look;
    std::atomic<bool> stop{false};
    QImage shown;
    QImage baseImage;
};

AdjustedPicture::AdjustedPicture(QObject *parent)
    : QObject(parent)
    , m_shown(colourLook())
    , m_wanted(colourLook())
    , m_enhancer([](const QImage &picture, const std::atomic<bool> *stop) {
        return ImageEditing::contrastWithClahe(picture, stop);
    })
{
}

AdjustedPicture::~AdjustedPicture()
{
    stop();
}

AdjustedPicture::Look AdjustedPicture::colourLook()
{
    return Look{colourBase, 0, 100};
}

AdjustedPicture::Look AdjustedPicture::greyLook()
{
    return Look{greyBase, 0, 100};
}

AdjustedPicture::Look AdjustedPicture::enhancedLook(const Look &from)
{
    return Look{std::make_shared<const Base>(Base{Base::Enhanced, from.base, from.brightness, from.contrast}), 0,
                100};
}

void AdjustedPicture::setPicture(const QImage &colour)
{
    stop();
    m_colour = colour;
    m_shown = m_wanted = colourLook();
    m_keptBase.reset();
    m_keptImage = QImage();
}

void AdjustedPicture::setShown(const Look &look, const QImage &baseImage)
{
    stop();
    m_shown = m_wanted = look;
    m_keptBase = look.base;
    m_keptImage = baseImage;
}

void AdjustedPicture::stop()
{
    if (m_running) {
        m_running->stop = true;
        m_running.reset();
    }
    m_wanted = m_shown;
}

void AdjustedPicture::request(const Look &look)
{
    m_wanted = look;
    // Made from other pixels, the look being made is of no use any more.
    if (m_running && m_running->look.base != look.base) {
        m_running->stop = true;
        m_running.reset();
    }
    if (!m_running && m_wanted != m_shown)
        start();
}

void AdjustedPicture::start()
{
    auto run = std::make_shared<Run>();
    run->look = m_wanted;
    m_running = run;
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        finished(run);
    });
    // The pictures go by value: the worker never touches the scene, which
    // may be gone before it ends.
    const Inputs in{m_colour, m_keptBase, m_keptImage, m_enhancer};
    watcher->setFuture(BackgroundJobs::run("picture adjusted", [run] { run->stop = true; }, [run, in] {
        try {
            run->baseImage = makeBase(run->look.base, in, run->stop);
            if (!run->baseImage.isNull() && !run->stop.load())
                run->shown = forPixmap(levels(run->baseImage, run->look.brightness, run->look.contrast));
        } catch (const std::bad_alloc &) {
            run->shown = QImage();
        }
    }));
}

void AdjustedPicture::finished(const std::shared_ptr<Run> &run)
{
    // A look stopped or replaced meanwhile is never shown.
    if (run != m_running)
        return;
    m_running.reset();
    if (run->shown.isNull()) {
        if (run->look == m_wanted) {
            m_wanted = m_shown;
            emit failed();
        } else {
            start();
        }
        return;
    }
    m_shown = run->look;
    m_keptBase = run->look.base;
    m_keptImage = run->baseImage;
    emit made(run->shown, run->look.base->kind == Base::Colour ? QImage() : run->baseImage);
    if (m_wanted != m_shown)
        start();
}
