#pragma once

// The program names Windows fonts; map them to the metric-compatible or
// closest fonts installed here.
class PlatformFonts
{
public:
    static void registerSubstitutions();
};
