/*
 * Stacks a focus series in two passes over numbered JPEG files, decoding one frame at a time
 * instead of holding the whole series. addFile() and addFrame() number the frames from 1;
 * focusStack() waits for the background writes, lets edgeDetection() record per pixel the number
 * of the sharpest frame, then has composition() read the frames again and copy the chosen pixels.
 * m_ready gates adding and stacking, and m_error carries the reason out of a failed run.
 * focusStack() empties the store at its end, so a further series needs a new engine.
 */
#include "imaging/FocusStacking.h"

#include "imaging/ImagingLog.h"
#include "formats/JpegReader.h"
#include "formats/PictureFile.h"
#include "platform/BackgroundJobs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace {
// Qt reports the owner's rights twice, as Owner and as User bits. With both in the mask, what
// ~OwnerOnly leaves of a folder's permissions is the rights of group and others.
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
}

FocusStacking::FocusStacking(const QString &storeFolder)
    : m_folder(QDir::cleanPath(storeFolder.isEmpty() ? defaultStoreFolder() : storeFolder))
{
    m_ready = prepareStore(m_folder, &m_error);
    if (m_ready && !emptyStore(m_folder)) {
        m_ready = false;
        m_error = QStringLiteral("The frame store cannot be emptied.");
    }
    if (!m_ready)
        qCWarning(lcImaging) << "FocusStacking:" << m_error;
}

FocusStacking::~FocusStacking()
{
    // The order matters: a write finishing after emptyStore() would leave its file behind.
    waitForWrites();
    if (m_ready)
        emptyStore(m_folder);
}

QString FocusStacking::defaultStoreFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir::cleanPath(base + QStringLiteral("/BrelvantaFSDir"));
}

bool FocusStacking::prepareStore(const QString &folder, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFileInfo info(folder);
    // Asked before exists(), which follows links: a link to a missing target would look like a
    // missing folder and go on to mkpath().
    if (info.isSymLink())
        return fail(QStringLiteral("The frame store %1 is a symbolic link.").arg(folder));
    if (!info.exists()) {
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("The frame store %1 cannot be created.").arg(folder));
        QFile::setPermissions(folder, OwnerOnly);
        info = QFileInfo(folder);
    }
    info.refresh();
    if (info.isSymLink() || !info.isDir())
        return fail(QStringLiteral("The frame store %1 is not a folder.").arg(folder));
    if (info.ownerId() != uint(::geteuid()))
        return fail(QStringLiteral("The frame store %1 belongs to another user.").arg(folder));
    // A folder open to others is narrowed: 0755 has the read and execute bits of group and others
    // outside the mask and is set to 0700. A failed setPermissions() on a new folder shows here
    // too.
    if ((info.permissions() & ~OwnerOnly) != 0 && !QFile::setPermissions(folder, OwnerOnly))
        return fail(QStringLiteral("The frame store %1 cannot be made private.").arg(folder));
    return true;
}

bool FocusStacking::emptyStore(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return false;
    static const QRegularExpression frameName(QStringLiteral("^[0-9]+\\.jpg$"));
    QDir dir(folder);
    bool ok = true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // 12.jpg goes; 12.jpeg, a1.jpg and real folders stay. isDir() follows links, hence the
        // second test, which lets a numbered link to a folder go too.
        if (!frameName.match(entry.fileName()).hasMatch() || (entry.isDir() && !entry.isSymLink()))
            continue;
        // unlink(): a link goes, whatever it points to stays.
        if (::unlink(QFile::encodeName(entry.absoluteFilePath()).constData()) != 0)
            ok = false;
    }
    return ok;
}

QString FocusStacking::framePath(int n) const
{
    return m_folder + QLatin1Char('/') + QString::number(n) + QStringLiteral(".jpg");
}

bool FocusStacking::stopped()
{
    if (!m_stop || !m_stop->load())
        return false;
    m_error = QStringLiteral("The run was stopped.");
    return true;
}

bool FocusStacking::addFile(const QString &path)
{
    if (!m_ready || frameCount >= MaximumFrames || stopped())
        return false;
    // The first frame sets the size of the series; later files are compared with it in
    // readFrame(), not here. If the first cannot be decoded the size is 0 x 0, and focusStack()
    // refuses the run.
    if (frameCount == 0) {
        std::optional<JpegReader::StopScope> stoppable;
        if (m_stop)
            stoppable.emplace(m_stop);
        try {
            const cv::Mat first = PictureFile::readMat(path, cv::IMREAD_GRAYSCALE);
            m_frameHeight = first.rows;
            m_frameWidth = first.cols;
        } catch (const cv::Exception &) {
            m_frameHeight = m_frameWidth = 0;
        }
    }
    // The number is taken before the copy, so a failed copy uses one up and focusStack() then
    // fails at the missing frame. QFile::copy() does not overwrite, hence the remove().
    ++frameCount;
    const QString target = framePath(frameCount);
    QFile::remove(target);
    return QFile::copy(path, target);
}

