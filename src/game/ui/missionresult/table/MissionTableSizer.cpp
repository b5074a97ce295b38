/*
 * Sizes the table from a line count and later scrolls it. SetAnchorPosition has to run first,
 * while the viewport still stands at its authored height, because both RecalculateSize and
 * ResetEventPosition place it relative to that remembered y. RecalculateSize also stores the count
 * that TryMoveContentToBottomReward uses to decide whether there is anything to scroll. The remote
 * multiplier variant is read afresh on each call.
 */
#include "game/ui/missionresult/table/MissionTableSizer.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "game/config/remote/RemoteConfig.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CMissionTableSizer::SetAnchorPosition()
{
    _defaultAnchorPositionY = Viewport().AnchoredPosition().y;
}

int CMissionTableSizer::VisibleCount() const
{
    // A multiplier footer is taller, so the table keeps fewer lines in view.
    return _remoteConfig->GetValue(ERemoteConfigKey::MissionRewardMultiplierVariant).IntValue != 0 ? MinItemsForHideScroll
                                                                                                   : MaxItemsForHideScroll;
}

void CMissionTableSizer::SetHeight(CRectTransform& rect, float height)
{
    rect.SetSizeDelta(vec2(rect.SizeDelta().x, height));
}

void CMissionTableSizer::RecalculateSize(int countItems, bool isEventPanelActive)
{
    _countItems = countItems;
    const bool multiplier = _remoteConfig->GetValue(ERemoteConfigKey::MissionRewardMultiplierVariant).IntValue != 0;
    _bodyContent->SetAnchoredPosition(vec2(_bodyContent->AnchoredPosition().x, multiplier ? _multiplierBodyOffsetY : 0.0f));

    const int visible = VisibleCount();
    // Seven lines with no multiplier give a viewport of 5 * 67 = 335, while the content below
    // becomes 7 * 67 = 469 and scrolls inside it.
    const float viewport = static_cast<float>(std::min(countItems, visible)) * CardHeight;
    SetHeight(Viewport(), viewport);
    const float eventOffset = isEventPanelActive ? CardHeight : 0.0f;
    // The shift starts from the remembered y and not the current one, so repeated calls do not
    // push the table down further each time.
    Viewport().SetAnchoredPosition(vec2(Viewport().AnchoredPosition().x, _defaultAnchorPositionY - eventOffset));

    auto& content = _rewardsScroll->Content();
    content.SetAnchoredPosition(vec2(content.AnchoredPosition().x, 0));
    SetHeight(content, static_cast<float>(countItems) * CardHeight);

    SetHeight(*_rewardsContent, RewardsContentDefaultHeight + viewport + eventOffset);
    SetHeight(*_tableContent, MinParentTableHeight + viewport + eventOffset);
    // Only a list that scrolls takes drags.
    _targetText->SetRaycastTarget(visible < countItems);
}

void CMissionTableSizer::ResetEventPosition()
{
    Viewport().SetAnchoredPosition(vec2(Viewport().AnchoredPosition().x, _defaultAnchorPositionY));
}

void CMissionTableSizer::TryMoveContentToBottomReward()
{
    const int visible = VisibleCount();
    if (visible >= _countItems)
    {
        return;
    }
    auto& content = _rewardsScroll->Content();
    const float start = content.AnchoredPosition().y;
    // The distance is the height of the lines out of view: seven lines with five visible scroll by
    // 2 * 67 = 134.
    const float end = static_cast<float>(_countItems - visible) * CardHeight;
    TweenFloat(content, start, end, 1.0f, [&content](float y) { content.SetAnchoredPosition(vec2(content.AnchoredPosition().x, y)); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

REGISTER_COMPONENT(CMissionTableSizer);

} // namespace Morvik
