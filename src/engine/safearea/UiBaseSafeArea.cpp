/*
 * Polls the safe area in Update and hands it to ApplySafeArea when it differs from the last one
 * applied. Construct must run first to find the rect transform, and Update does nothing until
 * Initialize has run. Derived classes choose the area in GetSafeArea and its effect in
 * ApplySafeArea, whose base version stores it for the next comparison.
 */
#include "engine/safearea/UiBaseSafeArea.h"

#include "platform/scene/Object.h"
#include "engine/build/Platform.h"

namespace OrvaneEngine
{

void CUiBaseSafeArea::Construct()
{
    _trans = Platform::CRef<Platform::CRectTransform>(&Object().RequireComponent<Platform::CRectTransform>());
}

void CUiBaseSafeArea::Initialize()
{
    // Recorded before Refresh, which checks against it; Unknown belongs to neither family and
    // would fail that check.
    _defaultOrientation = CSafeArea::Orientation();
    _initialized = true;
    Refresh();
}

void CUiBaseSafeArea::Update()
{
    if (_initialized)
    {
        Refresh();
    }
}

void CUiBaseSafeArea::Refresh()
{
    const Platform::SRect area = GetSafeArea();
    const bool changed = area.Min.x != _lastSafeArea.Min.x || area.Min.y != _lastSafeArea.Min.y || area.Size.x != _lastSafeArea.Size.x ||
                         area.Size.y != _lastSafeArea.Size.y;
    // An area refused here is not stored. After a turn from portrait to landscape and back, the
    // area matches the stored one again and nothing is reapplied.
    if (changed && IsValid())
    {
        ApplySafeArea(area);
    }
}

void CUiBaseSafeArea::ForceRefresh()
{
    ApplySafeArea(CSafeArea::SafeArea());
}

void CUiBaseSafeArea::ApplySafeArea(const Platform::SRect& area)
{
    _lastSafeArea = area;
}

Platform::SRect CUiBaseSafeArea::GetSafeArea() const
{
    return CSafeArea::SafeArea();
}

bool CUiBaseSafeArea::IsValid() const
{
    // In the editor the orientation is not checked, so changes apply in either family.
    return CPlatform::IsEditor || IsScreenOrientationValid();
}

bool CUiBaseSafeArea::IsScreenOrientationValid() const
{
    auto isPortrait = [](EScreenOrientation o) { return o == EScreenOrientation::Portrait || o == EScreenOrientation::PortraitUpsideDown; };
    auto isLandscape = [](EScreenOrientation o)
    { return o == EScreenOrientation::LandscapeLeft || o == EScreenOrientation::LandscapeRight; };
    const EScreenOrientation current = CSafeArea::Orientation();
    if (isPortrait(current))
    {
        return isPortrait(_defaultOrientation);
    }
    if (isLandscape(current))
    {
        return isLandscape(_defaultOrientation);
    }
    return true;
}

} // namespace OrvaneEngine
