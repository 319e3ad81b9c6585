#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

#include <opencv2/core.hpp>

// The remap tables of the last lens-distortion correction, kept in the file
// "test.xml" beside the settings files, from which the live capture corrects
// its frames. Written whole or not at all, so a failed write keeps the old file.
// The XML takes seconds to read at full HD, so the same maps are also kept
// raw in "test.maps" beside it and in memory; readers prefer the memory,
// then the raw file, and fall back to the XML, which stays the file of record.
class UndistortionMapFile
{
    Q_DECLARE_TR_FUNCTIONS(UndistortionMapFile)

public:
    static QString fileName();
    // The folder of the system-scope INI files, found through "DEV Idododoze".
    static QString folder();
    static QString path();
    static QString binaryPath();

    // Writes "enable", "map1" and "map2" in this order, then the raw copy.
    // calibration names what the maps were built from (see holds).
    static bool write(const cv::Mat &map1, const cv::Mat &map2, int enable,
                      const QByteArray &calibration = QByteArray());
    // The same, keeping the maps given as the copy in memory: nothing may
    // write into them afterwards.
    static bool write(cv::Mat &&map1, cv::Mat &&map2, int enable, const QByteArray &calibration = QByteArray());

    // Keeps maps just made as the ones writeKept writes next: until then
    // read() hands them out and holds() knows them, so the live correction
    // need not wait the seconds their XML takes. Nothing may write into them.
    static void keep(cv::Mat &&map1, cv::Mat &&map2, int enable, const QByteArray &calibration = QByteArray());
    // Writes the maps kept, as write() does; true when none wait. On a
    // failure they are forgotten (the next switch-on makes them again) and
    // *reason tells why, in the user's words.
    static bool writeKept(QString *reason = nullptr);
    // Whether read() has maps to give: the file is there, or maps wait for it.
    static bool available();

    // Whether the file on disk still holds the maps last written for this
    // calibration (in this run, or read back from the raw copy): a still
    // correction then has nothing to build or write.
    static bool holds(const QByteArray &calibration);

    // Writes only "map1" and "map2" to another file; its suffix chooses the format.
    static bool writeMaps(const QString &path, const cv::Mat &map1, const cv::Mat &map2);

    // Reads both maps; false when the file is missing or unreadable or either
    // map is empty. A file that is no map file (too large, too deep, in no
    // format OpenCV reads, damaged) is refused before OpenCV parses it and
    // set aside as "<name>.refused", with a warning. Maps read from the XML
    // are written to the raw copy beside it for the next read. The maps
    // given out may share the copy kept in memory: read them, never write
    // into them.
    static bool read(cv::Mat &map1, cv::Mat &map2);
    static bool read(const QString &path, cv::Mat &map1, cv::Mat &map2);

    // The raw form alone: a small header (version, sizes, types, the size of
    // the XML it goes with), the calibration and the map data. Refused when
    // short or damaged.
    static bool writeBinary(const QString &path, const cv::Mat &map1, const cv::Mat &map2, qint64 xmlSize,
                            const QByteArray &calibration = QByteArray());
    static bool readBinary(const QString &path, cv::Mat &map1, cv::Mat &map2, qint64 *xmlSize = nullptr,
                           QByteArray *calibration = nullptr);

    // Reads the maps into memory on a worker thread, so that switching the
    // live correction on does not wait for the disk.
    static void preload();

    // A file set aside: where it was, where it went (empty when it could
    // not be moved) and why, for the user.
    struct Refusal
    {
        QString path;
        QString aside;
        QString reason;
    };
    // The files set aside since the last call, oldest first; any thread.
    static QList<Refusal> takeRefusals();
    // Called on the thread that set a file aside, once it can be taken, to
    // tell a window of what a preload met; it must only post. nullptr: none.
    static void setRefusalListener(std::function<void()> listener);

    // Forgets the maps kept in memory (tests).
    static void dropCache();

private:
    static bool writeAndRemember(const cv::Mat &map1, const cv::Mat &map2, bool copy, int enable,
                                 const QByteArray &calibration, QString *reason);
    static bool store(const QString &path, const cv::Mat &map1, const cv::Mat &map2, const int *enable,
                      QString *reason = nullptr);
    // False with the reason in *refusal when the file is there but is no
    // map file (an empty reason: it cannot be opened).
    static bool readXml(const QString &path, cv::Mat &map1, cv::Mat &map2, QString *refusal);
    static void setAside(const QString &path, const QString &refusal);
};
