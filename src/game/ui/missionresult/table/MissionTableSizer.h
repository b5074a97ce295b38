#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Morvik
{

class IRemoteConfig;

/// Fits the won mission's table to its bonus lines: up to five lines show (three when the footer's multiplier
/// takes more room), more scroll, and at the end of the reveal the list scrolls down to its last line.
class CMissionTableSizer final : public Platform::CComponent
{
public:
    static constexpr int MaxItemsForHideScroll = 5;
    static constexpr int MinItemsForHideScroll = 3;
    static constexpr float RewardsContentDefaultHeight = 185;
    static constexpr float MinParentTableHeight = 730;
    static constexpr float CardHeight = 67;

    void Inject(IRemoteConfig& remoteConfig) { _remoteConfig = &remoteConfig; }

    /// Remembers where the lines' viewport stands in the layout.
    void SetAnchorPosition();
    void RecalculateSize(int countItems, bool isEventPanelActive);
    void ResetEventPosition();
    void TryMoveContentToBottomReward();

    int VisibleCount() const;

private:
    Platform::CRectTransform& Viewport() const { return _rewardsScroll->Viewport(); }
    static void SetHeight(Platform::CRectTransform& rect, float height);

    Platform::CRef<Platform::CScrollRect> _rewardsScroll;
    Platform::CRef<Platform::CRectTransform> _rewardsContent;
    Platform::CRef<Platform::CRectTransform> _tableContent;
    Platform::CRef<Platform::CRectTransform> _bodyContent;
    Platform::CRef<Platform::CUiGraphic> _targetText;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    float _defaultAnchorPositionY = 0;
    // How far the body rises over a multiplier footer; a layout whose title would go under the top bar sets less.
    float _multiplierBodyOffsetY = 75;
    int _countItems = 0;

    AUTHORED_FIELDS(CMissionTableSizer, _rewardsScroll, _rewardsContent, _tableContent, _bodyContent, _targetText, _multiplierBodyOffsetY)
};

} // namespace Morvik
