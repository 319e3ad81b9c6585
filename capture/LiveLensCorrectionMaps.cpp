#include "capture/LiveLensCorrectionMaps.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

namespace {

// The pair as one CV_32FC2 map of absolute source positions; empty when it
// is not a remap pair.
cv::Mat toFloatMap(const cv::Mat &map1, const cv::Mat &map2)
{
    if (map1.empty() || map1.dims != 2)
        return cv::Mat();
    if (map1.type() == CV_32FC2 && map2.empty())
        return map1.clone();
    if (!map2.empty() && map2.size() != map1.size())
        return cv::Mat();
    const bool fixedPair = map1.type() == CV_16SC2 && (map2.empty() || map2.type() == CV_16UC1);
    const bool floatPair = map1.type() == CV_32FC1 && map2.type() == CV_32FC1;
    if (!fixedPair && !floatPair)
        return cv::Mat();
    cv::Mat xy, unused;
    cv::convertMaps(map1, map2, xy, unused, CV_32FC2);
    return xy;
}

} // namespace

bool LiveLensCorrectionMaps::assign(const cv::Mat &map1, const cv::Mat &map2, int frameWidth, int frameHeight)
{
    try {
        cv::Mat xy = toFloatMap(map1, map2);
        if (xy.empty() || frameWidth <= 0 || frameHeight <= 0)
            return false;
        m_sourceXY = xy;
        m_fixedXY.release();
        m_fixedFractions.release();
        return fitTo(frameWidth, frameHeight);
    } catch (const cv::Exception &e) {
        qWarning() << "Lens correction maps refused:" << e.what();
        return false;
    }
}

void LiveLensCorrectionMaps::clear()
{
    m_sourceXY.release();
    m_fixedXY.release();
    m_fixedFractions.release();
}

bool LiveLensCorrectionMaps::fits(int frameWidth, int frameHeight) const
{
    return !m_fixedXY.empty() && m_fixedXY.cols == frameWidth && m_fixedXY.rows == frameHeight;
}

bool LiveLensCorrectionMaps::fitTo(int frameWidth, int frameHeight)
{
    if (m_sourceXY.empty() || frameWidth <= 0 || frameHeight <= 0)
        return false;
    if (fits(frameWidth, frameHeight))
        return true;
    try {
        cv::Mat xy;
        if (m_sourceXY.cols == frameWidth && m_sourceXY.rows == frameHeight) {
            xy = m_sourceXY;
        } else {
            cv::resize(m_sourceXY, xy, cv::Size(frameWidth, frameHeight), 0, 0, cv::INTER_LINEAR);
            // Positions are measured between pixel centres of the new size.
            const double sx = double(frameWidth) / m_sourceXY.cols;
            const double sy = double(frameHeight) / m_sourceXY.rows;
            xy.forEach<cv::Vec2f>([sx, sy](cv::Vec2f &p, const int *) {
                p[0] = float((p[0] + 0.5) * sx - 0.5);
                p[1] = float((p[1] + 0.5) * sy - 0.5);
            });
        }
        cv::convertMaps(xy, cv::Mat(), m_fixedXY, m_fixedFractions, CV_16SC2);
        return true;
    } catch (const cv::Exception &e) {
        qWarning() << "Lens correction maps cannot be fitted:" << e.what();
        m_fixedXY.release();
        m_fixedFractions.release();
        return false;
    }
}

void LiveLensCorrectionMaps::remap(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const
{
    const cv::Mat in(height, width, CV_8UC3, const_cast<std::uint8_t *>(src));
    cv::Mat out(height, width, CV_8UC3, dst);
    cv::remap(in, out, m_fixedXY, m_fixedFractions, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
}
