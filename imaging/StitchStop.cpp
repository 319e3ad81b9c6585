/*
 * Lets a run of cv::Stitcher be given up before it ends. install puts wrappers in place of the
 * stitcher's parts; a wrapper holds the part it replaced and a copy of the StitchStop, asks the
 * stop and then passes the call on. check tells the checkpoint the stage, reads the flag and
 * throws Stopped out through the stitcher, while the matcher, which may run on worker threads,
 * skips its pair instead. The ray adjuster holds no earlier part: it does the sums itself, so that
 * the stop is also asked in the middle of the adjustment.
 */
#include "imaging/StitchStop.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/stitching/detail/blenders.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>
#include <opencv2/stitching/detail/matchers.hpp>
#include <opencv2/stitching/detail/motion_estimators.hpp>
#include <opencv2/stitching/detail/seam_finders.hpp>
#include <opencv2/stitching/detail/warpers.hpp>
#include <opencv2/stitching/warpers.hpp>

#include <cmath>
#include <utility>

using Stage = StitchStop::Stage;

namespace {

// One of the stitcher's parts in place of the part it holds, which does the
// work once the stop has been asked.
template <typename Part>
class Stopping : public Part
{
public:
    Stopping(cv::Ptr<Part> inner, StitchStop stop)
        : m_inner(std::move(inner))
        , m_stop(std::move(stop))
    {
    }

protected:
    cv::Ptr<Part> m_inner;
    StitchStop m_stop;
};

class StoppingFeatures : public Stopping<cv::Feature2D>
{
public:
    using Stopping::Stopping;

    // The stitcher detects, then describes, one picture at a time: both come here.
    void detectAndCompute(cv::InputArray image, cv::InputArray mask, std::vector<cv::KeyPoint> &keypoints,
                          cv::OutputArray descriptors, bool useProvidedKeypoints) override
    {
        m_stop.check(Stage::Features);
        m_inner->detectAndCompute(image, mask, keypoints, descriptors, useProvidedKeypoints);
    }
    int descriptorSize() const override { return m_inner->descriptorSize(); }
    int descriptorType() const override { return m_inner->descriptorType(); }
    int defaultNorm() const override { return m_inner->defaultNorm(); }
    bool empty() const override { return m_inner->empty(); }
    cv::String getDefaultName() const override { return m_inner->getDefaultName(); }
};

class StoppingMatcher : public Stopping<cv::detail::FeaturesMatcher>
{
public:
    // Matched in parallel as the part it holds is.
    StoppingMatcher(cv::Ptr<cv::detail::FeaturesMatcher> inner, StitchStop stop)
        : Stopping(std::move(inner), std::move(stop))
    {
        // The base class matches pairs in parallel only when this flag is set. It is read from
        // m_inner because inner has been moved from by now.
        is_thread_safe_ = m_inner->isThreadSafe();
    }
    void collectGarbage() override { m_inner->collectGarbage(); }

protected:
    // On OpenCV's workers: a pair given up matches nothing, which leaves the
    // stitch too few pictures to go on.
    void match(const cv::detail::ImageFeatures &first, const cv::detail::ImageFeatures &second,
               cv::detail::MatchesInfo &matches) override
    {
        // goOn rather than check, so that no exception is thrown on a worker. A stopped run may
        // therefore end with the stitcher's own error status instead of Stopped; if enough pairs
        // were already matched, the estimator's check throws next.
        if (m_stop.goOn(Stage::Matching))
            (*m_inner)(first, second, matches);
    }
};

class StoppingEstimator : public Stopping<cv::detail::Estimator>
{
public:
    using Stopping::Stopping;

protected:
    bool estimate(const std::vector<cv::detail::ImageFeatures> &features,
                  const std::vector<cv::detail::MatchesInfo> &matches,
                  std::vector<cv::detail::CameraParams> &cameras) override
    {
        m_stop.check(Stage::Estimation);
        return (*m_inner)(features, matches, cameras);
    }
};

// The adjustment refines the cameras in up to a thousand rounds, seconds in
// all, inside OpenCV's own loop: the error of the rays, which that loop asks
// for many times a round, is measured here, where the stop is asked too.
// Each match of two pictures gives the difference of the two rays through
// it, each from its camera's centre, of unit length and turned by its
// camera's rotation, scaled by the geometric mean of the two focal lengths.
// A camera is its focal length and its rotation as a Rodrigues vector.
class StoppingRayAdjuster : public cv::detail::BundleAdjusterBase
{
public:
    StoppingRayAdjuster(const cv::Ptr<cv::detail::BundleAdjusterBase> &replaced, StitchStop stop)
        : BundleAdjusterBase(parametersPerCamera, errorsPerMatch)
        , m_stop(std::move(stop))
    {
        // The replaced adjuster is not kept, only its settings are: the confidence threshold
        // decides which pairs take part, and the criteria when the rounds end.
        setConfThresh(replaced->confThresh());
        setRefinementMask(replaced->refinementMask());
        setTermCriteria(replaced->termCriteria());
    }

protected:
    bool estimate(const std::vector<cv::detail::ImageFeatures> &features,
                  const std::vector<cv::detail::MatchesInfo> &matches,
                  std::vector<cv::detail::CameraParams> &cameras) override
    {
        m_stop.check(Stage::Adjustment);
        // The base class fills num_images_, features_, pairwise_matches_, edges_ and
        // total_num_matches_ from these arguments and calls the overrides below, which therefore
        // work only within this call.
        return BundleAdjusterBase::estimate(features, matches, cameras);
    }

