#include "platform/PlatformFonts.h"

#include <QApplication>
#include <QFont>

void PlatformFonts::registerSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("DejaVu Sans"));
}

void PlatformFonts::applyDefaultFont()
{
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
}
