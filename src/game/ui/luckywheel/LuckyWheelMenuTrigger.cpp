/*
 * Decides whether the lucky wheel comes up before a campaign mission and, if it does, asks for its
 * menu over the event bus. Both TryOpenMenu overloads go through CanShowMenu, which first applies
 * the rules in CanOpen and then checks the screen. The checks only read the player's state; the
 * shown flag and the owned bonuses are not changed here. Inject has to come first, because the
 * checks use the services it stores.
 */
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuManager.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/globals/UserGlobalVariables.h"

#include <cstdint>

namespace Morvik
{

using ServerData::EGlobalVariable;

void CLuckyWheelMenuTrigger::Inject(CNewGamePlusProvider& newGamePlus, ITutorialManager* tutorialManager, IRemoteConfig& remoteConfig,
                                    OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IMenuManager& menuManager, CUser& user)
{
    _newGamePlus = &newGamePlus;
    _tutorialManager = tutorialManager;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _menuManager = &menuManager;
    _user = &user;
}

bool CLuckyWheelMenuTrigger::CanOpen(const ServerData::CCampaignChapterConfig& chapterConfig,
                                     const ServerData::CMissionConfig& missionConfig) const
{
    // Index() counts from 0: in Chapter1 index 5 gives 6 and fails, index 6 gives 7 and passes. In
    // a later chapter the index no longer matters.
    const bool farEnough = chapterConfig.ChapterId() > ShowAfterChapter || missionConfig.Index() + 1 >= ShowAfterMission;
    // New game plus lifts only the progress rule; the conditions below still apply to it.
    if (!farEnough && !_newGamePlus->IsActive())
    {
        return false;
    }
    if (_remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsVariant).IntValue == 0)
    {
        return false;
    }
    // A bonus won on the wheel and not yet spent on a won mission keeps the wheel away.
    if (_user->BonusValues().IsAnyBonusOwned())
    {
        return false;
    }
    const CGlobalVariable* shown = nullptr;
    // A variable that is absent counts as not shown. The lookup stands before the read, so the
    // null pointer is never followed.
    if (_user->GlobalVariables().TryGetValue(EGlobalVariable::LuckyWheelShowed, shown) && shown->BoolValue())
    {
        return false;
    }
    return !_tutorialManager || !_tutorialManager->IsRunning();
}

bool CLuckyWheelMenuTrigger::CanShowMenu(const ServerData::CCampaignChapterConfig& chapterConfig,
                                         const ServerData::CMissionConfig& missionConfig) const
{
    if (!CanOpen(chapterConfig, missionConfig))
    {
        return false;
    }
    // The caller loads the mission only when this answers false, and its energy is already spent: a wheel whose
    // screen cannot be made, or that is already up, must leave the mission to it.
    const auto* manager = dynamic_cast<const OrvaneEngine::CMenuManager*>(_menuManager.Get());
    const auto id = static_cast<std::int32_t>(EMenuId::LuckyWheelMenu);
    // A menu manager of another concrete type makes the cast null and ends the same way as a
    // missing screen.
    if (!manager || !manager->HasMenuReference(id))
    {
        Platform::LogWarning("LuckyWheelMenuTrigger: the wheel's screen is missing, so the mission starts without it");
        return false;
    }
    return !manager->IsMenuActive(id);
}

bool CLuckyWheelMenuTrigger::TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig,
                                         const ServerData::CMissionConfig& missionConfig) const
{
    if (!CanShowMenu(chapterConfig, missionConfig))
    {
        return false;
    }
    // The signal is built from the addresses of the caller's configs. True reports that it was
    // sent, not that a menu is already up.
    _eventBus->Send(COpenLuckyWheelMenuSignal({&chapterConfig, &missionConfig}));
    return true;
}

bool CLuckyWheelMenuTrigger::TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig,
                                         const ServerData::CMissionConfig& missionConfig, ServerData::EWeaponId weaponId, int weaponTier,
                                         bool isWeaponPreview) const
{
    if (!CanShowMenu(chapterConfig, missionConfig))
    {
        return false;
    }
    _eventBus->Send(COpenLuckyWheelMenuSignal({&chapterConfig, &missionConfig}, weaponId, weaponTier, isWeaponPreview));
    return true;
}

} // namespace Morvik
