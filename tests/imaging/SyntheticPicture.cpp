/*
 * Draws pictures for tests: random shapes on grey, repeatable by seed, and a grid of dark lines
 * bent by a radial distortion. The grid's lines are computed straight, moved point by point
 * through the distortion and then drawn in one call.
 */
#include "SyntheticPicture.h"

#include <opencv2/imgproc.hpp>

#include <vector>

cv::Mat SyntheticPicture::textured(cv::Size size, uint64_t seed)
{
    cv::RNG rng(seed);
    cv::Mat picture(size, CV_8UC3, cv::Scalar(128, 128, 128));
    // About one shape per 900 pixels: 640 x 480 gives 341, and a picture under 900 pixels stays
    // plain grey.
    const int shapes = size.area() / 900;
    for (int k = 0; k < shapes; ++k) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Scalar colour(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256));
        const int extent = rng.uniform(3, 25);
        // The upper bound is exclusive, so this draws 0, 1 or 2. Adding or moving a draw changes
        // the picture for a given seed.
        switch (rng.uniform(0, 3)) {
        case 0:
            cv::circle(picture, centre, extent, colour, cv::FILLED, cv::LINE_AA);
            break;
        case 1:
            cv::rectangle(picture, cv::Rect(centre, cv::Size(extent, rng.uniform(3, 25))), colour, cv::FILLED);
            break;
        default:
            cv::line(picture, centre,
                     centre + cv::Point(rng.uniform(-40, 40), rng.uniform(-40, 40)), colour,
                     rng.uniform(1, 4), cv::LINE_AA);
            break;
        }
    }
    cv::GaussianBlur(picture, picture, cv::Size(3, 3), 0.0);
    return picture;
}

cv::Mat SyntheticPicture::grid(cv::Size size, int spacing, cv::Point offset, int horizontalLines,
                               int verticalLines, double k1, double focal)
{
    cv::Mat picture(size, CV_8UC3, cv::Scalar(215, 220, 225));
    const cv::Point2d centre(size.width / 2.0, size.height / 2.0);
    auto distort = [&](cv::Point2d p) {
        // Offsets are measured in units of focal, which must not be 0. With centre (100, 100),
        // focal 100 and k1 0.1, the point (200, 100) has r2 = 1 and moves to (210, 100); k1 = 0
        // keeps lines straight.
        const cv::Point2d x = (p - centre) / focal;
        const double r2 = x.dot(x);
        return cv::Point(cvRound(centre.x + x.x * (1.0 + k1 * r2) * focal),
                         cvRound(centre.y + x.y * (1.0 + k1 * r2) * focal));
    };
    // Lines run half a spacing past the outer crossings, or across the
    // whole picture when there are no lines the other way.
    const int left = offset.x;
    const int top = offset.y;
    const int x0 = verticalLines > 0 ? left - spacing / 2 : 0;
    // With left 20, spacing 40 and 3 vertical lines, the horizontal ones run from 0 to 120.
    const int x1 = verticalLines > 0 ? left + (verticalLines - 1) * spacing + spacing / 2 : size.width - 1;
    const int y0 = horizontalLines > 0 ? top - spacing / 2 : 0;
    const int y1 = horizontalLines > 0 ? top + (horizontalLines - 1) * spacing + spacing / 2 : size.height - 1;
    std::vector<std::vector<cv::Point>> lines;
    for (int h = 0; h < horizontalLines; ++h) {
        std::vector<cv::Point> line;
        // One point per pixel, so that a bent line follows its curve.
        for (int x = x0; x <= x1; ++x)
            line.push_back(distort(cv::Point2d(x, top + h * spacing)));
        lines.push_back(line);
    }
    for (int v = 0; v < verticalLines; ++v) {
        std::vector<cv::Point> line;
        for (int y = y0; y <= y1; ++y)
            line.push_back(distort(cv::Point2d(left + v * spacing, y)));
        lines.push_back(line);
    }
    cv::polylines(picture, lines, false, cv::Scalar(40, 35, 30), 3, cv::LINE_8);
    return picture;
}
