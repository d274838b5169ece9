#pragma once

#include <QtGlobal>

// A colour as 0xAARRGGBB; the core has no GUI types, the windows turn it into QColor.
using TFarbe = quint32;

namespace TFarben {
constexpr TFarbe Rot = 0xFFFF0000;     // RGB 255, 0, 0
constexpr TFarbe Gruen = 0xFF008000;   // RGB 0, 128, 0
constexpr TFarbe Limette = 0xFF00FF00; // RGB 0, 255, 0
constexpr TFarbe Schwarz = 0xFF000000;
constexpr TFarbe Grau = 0xFF818181; // RGB 129, 129, 129
} // namespace TFarben
