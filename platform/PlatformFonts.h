#pragma once

// The program names Windows fonts; map them to the metric-compatible or
// closest fonts installed here.
class PlatformFonts
{
public:
    static void registerSubstitutions();

    // The application's default font: the platform dialog font the forms
    // were laid out for ("MS Shell Dlg 2", 8 pt), not the desktop's.
    static void applyDefaultFont();
};
