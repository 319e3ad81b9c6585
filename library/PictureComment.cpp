#include "library/PictureComment.h"

#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The keys are read from the bytes: a PNG reader stops after about a
// thousand text chunks, and a JPEG reader takes time quadratic in them.
QString PictureComment::read(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    const QMap<QString, QString> texts = ImageTextKeys::fileTexts(bytes);
    if (!texts.isEmpty())
        return texts.value(QStringLiteral("Comments"));
    // A reader would reserve what a damaged header or chunk claims.
    if (!PictureFile::boundsRefusal(bytes).isEmpty())
        return QString();
    QImageReader reader(path);
    return reader.text(QStringLiteral("Comments"));
}

bool PictureComment::write(const QString &path, const QString &comment, QString *error)
{
    // Read as the window reads it: within the same bounds, checked before
    // anything is reserved, and with every key.
    QString reason;
    QImage picture = PictureFile::load(path, &reason);
    if (picture.isNull()) {
        if (error)
            *error = reason;
        return false;
    }
    picture.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    picture.setText(QStringLiteral("Comments"), comment);

    const QByteArray format = QFileInfo(path).fileName().contains(QLatin1String(".jpg")) ? "JPG" : "PNG";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("The picture %1 cannot be written: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(100);
    if (!writer.write(picture)) {
        file.cancelWriting();
        if (error)
            *error = tr("The picture %1 cannot be written: %2").arg(QFileInfo(path).fileName(), writer.errorString());
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = tr("The picture %1 cannot be written: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    return true;
}
