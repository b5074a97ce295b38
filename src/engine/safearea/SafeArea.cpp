/*
 * Reads the screen's safe rectangle and derives the inset of each edge from it. The edge methods
 * go through SafeArea, which caches the rectangle by frame number and scheduler, while the screen
 * size is read on each call.
 */
#include "engine/safearea/SafeArea.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/ui/Canvas.h"

namespace OrvaneEngine
{

std::int64_t CSafeArea::CurrentFrame()
{
    // Without a running scheduler there are no frames to cache by: read every time.
    return Platform::CScheduler::HasCurrent() ? Platform::CScheduler::Current().Frame() : -1;
}

Platform::SRect CSafeArea::SafeArea()
{
    const std::int64_t frame = CurrentFrame();
    const void* clock = Platform::CScheduler::HasCurrent() ? &Platform::CScheduler::Current() : nullptr;
    // A frame of -1 forces a read. If frame 5 was cached, frame 5 of a scheduler at another
    // address is read again too.
    if (frame < 0 || frame != _lastSafeAreaRecalculationFrame || clock != _recalculationClock)
    {
        _safeArea = Platform::CCanvas::ScreenSafeArea();
    }
    _lastSafeAreaRecalculationFrame = frame;
    _recalculationClock = clock;
    return _safeArea;
}

Platform::vec2 CSafeArea::ScreenSize()
{
    return Platform::CCanvas::ScreenSize();
}

float CSafeArea::Left()
{
    return SafeArea().Min.x;
}

float CSafeArea::Bottom()
{
    return SafeArea().Min.y;
}

float CSafeArea::Right()
{
    const Platform::SRect area = SafeArea();
    // On a screen 1000 wide, an area starting at 40 and 900 wide leaves 1000 - 900 - 40 = 60.
    return ScreenSize().x - area.Size.x - area.Min.x;
}

float CSafeArea::Top()
{
    const Platform::SRect area = SafeArea();
    return ScreenSize().y - area.Size.y - area.Min.y;
}

EScreenOrientation CSafeArea::Orientation()
{
    const Platform::vec2 size = ScreenSize();
    return size.y >= size.x ? EScreenOrientation::Portrait : EScreenOrientation::LandscapeLeft;
}

} // namespace OrvaneEngine