bool FocusStacking::addFrame(const QImage &frame)
{
    if (!m_ready || frame.isNull() || frame.isGrayscale() || frameCount >= MaximumFrames)
        return false;
    if (frameCount == 0) {
        m_frameHeight = frame.height();
        m_frameWidth = frame.width();
    } else if (frame.height() != m_frameHeight || frame.width() != m_frameWidth) {
        return false;
    }
    ++frameCount;
    // The QImage is shared, not copied: the caller's next change detaches it.
    m_writes.append(BackgroundJobs::withoutStop("focus series frame written",
                                                [frame, path = framePath(frameCount)] { return saveFrame(frame, path); }));
    return true;
}

bool FocusStacking::saveFrame(const QImage &frame, const QString &path)
{
    QFile::remove(path);
    return frame.save(path, "JPEG", 100);
}

bool FocusStacking::waitForWrites()
{
    bool ok = true;
    // Waits for the remaining writes even after a failed one: both callers empty the store later,
    // and no job may still be writing into it then.
    for (QFuture<bool> &write : m_writes) {
        write.waitForFinished();
        if (!write.result())
            ok = false;
    }
    m_writes.clear();
    return ok;
}

cv::Mat FocusStacking::readFrame(int n, int flags)
{
    const cv::Mat frame = PictureFile::readMat(framePath(n), flags);
    if (frame.empty()) {
        // On a stop, stopped() has just set its own message, which the read error must not
        // replace.
        if (!stopped())
            m_error = QStringLiteral("Frame %1 cannot be read.").arg(n);
        return cv::Mat();
    }
    if (frame.rows != m_frameHeight || frame.cols != m_frameWidth) {
        m_error = QStringLiteral("Frame %1 is %2 x %3 pixels, not %4 x %5.")
                      .arg(n)
                      .arg(frame.cols)
                      .arg(frame.rows)
                      .arg(m_frameWidth)
                      .arg(m_frameHeight);
        return cv::Mat();
    }
    return frame;
}

bool FocusStacking::focusStack()
{
    qCDebug(lcImaging) << "FocusStacking::focusStack";
    result.release();
    m_error.clear();
    // A frame's decode stops at its next row or scan too.
    std::optional<JpegReader::StopScope> stoppable;
    if (m_stop)
        stoppable.emplace(m_stop);
    bool ok = true;
    if (!waitForWrites()) {
        m_error = QStringLiteral("A frame could not be written.");
        ok = false;
    } else if (!m_ready) {
        m_error = QStringLiteral("The frame store cannot be used.");
        ok = false;
    } else if (frameCount < 1 || m_frameHeight < 1 || m_frameWidth < 1) {
        m_error = QStringLiteral("There are no frames to stack.");
        ok = false;
    }
    try {
        // Each step needs the one before: composition() must not see an index map that
        // edgeDetection() left half done.
        ok = ok && edgeDetection() && composition(m_indexMap);
        if (ok && enhance)
            enhancedFS();
    } catch (const cv::Exception &e) {
        m_error = QString::fromStdString(e.what());
        ok = false;
    }
    m_indexMap.release();
    m_maximumMap.release();
    if (m_ready)
        emptyStore(m_folder);
    // enhancedFS() can throw after composition() has filled result, so a failure clears it here.
    if (!ok) {
        result.release();
        qCWarning(lcImaging) << "FocusStacking::focusStack failed:" << m_error;
    }
    return ok;
}

bool FocusStacking::edgeDetection()
{
    qCDebug(lcImaging) << "FocusStacking::edgeDetection" << frameCount;
    // Both maps start at 0 and sharpnessMap() accepts a value equal to the maximum, so frame 1
    // claims every pixel. No pixel keeps index 0, which composition() relies on, as it starts from
    // an unfilled matrix.
    m_indexMap = cv::Mat::zeros(m_frameHeight, m_frameWidth, CV_8UC1);
    m_maximumMap = cv::Mat::zeros(m_frameHeight, m_frameWidth, CV_16UC1);
    for (int n = 1; n <= frameCount; ++n) {
        if (stopped())
            return false;
        cv::Mat gray = readFrame(n, cv::IMREAD_GRAYSCALE);
        if (gray.empty())
            return false;
        sharpnessMap(gray, n);
    }
    // sharpnessMap() returns early on a stop without reporting it; this check catches that for the
    // last frame, the one at the loop's head for the others.
    return !stopped();
}

