/*
 * Adjusts the map header once, a frame after initialization, according to two remote switches.
 * Initialize starts a task that reads both switches, waits for the next frame, forces a layout,
 * notes the tray's top inset and then edits whichever rectangles are set. The rewards edits come
 * first and the logo-only edits second, so with both in force the second pass decides the body and
 * the tray. The static helpers turn top and bottom insets into the size and position of a
 * rectangle.
 */
#include "game/ui/map/MapTabContentAbModification.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "game/config/remote/RemoteConfig.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CMapTabContentAbModification);

void CMapTabContentAbModification::Initialize()
{
    ApplyAsync().OwnedBy(*this).Forget();
}

namespace Detail
{

/// Moves a rectangle's lower and upper edge offsets (from its anchors) to the values given.
void SetVerticalOffsets(CRectTransform& rect, float lower, float upper)
{
    // The pivot splits the height about the anchored position, so both values must be written
    // together. With lower 127, upper -20 and pivot 0.5 the height is -147 and y is 127 - 73.5 =
    // 53.5, from which the two offset readers give 127 and -20 again.
    const float pivot = rect.Pivot().y;
    const float height = upper - lower;
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, lower + pivot * height});
}

float LowerOffset(const CRectTransform& rect)
{
    return rect.AnchoredPosition().y - rect.Pivot().y * rect.SizeDelta().y;
}

float UpperOffset(const CRectTransform& rect)
{
    return rect.AnchoredPosition().y + (1 - rect.Pivot().y) * rect.SizeDelta().y;
}

} // namespace Detail

void CMapTabContentAbModification::SetTop(CRectTransform& rect, float value)
{
    // The top inset is the upper offset turned round: its y is minus the value.
    Detail::SetVerticalOffsets(rect, Detail::LowerOffset(rect), -value);
}

float CMapTabContentAbModification::GetTop(const CRectTransform& rect)
{
    return -Detail::UpperOffset(rect);
}

void CMapTabContentAbModification::SetBottom(CRectTransform& rect, float value)
{
    // The upper edge is read back and passed in again, so only the lower one moves.
    Detail::SetVerticalOffsets(rect, value, Detail::UpperOffset(rect));
}

void CMapTabContentAbModification::SetAnchoredPosY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

CTask<> CMapTabContentAbModification::ApplyAsync()
{
    const bool showRewards = _remoteConfig->GetValue(ERemoteConfigKey::MissionShowRewards).BoolValue;
    const bool logoOnly = _remoteConfig->GetValue(ERemoteConfigKey::MissionPanelChapterLogoOnly).BoolValue;
    if (showRewards && !logoOnly)
    {
        co_return;
    }
    // The layout settles first, so the insets read are the laid-out ones.
    co_await NextFrame();
    auto* root = &CRectTransform::Of(Object());
    CLayoutRebuilder::ForceRebuildImmediate(*root);
    // Must be read before ApplyRectChanges, which sets the tray's top to 155; the logo-only shift
    // is meant from the inset before that edit.
    const float trayTop = _trayIconBar ? GetTop(*_trayIconBar) : 0.0f;
    if (!showRewards)
    {
        ApplyRectChanges();
        ApplyPatterns();
    }
    if (logoOnly)
    {
        ApplyLogoOnlyRectChanges(trayTop);
    }
    // The edits change offsets after the first rebuild, so the layout is run again on the result.
    CLayoutRebuilder::ForceRebuildImmediate(*root);
}

void CMapTabContentAbModification::ApplyRectChanges()
{
    if (auto* rewards = _missionRewards.Get())
    {
        rewards->Object().SetActive(false);
    }
    if (auto* background = _background.Get())
    {
        SetBottom(*background, 127);
    }
    if (auto* body = _body.Get())
    {
        SetTop(*body, 127);
    }
    if (auto* iconBg = _locationIconImageBg.Get())
    {
        SetAnchoredPosY(*iconBg, 75);
    }
    if (auto* tray = _trayIconBar.Get())
    {
        SetTop(*tray, 155);
    }
}

void CMapTabContentAbModification::ApplyLogoOnlyRectChanges(float trayIconBarTop)
{
    if (auto* body = _body.Get())
    {
        SetTop(*body, 0);
    }
    if (auto* tray = _trayIconBar.Get())
    {
        // Counts from the inset the caller measured: 200 becomes 108.5, whatever ApplyRectChanges
        // has set in between.
        SetTop(*tray, trayIconBarTop - 91.5f);
    }
}

void CMapTabContentAbModification::ApplyPatterns()
{
    // With no pattern name the images keep their present sprites.
    if (_modifiedPattern.empty())
    {
        return;
    }
    for (auto& pattern : _visualPatterns)
    {
        if (auto* image = pattern.Get())
        {
            image->SetSpriteName(_modifiedPattern);
        }
    }
}

} // namespace Morvik
