#include "library/PictureComment.h"

#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>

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
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.text(QStringLiteral("Comments"));
}

// Only the comment's own segment or chunk changes: encoding the picture
// again would cost its quality and grow the file on every edit.
bool PictureComment::write(const QString &path, const QString &comment, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(tr("The picture %1 cannot be read: %2").arg(name, FileErrorText::of(source)));
    const QByteArray bytes = source.readAll();
    source.close();

    // Checked as the window checks it before anything is reserved: a file
    // that claims more than it holds is not edited either.
    const QString bounds = PictureFile::boundsRefusal(bytes);
    if (!bounds.isEmpty())
        return fail(tr("The picture %1 cannot be edited: %2").arg(name, bounds));

    const ImageTextKeys::Keys keys{{QStringLiteral("SaveFlag"), QStringLiteral("1")},
                                   {QStringLiteral("Comments"), comment}};
    if (bytes.startsWith("\xFF\xD8") && !ImageTextKeys::fitsFormat(keys, "jpeg"))
        return fail(tr("The comment is too long for the picture %1: a JPEG picture holds at most 65,000 "
                       "characters of comment.")
                        .arg(name));
    const QByteArray edited = ImageTextKeys::withKeysSet(bytes, keys);
    if (edited.isEmpty())
        return fail(tr("The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.").arg(name));

    QString reason;
    if (!FileSaver::save(path, edited, &reason))
        return fail(tr("The picture %1 cannot be written: %2").arg(name, reason));
    return true;
}
