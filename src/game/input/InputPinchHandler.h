#pragma once

#include "platform/math/Math.h"
#include "platform/ui/events/PointerEventData.h"

#include <optional>

namespace Morvik
{

class CTouchesDb;

/// Measures how the distance between the first two fingers changed since the previous measurement.
class CInputPinchHandler final
{
public:
    explicit CInputPinchHandler(CTouchesDb& touchesDb);

    /// Screen pixels: positive while the fingers spread, 0 on the first measurement of a new pair.
    float RefreshAndGetPinch();

private:
    struct SPair
    {
        int FirstId = 0;
        int SecondId = 0;
        Platform::vec2 First{0};
        Platform::vec2 Second{0};
    };

    CTouchesDb& _touchesDb;
    std::optional<SPair> _previous;
};

} // namespace Morvik
