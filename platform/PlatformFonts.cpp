/*
 * Maps the Windows font names to installed families and builds the application's and the splash
 * fonts from the dialog font's name, which relies on that mapping where the font is missing.
 */
#include "platform/PlatformFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void PlatformFonts::registerSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("DejaVu Sans"));
}

void PlatformFonts::applyDefaultFont()
{
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    const qreal desktopSize = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    // A font sized in pixels reports -1 points, hence the fallback.
    font.setPointSizeF(desktopSize > 0 ? desktopSize : 9.0);
    QApplication::setFont(font);
}

QFont PlatformFonts::splashFont()
{
    return QFont(QStringLiteral("MS Shell Dlg 2"), 8);
}
