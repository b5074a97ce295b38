/*
 * Waits for the base scene, gives the debug console its turn, and then starts either the main menu
 * or the tutorial mission. The scene signal drives this once: its handler drops its own
 * subscription and starts the task that ends in LoadInitialGameMode. That method is public too,
 * and it checks the base bundles each time before it looks at the player's progress. Inject must
 * have run by then, since the check goes through both injected references.
 */
#include "game/modes/InitialGameModeLoader.h"

#include "engine/bundles/IBundleManager.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/values/ETutorialType.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/bundles/MissingContentFault.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/boot/ConnectingScreen.h"
#include "game/shell/boot/DebugConsoleHook.h"

namespace Morvik
{

void CInitialGameModeLoader::Initialize()
{
    _sceneLoadedSubscription = _eventBus.Subscribe(this, &CInitialGameModeLoader::OnSceneLoaded);
}

void CInitialGameModeLoader::OnSceneLoaded(const CSceneLoadedSignal& signal)
{
    if (signal.Id != ESceneId::Base || !_sceneLoadedSubscription)
    {
        return;
    }
    // The id is taken out and the optional emptied in one step, so a base scene announced again
    // stops at the check above and no second mode is started.
    _eventBus.Unsubscribe(*std::exchange(_sceneLoadedSubscription, std::nullopt));
    TryShowDebugMenu().Forget();
}

Platform::CTask<> CInitialGameModeLoader::TryShowDebugMenu()
{
    co_await _debugConsoleHook.TryActivate({});
    LoadInitialGameMode();
}

bool CInitialGameModeLoader::ShowFaultWhenBaseContentMissing()
{
    const auto missing = CConnectingScreen::MissingBaseBundles(*_bundleManager);
    if (missing.empty())
    {
        return false;
    }
    // Every menu and mode is built from these bundles, so any of them would show a blank or dead screen.
    _missingContentFault->Show(CMissingContentError(missing).what());
    return true;
}

void CInitialGameModeLoader::LoadInitialGameMode()
{
    if (ShowFaultWhenBaseContentMissing())
    {
        return;
    }
    if (_user.Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission))
    {
        _gameLoader.LoadGameModeAsync(_gameModeFactory.CreateMainMenuGameMode(), true).Forget();
        return;
    }
    const int variant = _chapterVariantProvider.GetVariant();
    const auto& campaign = *_playModesConfig.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    const auto& tutorialMission = campaign.GetTutorialMission(variant);
    const auto* chapter = campaign.GetChapter(ServerData::EChapterId::Chapter1);
    // Without an equipped weapon the task carries None at tier 1.
    auto weaponId = ServerData::EWeaponId::None;
    int weaponTier = 1;
    if (const auto& equipped = _user.Weapons().EquippedWeapon())
    {
        weaponId = equipped->Id();
        weaponTier = equipped->Tier();
    }
    // The menu goes to the game loader directly; the mission goes out as a task, to be picked up
    // by its handler on the bus.
    _eventBus.ProcessTask(CLoadMissionTask(*chapter, tutorialMission, weaponId, weaponTier, false));
}

} // namespace Morvik