    void setUpInitialCameraParams(const std::vector<cv::detail::CameraParams> &cameras) override
    {
        // One column of doubles with four rows a camera, so camera 2 has its focal length in row 8
        // and its rotation in rows 9 to 11.
        cam_params_.create(num_images_ * parametersPerCamera, 1, CV_64F);
        for (int i = 0; i < num_images_; ++i) {
            // The nearest rotation to the estimate, which need not be one.
            cv::SVD svd(cameras[size_t(i)].R, cv::SVD::FULL_UV);
            cv::Mat rotation = svd.u * svd.vt;
            // u * vt is orthogonal but may be a mirroring, which has no Rodrigues vector; in three
            // dimensions, changing the sign of the whole matrix makes its determinant +1.
            if (cv::determinant(rotation) < 0)
                rotation *= -1;
            cv::Mat vector;
            cv::Rodrigues(rotation, vector);
            // Rodrigues answers in the type of its input, which may be float, while the loop below
            // reads doubles.
            vector.convertTo(vector, CV_64F);
            double *camera = cam_params_.ptr<double>(i * parametersPerCamera);
            camera[0] = cameras[size_t(i)].focal;
            for (int k = 0; k < 3; ++k)
                camera[1 + k] = vector.at<double>(k);
        }
    }

    void obtainRefinedCameraParams(std::vector<cv::detail::CameraParams> &cameras) const override
    {
        for (int i = 0; i < num_images_; ++i) {
            const double *camera = cam_params_.ptr<double>(i * parametersPerCamera);
            cameras[size_t(i)].focal = camera[0];
            cv::Mat rotation;
            cv::Rodrigues(cv::Mat(3, 1, CV_64F, const_cast<double *>(camera + 1)), rotation);
            rotation.convertTo(cameras[size_t(i)].R, CV_32F);
        }
    }

    void calcError(cv::Mat &error) override
    {
        // Asked at every evaluation of the error, so a long adjustment ends within one of them.
        // Throwing leaves the focal lengths and rotations in cameras unrefined, as
        // obtainRefinedCameraParams has not run yet.
        m_stop.check(Stage::Adjustment);
        error.create(total_num_matches_ * errorsPerMatch, 1, CV_64F);
        double *out = error.ptr<double>();
        for (const std::pair<int, int> &edge : edges_) {
            const cv::Mat_<double> first = rayMatrix(edge.first);
            const cv::Mat_<double> second = rayMatrix(edge.second);
            // Brings the difference of unit rays to about the size of pixels: focal lengths of 400
            // and 900 give a scale of 600, and a difference of 0.001 then counts 0.6.
            const double scale = std::sqrt(focal(edge.first) * focal(edge.second));
            const cv::detail::ImageFeatures &from = features_[edge.first];
            const cv::detail::ImageFeatures &to = features_[edge.second];
            // Pairs are stored row by row: with four pictures, the edge from 1 to 2 is entry 1 * 4
            // + 2 = 6.
            const cv::detail::MatchesInfo &pair = pairwise_matches_[edge.first * num_images_ + edge.second];
            for (size_t k = 0; k < pair.matches.size(); ++k) {
                // total_num_matches_ counts inliers alone and error has three rows for each, so
                // writing the others as well would run past its end.
                if (!pair.inliers_mask[k])
                    continue;
                const cv::DMatch &match = pair.matches[k];
                double a[3];
                double b[3];
                ray(first, from.keypoints[size_t(match.queryIdx)].pt, a);
                ray(second, to.keypoints[size_t(match.trainIdx)].pt, b);
                for (int c = 0; c < 3; ++c)
                    *out++ = scale * (a[c] - b[c]);
            }
        }
    }

