#pragma once

#include <QFont>

// The program names Windows fonts; map them to the metric-compatible or
// closest fonts installed here.
class PlatformFonts
{
public:
    static void registerSubstitutions();

    // The application's default font: the platform dialog font the forms
    // were laid out for ("MS Shell Dlg 2"), at the desktop's normal size.
    static void applyDefaultFont();

    // The splash message counts line feeds to land on its picture, so it
    // keeps the small dialog font whatever the desktop's size.
    static QFont splashFont();
};
