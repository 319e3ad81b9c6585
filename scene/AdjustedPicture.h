#pragma once

#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

// The still picture's look (black and white, enhanced contrast, brightness
// and contrast), made beside the window's thread: on a 100-megapixel
// picture an enhancement takes seconds, a grey copy or a brightness step a
// fraction of one, and the window answers meanwhile. One look is made at a
// time. A newer look that starts from the same pixels waits for the one
// being made and follows it (a slider dragged over a grey picture);
// any other stops it, and so do a new picture, a restored one and the
// end of the scene: a stopped look is never shown. Nothing waits for a
// stopped look; it ends at its next step.
class AdjustedPicture : public QObject
{
    Q_OBJECT

public:
    // The pixels a look starts from: the picture's colours, their grey, or
    // the contrast enhancement of another look.
    struct Base
    {
        enum Kind { Colour, Grey, Enhanced };
        Kind kind = Colour;
        std::shared_ptr<const Base> from;
        int fromBrightness = 0;
        int fromContrast = 100;
    };
    // A base with brightness and contrast (percentages; 0 and 100 change nothing).
    struct Look
    {
        std::shared_ptr<const Base> base;
        int brightness = 0;
        int contrast = 100;
        bool operator==(const Look &other) const
        {
            return base == other.base && brightness == other.brightness && contrast == other.contrast;
        }
        bool operator!=(const Look &other) const { return !(*this == other); }
    };
    // The enhancement (a picture in, its enhanced copy out; null on failure),
    // stopped when *stop becomes true. Tests give a slow one.
    using Enhancer = std::function<QImage(const QImage &picture, const std::atomic<bool> *stop)>;

    explicit AdjustedPicture(QObject *parent = nullptr);
    ~AdjustedPicture() override;

    // A new picture, in colour, as shown: any look being made is dropped.
    void setPicture(const QImage &colour);
    // The look shown now and the pixels of its base (null for the colours):
    // after a restore, what is shown again.
    void setShown(const Look &look, const QImage &baseImage);
    // Asks for a look; made() follows when it is made.
    void request(const Look &look);
    // Drops any look being made or asked for.
    void stop();

    Look shown() const { return m_shown; }
    // The pixels of the shown look's base, when they were made here.
    QImage shownBaseImage() const { return m_keptBase == m_shown.base ? m_keptImage : QImage(); }
    Look wanted() const { return m_wanted; }
    bool isMaking() const { return bool(m_running); }
    static Look colourLook();
    static Look greyLook();
    // The enhancement of a look, at neutral brightness and contrast.
    static Look enhancedLook(const Look &from);

    void setEnhancer(Enhancer enhancer) { m_enhancer = std::move(enhancer); }

signals:
    // The look asked for, or one on the way to it (the same base): the
    // pixels to show, ready for a pixmap, and its base's pixels (null for
    // the colours).
    void made(const QImage &shown, const QImage &baseImage);
    // The look asked for could not be made (no memory for it): what is
    // shown stays.
    void failed();

private:
    struct Run;
    void start();
    void finished(const std::shared_ptr<Run> &run);

    QImage m_colour;
    Look m_shown;
    Look m_wanted;
    // The pixels of one base, kept for the looks that follow from it.
    std::shared_ptr<const Base> m_keptBase;
    QImage m_keptImage;
    std::shared_ptr<Run> m_running;
    Enhancer m_enhancer;
};
