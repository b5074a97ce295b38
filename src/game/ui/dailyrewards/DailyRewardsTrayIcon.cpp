#include "game/ui/dailyrewards/DailyRewardsTrayIcon.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/rewards/UserDailyRewards.h"

namespace Morvik
{

void CDailyRewardsTrayIcon::Inject(CUserDailyRewards& dailyRewards, OrvaneEngine::IEventBus& eventBus)
{
    _dailyRewards = &dailyRewards;
    _eventBus = &eventBus;
}

void CDailyRewardsTrayIcon::Initialize()
{
    // Missions won, the server's day, a claim and the connection each change what the icon shows; a claim is made
    // in a menu, and the connection is checked again whenever one closes.
    _eventBus->Subscribe<CGameModeLoadedSignal>(*this, [this](const CGameModeLoadedSignal&) { Refresh(); });
    _eventBus->Subscribe<CServerTimeInitializedSignal>(*this, [this](const CServerTimeInitializedSignal&) { Refresh(); });
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this, [this](const OrvaneEngine::CMenuCloseStartSignal&) { Refresh(); });
    _button->SetAction([this] { OnClick(); });
    Refresh();
}

void CDailyRewardsTrayIcon::Refresh()
{
    const bool shown = _dailyRewards->IsActive();
    _visual->SetAlpha(shown ? 1.0f : 0.0f);
    _visual->SetInteractable(shown);
    _visual->SetBlocksRaycasts(shown);
    _marker->SetActive(shown && _dailyRewards->HasUnclaimedReward());
}

void CDailyRewardsTrayIcon::OnClick()
{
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
