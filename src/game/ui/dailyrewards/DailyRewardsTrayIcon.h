#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserDailyRewards;

/// The map's way back to the daily rewards: an icon in the tray column, shown while the feature runs, with the main
/// menu's badge while today's reward waits; a tap opens the rewards, or says that they need the server. A hidden
/// icon takes no room in the column. The calendar's close flies into this icon.
class CDailyRewardsTrayIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserDailyRewards& dailyRewards, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// The badge the main menu's HUD made for the icon; none outside that HUD.
    CUiMarker* Marker() const { return _marker ? _marker.Get() : nullptr; }

private:
    void RefreshVisibility();
    void RefreshMarker();
    void OnClick();

    Platform::CRef<Platform::CRectTransform> _markerPoint;
    Platform::CRef<Platform::CCanvasGroup> _visual;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<Platform::CLayoutElement> _layoutElement;
    /// Borrowed from the HUD, which keeps it and gives it back.
    Platform::CRef<CUiMarker> _marker;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CDailyRewardsTrayIcon, _markerPoint, _visual, _button, _layoutElement)
};

} // namespace Morvik
