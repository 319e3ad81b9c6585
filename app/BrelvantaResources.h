#pragma once

#include <QtGlobal>

// The icons, pictures and sounds live in the static library; the program
// and the tests that need them register them once.
inline void initBrelvantaResources()
{
    Q_INIT_RESOURCE(brelvanta);
}
