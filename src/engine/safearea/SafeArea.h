#pragma once

#include "platform/core/text/EnumNames.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace OrvaneEngine
{

/// Which way up the screen is held.
enum class EScreenOrientation
{
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};
ENUM_NAMES(EScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

/// The device's safe area in screen pixels from the bottom left, read from the device at most once a frame
/// however many components ask.
class CSafeArea final
{
public:
    CSafeArea() = delete;

    static Platform::SRect SafeArea();
    static float Left();
    static float Bottom();
    static float Right();
    static float Top();
    static Platform::vec2 ScreenSize();
    /// Portrait when the screen is at least as tall as it is wide, else landscape; the device tells no more.
    static EScreenOrientation Orientation();

private:
    static std::int64_t CurrentFrame();

    static inline std::int64_t _lastSafeAreaRecalculationFrame = -1;
    static inline Platform::SRect _safeArea;
    // The frame counter restarts with each scheduler, so the cache remembers whose frame it was.
    static inline const void* _recalculationClock = nullptr;
};

} // namespace OrvaneEngine
