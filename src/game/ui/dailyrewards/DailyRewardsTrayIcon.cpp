/*
 * Keeps a tray icon and its badge in step with the state of the daily rewards. Three signals lead
 * to the same two refreshes, and these ask CUserDailyRewards afresh each time, so the icon holds
 * no copy of the state that could grow stale. Inject has to run before Initialize, because the
 * subscriptions and the first refresh already use both services. A tap leaves as a signal on the
 * event bus, either to open the rewards menu or to show a tooltip.
 */
#include "game/ui/dailyrewards/DailyRewardsTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

void CDailyRewardsTrayIcon::Inject(CUserDailyRewards& dailyRewards, OrvaneEngine::IEventBus& eventBus)
{
    _dailyRewards = &dailyRewards;
    _eventBus = &eventBus;
}

void CDailyRewardsTrayIcon::Initialize()
{
    // Missions won and the server's day decide whether the feature runs and whether a reward waits; a claim is made
    // in the calendar, so the icon looks again as it starts closing.
    _eventBus->Subscribe<CGameModeLoadedSignal>(*this,
                                                [this](const CGameModeLoadedSignal&)
                                                {
                                                    RefreshVisibility();
                                                    RefreshMarker();
                                                });
    _eventBus->Subscribe<CServerTimeInitializedSignal>(*this,
                                                       [this](const CServerTimeInitializedSignal&)
                                                       {
                                                           RefreshVisibility();
                                                           RefreshMarker();
                                                       });
    // Sent for other menus too, hence the check of the id, which the signal carries as a plain
    // integer.
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this,
                                                              [this](const OrvaneEngine::CMenuCloseStartSignal& signal)
                                                              {
                                                                  if (signal.MenuId == static_cast<std::int32_t>(EMenuId::DailyRewardsMenu))
                                                                  {
                                                                      RefreshMarker();
                                                                      RefreshVisibility();
                                                                  }
                                                              });
    _button->SetAction([this] { OnClick(); });
    // The icon takes its state at once, so it is right even when no signal follows the
    // subscriptions.
    RefreshVisibility();
    if (auto* hud = Object().GetComponentInParent<CMainMenuHud>())
    {
        // The badge asks this callback for its count, 1 while a reward is unclaimed and 0
        // otherwise, which is why RefreshMarker passes no value.
        _marker = &hud->CreateMarker([this] { return _dailyRewards->HasUnclaimedReward() ? 1 : 0; }, EMenuMarkerType::Important,
                                     *_markerPoint, EMenuMarkerInfoType::Auto);
    }
    else
    {
        Platform::LogWarning("DailyRewardsTrayIcon: no main menu HUD above the icon, so it shows no badge");
    }
    RefreshMarker();
}

void CDailyRewardsTrayIcon::RefreshVisibility()
{
    const bool shown = _dailyRewards->IsActive();
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_visual, shown);
    // Takes the opposite flag: a running feature gives an enabled group and a place in the layout,
    // a stopped one a disabled group that the layout skips.
    _layoutElement->SetIgnoreLayout(!shown);
}

void CDailyRewardsTrayIcon::RefreshMarker()
{
    // Empty when no main menu HUD was found above the icon.
    if (_marker)
    {
        _marker->Refresh();
    }
}

void CDailyRewardsTrayIcon::OnClick()
{
    // The icon shows by IsActive but opens by IsAvailable, so a visible icon can be tapped while
    // the rewards cannot be opened; the tooltip answers that tap.
    if (_dailyRewards->IsAvailable())
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::DailyRewardsMenu));
    }
    else
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection"));
    }
}

REGISTER_COMPONENT(CDailyRewardsTrayIcon);

} // namespace Morvik
