#include "imaging/UndistortionMapFile.h"

#include "platform/SettingsFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <exception>
#include <opencv2/core/persistence.hpp>

QString UndistortionMapFile::fileName()
{
    return QStringLiteral("test.xml");
}

QString UndistortionMapFile::folder()
{
    return QFileInfo(SettingsFile::pathFor(QStringLiteral("DEV Idododoze"))).absolutePath();
}

QString UndistortionMapFile::path()
{
    return folder() + QLatin1Char('/') + fileName();
}

bool UndistortionMapFile::write(const cv::Mat &map1, const cv::Mat &map2, int enable)
{
    return store(path(), map1, map2, &enable);
}

bool UndistortionMapFile::writeMaps(const QString &path, const cv::Mat &map1, const cv::Mat &map2)
{
    return store(path, map1, map2, nullptr);
}

bool UndistortionMapFile::store(const QString &path, const cv::Mat &map1, const cv::Mat &map2,
                                const int *enable)
{
    // The text goes to memory first and then replaces the file in one step:
    // the live capture must never load half a file.
    std::string text;
    try {
        const std::string formatName = QFileInfo(path).fileName().toStdString();
        cv::FileStorage fs(formatName, cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        if (!fs.isOpened())
            return false;
        if (enable)
            fs << "enable" << *enable;
        fs << "map1" << map1;
        fs << "map2" << map2;
        text = fs.releaseAndGetString();
    } catch (const cv::Exception &e) {
        qWarning() << "UndistortionMapFile: cannot encode the maps:" << e.what();
        return false;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "UndistortionMapFile: cannot write" << path << file.errorString();
        return false;
    }
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        qWarning() << "UndistortionMapFile: cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool UndistortionMapFile::read(cv::Mat &map1, cv::Mat &map2)
{
    return read(path(), map1, map2);
}

bool UndistortionMapFile::read(const QString &path, cv::Mat &map1, cv::Mat &map2)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // OpenCV's XML reader crashes on some cut-off files: let only complete XML through.
    if (bytes.trimmed().startsWith('<')) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError()) {
            qWarning() << "UndistortionMapFile: damaged file" << path << xml.errorString();
            return false;
        }
    }
    cv::Mat first, second;
    try {
        cv::FileStorage fs(bytes.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!fs.isOpened())
            return false;
        fs["map1"] >> first;
        fs["map2"] >> second;
    } catch (const std::exception &e) {
        // OpenCV throws more than cv::Exception on a damaged file (a short one
        // gives std::length_error): any of them is a refused file.
        qWarning() << "UndistortionMapFile: cannot read" << path << e.what();
        return false;
    } catch (...) {
        qWarning() << "UndistortionMapFile: cannot read" << path;
        return false;
    }
    if (first.empty() || second.empty())
        return false;
    map1 = first;
    map2 = second;
    return true;
}
