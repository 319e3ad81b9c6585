#pragma once

#include <QFuture>
#include <QImage>
#include <QList>
#include <QString>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>

// Builds one picture that is sharp everywhere from a series of pictures of
// one scene taken at different focus positions. The series waits on disk as
// numbered files in a private frame store; per pixel the sharpest frame is
// kept and the colour result is composed from those frames. One engine serves
// one run.
class FocusStacking
{
public:
    // The store is the user's private "BrelvantaFSDir"; tests give their own.
    explicit FocusStacking(const QString &storeFolder = QString());
    // Waits for the frames still being written, then empties the store.
    ~FocusStacking();
    FocusStacking(const FocusStacking &) = delete;
    FocusStacking &operator=(const FocusStacking &) = delete;

    // The store's default place, inside the user's runtime folder.
    static QString defaultStoreFolder();
    // Creates the folder 0700 when missing; refuses a symbolic link, a
    // non-folder and a folder of another owner. On refusal error says why.
    static bool prepareStore(const QString &folder, QString *error = nullptr);
    // Removes the numbered frame files of the store and nothing else; links
    // are removed as links, never followed.
    static bool emptyStore(const QString &folder);

    // Copies a picture file into the store as the next frame.
    bool addFile(const QString &path);
    // Takes a live frame; it is written in the background. Refuses a null or
    // grey frame and one whose size differs from the first.
    bool addFrame(const QImage &frame);
    // Computes `result` from all frames, after every background write has
    // finished. On failure the result stays empty and errorString() says why.
    bool focusStack();

    // While *stop is set, addFile() and focusStack() fail between frames and
    // between the steps of a frame, so that a run nobody waits for any more
    // ends early. The caller keeps the flag alive for the engine's life.
    void setStop(const std::atomic<bool> *stop) { m_stop = stop; }

    QString storeFolder() const { return m_folder; }
    QString errorString() const { return m_error; }
    bool storeReady() const { return m_ready; }

    // The composed picture, 8-bit B,G,R, valid after a successful focusStack().
    cv::Mat result;
    bool enhance = false;
    int frameCount = 0;

    // The index map holds 8 bits.
    static constexpr int MaximumFrames = 255;

private:
    QString framePath(int n) const;
    bool waitForWrites();
    bool edgeDetection();
    void sharpnessMap(cv::Mat &frame, int n);
    // A neighbourhood filter from source into target, band by band, false
    // once stopped between two bands.
    bool filterInBands(const cv::Mat &source, cv::Mat &target, int type,
                       const std::function<void(const cv::Mat &, cv::Mat &)> &filter);
    bool composition(const cv::Mat &indexMap);
    void enhancedFS();
    static float mean(const cv::Mat &gray);
    static bool saveFrame(const QImage &frame, const QString &path);
    cv::Mat readFrame(int n, int flags);
    bool stopped();

    QString m_folder;
    QString m_error;
    bool m_ready = false;
    int m_frameHeight = 0;
    int m_frameWidth = 0;
    cv::Mat m_indexMap;
    cv::Mat m_maximumMap;
    float m_referenceMean = 0.0f;
    QList<QFuture<bool>> m_writes;
    const std::atomic<bool> *m_stop = nullptr;
};
