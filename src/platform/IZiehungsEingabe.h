#pragma once

#include "base/TZiehung.h"

#include <optional>

// The manual draw entry dialog: shown with a draw, returns the edited draw (date and
// slots 1-8) or nothing when cancelled. The star fields reach up to sternMax.
class IZiehungsEingabe
{
public:
    virtual ~IZiehungsEingabe() = default;
    virtual std::optional<TZiehung> zeigen(const TZiehung& vorgabe, int sternMax) = 0;
};