void FocusStacking::sharpnessMap(cv::Mat &frame, int n)
{
    if (n == 1) {
        m_referenceMean = mean(frame);
    } else {
        // Darker frames are lifted to the first frame's mean, brighter ones left alone: against
        // 120, a mean of 112.4 gives 7.6 and a shift of 8, while 130 gives -10, saturated to 0.
        const float d = m_referenceMean - mean(frame);
        const uchar shift = cv::saturate_cast<uchar>(d);
        if (shift > 0)
            cv::add(frame, cv::Scalar(shift), frame);
    }
    cv::Mat filtered;
    const bool filteredAll = filterInBands(frame, filtered, frame.type(), [](const cv::Mat &in, cv::Mat &out) {
        cv::bilateralFilter(in, out, 7, 60, 60, cv::BORDER_REPLICATE);
    });
    cv::Mat laplacian;
    if (!filteredAll || !filterInBands(filtered, laplacian, CV_16SC1, [](const cv::Mat &in, cv::Mat &out) {
            cv::Laplacian(in, out, CV_16S, 3, 1, 0, cv::BORDER_DEFAULT);
        }))
        return;
    // Twice the square, saturated at the 16-bit limit.
    cv::Mat energy;
    // A response of 127 gives 32258; 128 would give 32768 and is held at 32767, as is each
    // stronger one.
    cv::multiply(laplacian, laplacian, energy, 2.0, CV_16S);
    // The blur spreads sharpness 17 pixels to each side, or 50 with enhance, so that pixels
    // without texture follow detail nearby instead of flickering between frames. Both sizes are
    // odd, as GaussianBlur() requires.
    const int kernel = enhance ? 101 : 35;
    cv::Mat blurred;
    if (!filterInBands(energy, blurred, CV_16SC1, [kernel](const cv::Mat &in, cv::Mat &out) {
            cv::GaussianBlur(in, out, cv::Size(kernel, kernel), 30, 30, cv::BORDER_REPLICATE);
        }))
        return;
    frame = blurred;

    const cv::Mat &sharpness = frame;
    cv::Mat &indexMap = m_indexMap;
    cv::Mat &maximumMap = m_maximumMap;
    const uchar number = uchar(n);
    cv::parallel_for_(cv::Range(0, sharpness.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const short *g = sharpness.ptr<short>(y);
            ushort *maximum = maximumMap.ptr<ushort>(y);
            uchar *index = indexMap.ptr<uchar>(y);
            for (int x = 0; x < sharpness.cols; ++x) {
                // Cast without the clamp, -1 would become 65535 and win the pixel.
                const ushort value = ushort(g[x] < 0 ? 0 : g[x]);
                // A tie goes to the later frame.
                if (value >= maximum[x]) {
                    maximum[x] = value;
                    index[x] = number;
                }
            }
        }
    });
}

bool FocusStacking::filterInBands(const cv::Mat &source, cv::Mat &target, int type,
                                  const std::function<void(const cv::Mat &, cv::Mat &)> &filter)
{
    // About 4 megapixels a band: a 100-megapixel frame's filter takes a second
    // or more at once, a band a few hundredths of it. Each band's filter reads
    // the rows beyond it from the frame, so the bands add up to one pass.
    target.create(source.size(), type);
    // A width of 8000 gives bands of 500 rows; 4600 rows then end with a band of 100. The inner
    // max() avoids a division by zero, the outer one a band of 0 rows, with which the loop would
    // not end.
    const int band = std::max(1, 4000000 / std::max(1, source.cols));
    for (int y = 0; y < source.rows; y += band) {
        if (stopped())
            return false;
        const cv::Rect rows(0, y, source.cols, std::min(band, source.rows - y));
        cv::Mat out = target(rows);
        filter(source(rows), out);
        // A filter whose output differs from the view in size or type gets a new buffer and leaves
        // target unfilled. The assertion turns that into a cv::Exception, which focusStack()
        // catches.
        CV_Assert(out.data == target.ptr(y));
    }
    return true;
}

float FocusStacking::mean(const cv::Mat &gray)
{
    // Summed exactly: a float running sum drops whole pixels on large frames.
    const float value = float(cv::sum(gray)[0] / (double(gray.rows) * double(gray.cols)));
    qCDebug(lcImaging) << "FocusStacking::mean" << value;
    return value;
}

bool FocusStacking::composition(const cv::Mat &indexMap)
{
    cv::Mat composed(m_frameHeight, m_frameWidth, CV_8UC3);
    for (int n = 1; n <= frameCount; ++n) {
        if (stopped())
            return false;
        const cv::Mat frame = readFrame(n, cv::IMREAD_COLOR);
        if (frame.empty())
            return false;
        const uchar number = uchar(n);
        cv::parallel_for_(cv::Range(0, composed.rows), [&](const cv::Range &rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar *index = indexMap.ptr<uchar>(y);
                const cv::Vec3b *source = frame.ptr<cv::Vec3b>(y);
                cv::Vec3b *target = composed.ptr<cv::Vec3b>(y);
                for (int x = 0; x < composed.cols; ++x) {
                    if (index[x] == number)
                        target[x] = source[x];
                }
            }
        });
    }
    // Set after the last frame, so a stop or an unreadable frame leaves result empty.
    result = composed;
    return true;
}

void FocusStacking::enhancedFS()
{
    qCDebug(lcImaging) << "FocusStacking::enhancedFS";
    cv::Mat blurred;
    cv::GaussianBlur(result, blurred, cv::Size(5, 5), 30, 30, cv::BORDER_DEFAULT);
    cv::Mat detail;
    // subtract() clips at 0, so detail holds what is brighter than its surroundings: 120 over a
    // blur of 100 ends at 140, while 80 over 100 stays 80. add() clips at 255.
    cv::subtract(result, blurred, detail);
    cv::add(result, detail, result);
}
