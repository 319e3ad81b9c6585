#include "library/PictureCopy.h"

#include "library/FileCopier.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The suffixes of one kind, as the dialog lists them.
QStringList kindSuffixes(const QString &source)
{
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return {QStringLiteral("tif"), QStringLiteral("tiff")};
    return {suffix};
}

} // namespace

QString PictureCopy::filter(const QString &source)
{
    QStringList patterns;
    for (const QString &suffix : kindSuffixes(source))
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    return tr("Images") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString PictureCopy::target(const QString &source, const QString &chosen)
{
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (kindSuffixes(source).contains(suffix))
        return chosen;
    return chosen + QLatin1Char('.') + QFileInfo(source).suffix();
}

QString PictureCopy::sideFileOf(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return (dot > slash ? path.left(dot) : path) + QStringLiteral(".txt");
}

bool PictureCopy::copy(const QString &source, const QString &target, QString *error)
{
    const QString name = QFileInfo(target).fileName();
    const std::atomic<bool> never{false};
    const FileCopier::Result picture = FileCopier::copy(source, target, never);
    if (!picture.ok) {
        *error = tr("%1 could not be saved: %2").arg(name, picture.error);
        return false;
    }
    const QString side = sideFileOf(source);
    if (!QFileInfo::exists(side))
        return true;
    const QString sideTarget = sideFileOf(target);
    // A copy beside the picture under the same base name shares its side file.
    if (FileCopier::sameFile(side, sideTarget))
        return true;
    const FileCopier::Result sideCopy = FileCopier::copy(side, sideTarget, never);
    if (!sideCopy.ok) {
        *error = tr("%1 was saved, but its measurements file %2 could not be: %3")
                     .arg(name, QFileInfo(sideTarget).fileName(), sideCopy.error);
        return false;
    }
    return true;
}