    // Central differences, one parameter at a time.
    void calcJacobian(cv::Mat &jacobian) override
    {
        constexpr double step = 1e-3;
        jacobian.create(total_num_matches_ * errorsPerMatch, num_images_ * parametersPerCamera, CV_64F);
        cv::Mat below;
        cv::Mat above;
        for (int p = 0; p < num_images_ * parametersPerCamera; ++p) {
            // A reference into cam_params_, since calcError reads its parameters from there. The
            // value must be put back before the next column, or that one would be measured from a
            // shifted point.
            double &parameter = cam_params_.at<double>(p);
            const double kept = parameter;
            parameter = kept - step;
            // Two evaluations a parameter: ten pictures make 80 calls of calcError, and so 80
            // chances to stop, for one Jacobian.
            calcError(below);
            parameter = kept + step;
            calcError(above);
            parameter = kept;
            for (int row = 0; row < jacobian.rows; ++row)
                jacobian.at<double>(row, p) = (above.at<double>(row) - below.at<double>(row)) / (2 * step);
        }
    }

private:
    static constexpr int parametersPerCamera = 4;
    static constexpr int errorsPerMatch = 3;

    double focal(int image) const { return cam_params_.at<double>(image * parametersPerCamera); }

    // From a pixel to its ray: the camera's rotation after its inverse
    // intrinsics, the principal point in the picture's middle. Computed as
    // OpenCV's own adjuster does, step for step, so that the cameras come
    // out as they would from it.
    cv::Mat_<double> rayMatrix(int image) const
    {
        const double *camera = cam_params_.ptr<double>(image * parametersPerCamera);
        cv::Mat_<double> rotation(3, 3);
        cv::Rodrigues(cv::Mat_<double>(3, 1, const_cast<double *>(camera + 1)), rotation);
        const cv::Size size = features_[image].img_size;
        cv::Mat_<double> intrinsics = cv::Mat::eye(3, 3, CV_64F);
        intrinsics(0, 0) = camera[0];
        intrinsics(1, 1) = camera[0];
        // For 1920 x 1080 the centre is (960, 540); that pixel gives the ray (0, 0, 1) before the
        // rotation.
        intrinsics(0, 2) = size.width * 0.5;
        intrinsics(1, 2) = size.height * 0.5;
        return rotation * intrinsics.inv();
    }

    static void ray(const cv::Mat_<double> &toRay, const cv::Point2f &pixel, double *direction)
    {
        for (int r = 0; r < 3; ++r)
            direction[r] = toRay(r, 0) * pixel.x + toRay(r, 1) * pixel.y + toRay(r, 2);
        const double length =
            std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
        // The length is at least 1 and cannot be zero: the inverse intrinsics give the pixel (x,
        // y, 1) a third component of 1, and a rotation keeps lengths.
        for (int r = 0; r < 3; ++r)
            direction[r] /= length;
    }

