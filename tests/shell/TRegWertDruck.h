#pragma once

#include "shell/TRegWert.h"

#include <ostream>

// How a test failure shows a registry value: its type and bytes.
inline void PrintTo(const TRegWert& w, std::ostream* os)
{
    *os << "art " << w.art << " [" << w.daten.toHex(' ').constData() << "]";
}