    StitchStop m_stop;
};

// The stop is asked before maps are built or pictures warped. Questions about single points, the
// region or the scale go straight to the inner warper.
class StoppingWarper : public Stopping<cv::detail::RotationWarper>
{
public:
    using Stopping::Stopping;
    cv::Point2f warpPoint(const cv::Point2f &point, cv::InputArray K, cv::InputArray R) override
    {
        return m_inner->warpPoint(point, K, R);
    }
    cv::Point2f warpPointBackward(const cv::Point2f &point, cv::InputArray K, cv::InputArray R) override
    {
        return m_inner->warpPointBackward(point, K, R);
    }
    cv::Rect buildMaps(cv::Size size, cv::InputArray K, cv::InputArray R, cv::OutputArray xmap,
                       cv::OutputArray ymap) override
    {
        m_stop.check(Stage::Warping);
        return m_inner->buildMaps(size, K, R, xmap, ymap);
    }
    cv::Point warp(cv::InputArray source, cv::InputArray K, cv::InputArray R, int interpolation, int border,
                   cv::OutputArray target) override
    {
        m_stop.check(Stage::Warping);
        return m_inner->warp(source, K, R, interpolation, border, target);
    }
    void warpBackward(cv::InputArray source, cv::InputArray K, cv::InputArray R, int interpolation, int border,
                      cv::Size size, cv::OutputArray target) override
    {
        m_stop.check(Stage::Warping);
        m_inner->warpBackward(source, K, R, interpolation, border, size, target);
    }
    cv::Rect warpRoi(cv::Size size, cv::InputArray K, cv::InputArray R) override
    {
        return m_inner->warpRoi(size, K, R);
    }
    float getScale() const override { return m_inner->getScale(); }
    void setScale(float scale) override { m_inner->setScale(scale); }
};

class StoppingWarperCreator : public Stopping<cv::WarperCreator>
{
public:
    using Stopping::Stopping;
    cv::Ptr<cv::detail::RotationWarper> create(float scale) const override
    {
        // The stitcher warps with what this returns, not with the creator, so each warper made has
        // to be wrapped as well.
        return cv::makePtr<StoppingWarper>(m_inner->create(scale), m_stop);
    }
};

class StoppingExposure : public Stopping<cv::detail::ExposureCompensator>
{
public:
    using Stopping::Stopping;
    void feed(const std::vector<cv::Point> &corners, const std::vector<cv::UMat> &images,
              const std::vector<std::pair<cv::UMat, uchar>> &masks) override
    {
        m_stop.check(Stage::Exposure);
        // setUpdateGain is not virtual: the stitcher sets the flag on this wrapper, and the inner
        // part learns of it only here, before it computes gains.
        m_inner->setUpdateGain(getUpdateGain());
        m_inner->feed(corners, images, masks);
    }
    void apply(int index, cv::Point corner, cv::InputOutputArray image, cv::InputArray mask) override
    {
        m_stop.check(Stage::Exposure);
        m_inner->apply(index, corner, image, mask);
    }
    void getMatGains(std::vector<cv::Mat> &gains) override { m_inner->getMatGains(gains); }
    void setMatGains(std::vector<cv::Mat> &gains) override { m_inner->setMatGains(gains); }
};

class StoppingSeams : public Stopping<cv::detail::SeamFinder>
{
public:
    using Stopping::Stopping;
    void find(const std::vector<cv::UMat> &pictures, const std::vector<cv::Point> &corners,
              std::vector<cv::UMat> &masks) override
    {
        // Asked once, before the search starts; a search under way runs to its end, and the stop
        // takes effect at the next check.
        m_stop.check(Stage::Seams);
        m_inner->find(pictures, corners, masks);
    }
};

// The canvas is in the inner blender, so prepare, feed and blend all have to reach it. Both forms
// of prepare are overridden, as overriding one would hide the other.
class StoppingBlender : public Stopping<cv::detail::Blender>
{
public:
    using Stopping::Stopping;
    void prepare(const std::vector<cv::Point> &corners, const std::vector<cv::Size> &sizes) override
    {
        m_inner->prepare(corners, sizes);
    }
    void prepare(cv::Rect area) override { m_inner->prepare(area); }
    void feed(cv::InputArray picture, cv::InputArray mask, cv::Point corner) override
    {
        m_stop.check(Stage::Blending);
        m_inner->feed(picture, mask, corner);
    }
    void blend(cv::InputOutputArray target, cv::InputOutputArray targetMask) override
    {
        m_stop.check(Stage::Blending);
        m_inner->blend(target, targetMask);
    }
};

} // namespace

// Both arguments may be empty: without a flag the run is never stopped, and without a checkpoint
// no stage is reported. The flag is not owned and has to outlive the wrappers' use of it.
StitchStop::StitchStop(const std::atomic<bool> *stop, Checkpoint checkpoint)
    : m_stop(stop)
    , m_checkpoint(std::move(checkpoint))
{
}

void StitchStop::install(cv::Stitcher &stitcher) const
{
    // Wraps the parts the stitcher has now, so it belongs after the stitcher is set up: a part set
    // later would replace its wrapper, and a second install would wrap the wrappers.
    stitcher.setFeaturesFinder(cv::makePtr<StoppingFeatures>(stitcher.featuresFinder(), *this));
    stitcher.setFeaturesMatcher(cv::makePtr<StoppingMatcher>(stitcher.featuresMatcher(), *this));
    stitcher.setEstimator(cv::makePtr<StoppingEstimator>(stitcher.estimator(), *this));
    // The adjustment of another kind is left as it is, asked for the stop
    // by the stages around it only.
    const cv::Ptr<cv::detail::BundleAdjusterBase> adjuster = stitcher.bundleAdjuster();
    // Only the ray adjuster is exchanged, because its error is what StoppingRayAdjuster computes;
    // another kind minimises something else.
    if (adjuster.dynamicCast<cv::detail::BundleAdjusterRay>())
        stitcher.setBundleAdjuster(cv::makePtr<StoppingRayAdjuster>(adjuster, *this));
    stitcher.setWarper(cv::makePtr<StoppingWarperCreator>(stitcher.warper(), *this));
    stitcher.setExposureCompensator(cv::makePtr<StoppingExposure>(stitcher.exposureCompensator(), *this));
    stitcher.setSeamFinder(cv::makePtr<StoppingSeams>(stitcher.seamFinder(), *this));
    stitcher.setBlender(cv::makePtr<StoppingBlender>(stitcher.blender(), *this));
}

bool StitchStop::stopped() const
{
    return m_stop && m_stop->load();
}

void StitchStop::check(Stage stage) const
{
    if (!goOn(stage))
        throw Stopped();
}

bool StitchStop::goOn(Stage stage) const
{
    // The checkpoint comes first, so a flag it sets counts in this very call. Matching may call it
    // from several threads at once, so it has to bear that.
    if (m_checkpoint)
        m_checkpoint(stage);
    return !stopped();
}
