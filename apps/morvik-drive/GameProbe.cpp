#include "GameProbe.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "engine/events/RootEventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IInputLock.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "engine/services/HapticsService.h"
#include "data/values/ETutorialType.h"
#include "data/values/EValueEntity.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/ads/AdSignals.h"
#include "services/haptics/PlatformHaptics.h"
#include "game/bullettime/BulletTimeCamera.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeScaleHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/ProgressTutorial.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/bubbleoffer/BubbleOfferTryIcon.h"
#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/campaign/CampaignPreviewChapter.h"
#include "game/ui/contracts/ContractsMenu.h"
#include "game/ui/mainmenu/MainMenuHudPerksVFXController.h"
#include "game/ui/settings/SettingsWidgets.h"
#include "game/world/player/PlayerHealth.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

int ConsumableCount(Morvik::CUser& user, ServerData::EValueEntity id)
{
    try
    {
        if (auto consumable = user.OwnedValueEntities().GetConsumable(id))
        {
            return consumable->Count();
        }
    }
    catch (const std::exception&)
    {
    }
    return 0;
}

} // namespace

std::vector<Platform::CObject*> CGameProbe::SceneRoots()
{
    std::vector<Platform::CObject*> roots;
    if (!OrvaneEngine::CEngineHost::HasCurrent())
    {
        return roots;
    }
    auto scenes = OrvaneEngine::CEngineHost::Current().Scenes().Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
    {
        if (!(*scene)->IsUnloading())
        {
            const auto& sceneRoots = (*scene)->Roots();
            roots.insert(roots.end(), sceneRoots.begin(), sceneRoots.end());
        }
    }
    return roots;
}

std::vector<Platform::CContainer*> CGameProbe::Containers()
{
    std::vector<Platform::CContainer*> containers;
    if (!OrvaneEngine::CEngineHost::HasCurrent())
    {
        return containers;
    }
    auto& host = OrvaneEngine::CEngineHost::Current();
    auto scenes = host.Scenes().Scenes();
    // The newest scene's container shadows the older ones', as a child shadows its parent.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
    {
        if ((*scene)->IsUnloading())
        {
            continue;
        }
        for (Platform::CObject* root : (*scene)->Roots())
        {
            auto* context = root->GetComponent<OrvaneEngine::CSceneContext>();
            if (context && context->HasContainer())
            {
                containers.push_back(&context->Container());
            }
        }
    }
    auto& project = OrvaneEngine::CProjectContext::Ensure(host);
    if (project.HasContainer())
    {
        containers.push_back(&project.Container());
    }
    return containers;
}

void CGameProbe::Listen()
{
    if (_listening)
    {
        return;
    }
    auto* bus = Find<OrvaneEngine::CRootEventBus>();
    if (!bus)
    {
        return;
    }
    _listening = true;
    // Every scene's bus sends through the root, so the root hears each gun's count.
    bus->Subscribe<Morvik::CUpdateAmmoSignal>(*this, [this](const Morvik::CUpdateAmmoSignal& signal) { _ammo = signal.CurrentAmmo; });
    // A mission loaded again, or the next one, is not over yet, though its start comes frames after the mode reads
    // Gameplay: an autoplay there must play it rather than answer the last mission's end.
    bus->Subscribe<Morvik::CGameModeLoadedSignal>(*this,
                                                  [this](const Morvik::CGameModeLoadedSignal&)
                                                  {
                                                      _ammo.reset();
                                                      _missionOver = false;
                                                  });
    bus->Subscribe<Morvik::CMissionStartSignal>(*this,
                                                [this](const Morvik::CMissionStartSignal&)
                                                {
                                                    ++_missionsStarted;
                                                    _missionOver = false;
                                                });
    // Each menu says so on the bus as it begins to open, whichever scene's manager opened it.
    bus->Subscribe<OrvaneEngine::CMenuOpenStartSignal>(*this,
                                                       [this](const OrvaneEngine::CMenuOpenStartSignal& signal)
                                                       {
                                                           std::string name =
                                                               Platform::EnumName(static_cast<Morvik::EMenuId>(signal.MenuId));
                                                           if (std::ranges::find(_menusSeen, name) == _menusSeen.end())
                                                           {
                                                               _menusSeen.push_back(std::move(name));
                                                           }
                                                       });
    bus->Subscribe<Tessaro::CAdFailedSignal>(*this, [this](const Tessaro::CAdFailedSignal&) { ++_adsRefused; });
    bus->Subscribe<Tessaro::CAdNotReadySignal>(*this, [this](const Tessaro::CAdNotReadySignal&) { ++_adsRefused; });
    bus->Subscribe<Tessaro::CAdOfflineBlockedSignal>(*this, [this](const Tessaro::CAdOfflineBlockedSignal&) { ++_adsRefused; });
    bus->Subscribe<Morvik::CMissionEndSignal>(*this,
                                              [this](const Morvik::CMissionEndSignal& signal)
                                              {
                                                  ++_missionsEnded;
                                                  _missionOver = true;
                                                  _lastResult =
                                                      signal.ResultType == Morvik::EMissionResultType::Success ? "Success" : "Failed";
                                              });
}

bool CGameProbe::StartupSettled()
{
    auto* queue = FindInScenes<Morvik::CLazyStartupQueue>();
    if (!queue || queue->IsSettled())
    {
        return true;
    }
    // A pop-up held back by a running tutorial waits for the tutorial, and the tutorial waits for the player: it opens
    // after the tutorial's mission.
    auto* tutorials = Find<Morvik::ITutorialManager>();
    return tutorials && tutorials->IsRunning();
}

bool CGameProbe::TakesInput()
{
    auto* events = Find<OrvaneEngine::CEventSystem>();
    return events && !events->IsInputLocked();
}

std::string CGameProbe::InputLockNames()
{
    auto* events = Find<OrvaneEngine::CEventSystem>();
    const auto locks = events ? events->GetHighestLayerLocks() : std::vector<OrvaneEngine::IInputLock*>{};
    return Platform::Join(locks | std::views::transform([](const auto* lock) { return lock->Name(); }), ", ");
}

std::string CGameProbe::Mode()
{
    auto* manager = Find<Morvik::IGameModeManager>();
    if (!manager)
    {
        return "Boot";
    }
    switch (manager->CurrentGameModeData()->Id())
    {
    case Morvik::EGameMode::MainMenu:
        return "MainMenu";
    case Morvik::EGameMode::GamePlay:
        return "Gameplay";
    default:
        return "Boot";
    }
}

bool CGameProbe::InMission()
{
    auto* manager = Find<Morvik::IGameModeManager>();
    return manager && manager->CurrentGameModeData()->Id() == Morvik::EGameMode::GamePlay;
}

std::pair<int, int> CGameProbe::TargetCount()
{
    auto* collection = Find<Morvik::CMissionTargetCollection>();
    return collection ? collection->GetTargetCount() : std::pair<int, int>(0, 0);
}

bool CGameProbe::KillCameraFlying()
{
    auto* bulletTime = Find<Morvik::CBulletTimeController>();
    return bulletTime && bulletTime->IsCameraActive();
}

std::string CGameProbe::KillCameraState()
{
    auto* bulletTime = Find<Morvik::CBulletTimeController>();
    if (!bulletTime)
    {
        return "none";
    }
    return Platform::Format("active {0} sequence {1} scale {2} type {3} timescale {4}", bulletTime->IsBulletTimeActive(),
                            bulletTime->IsSequenceRunning(), bulletTime->ScaleHandler().BulletTimeScale(),
                            Platform::EnumName(bulletTime->CurrentType()), Platform::CScheduler::Current().TimeScale());
}

Platform::CJson CGameProbe::KillCameraView()
{
    Platform::CJson view = Platform::CJson::MakeObject();
    auto* bulletTime = Find<Morvik::CBulletTimeController>();
    if (!bulletTime)
    {
        return view;
    }
    const Platform::vec3 lens = bulletTime->Cameras().RenderCamera().Transform().Position();
    const Morvik::CVirtualCamera& hit = bulletTime->Cameras().HitCamera();
    float clearance = std::numeric_limits<float>::infinity();
    for (const auto& collider : hit.FramedBody())
    {
        if (collider)
        {
            clearance = std::min(clearance, glm::length(collider->ClosestPoint(lens) - lens));
        }
    }
    view.Set("clearance", hit.FramedBody().empty() ? Platform::CJson() : Platform::CJson(clearance));
    const Platform::vec3 toLens = lens - hit.FramedCentre();
    view.Set("distance", glm::length(toLens));
    view.Set("pitch", glm::degrees(std::asin(std::clamp(toLens.y / std::max(glm::length(toLens), 1e-5f), -1.0f, 1.0f))));
    return view;
}

void CGameProbe::FillState(CJson& state)
{
    Listen();
    state.Set("mode", Mode());

    CJson menus = CJson::MakeArray();
    if (auto* menuManager = Find<OrvaneEngine::IMenuManager>())
    {
        for (const auto& menu : menuManager->ActiveMenus())
        {
            if (menu)
            {
                menus.PushBack(Platform::EnumName(static_cast<Morvik::EMenuId>(menu->Id())));
            }
        }
    }
    state.Set("menus", menus);
    CJson seen = CJson::MakeArray();
    for (const std::string& name : _menusSeen)
    {
        seen.PushBack(name);
    }
    state.Set("menusSeen", seen);

    auto* connection = Find<Morvik::CConnectionStatusProvider>();
    state.Set("connection", Platform::EnumName(connection ? connection->Status() : Morvik::EConnectionStatus::None));

    auto* userProvider = Find<Morvik::CUserProvider>();
    Morvik::CUser* user = userProvider ? userProvider->UserRaw() : nullptr;
    state.Set("soft", user ? ConsumableCount(*user, ServerData::EValueEntity::SoftCurrency) : 0);
    state.Set("hard", user ? ConsumableCount(*user, ServerData::EValueEntity::HardCurrency) : 0);
    state.Set("energy", user ? ConsumableCount(*user, ServerData::EValueEntity::Energy) : 0);
    state.Set("skipIts", user ? ConsumableCount(*user, ServerData::EValueEntity::SkipIts) : 0);
    CJson perks = CJson::MakeArray();
    if (user)
    {
        // The running perks by name, on the clock the perks themselves are tested against.
        for (const Morvik::CPerk& perk : user->Perks().GetActivePerks())
        {
            perks.PushBack(std::string(Platform::EnumName(perk.PerkId())));
        }
        for (const Morvik::CPerk& perk : user->ShopPerks().GetActivePerks())
        {
            perks.PushBack(std::string(Platform::EnumName(perk.PerkId())));
        }
    }
    state.Set("perks", perks);
    // The purchases the server accepted: only its copy of a record marks it valid.
    CJson purchases = CJson::MakeArray();
    auto* inAppPrices = Find<ServerData::CBaseInAppPrices>();
    if (user && inAppPrices)
    {
        for (const auto& purchase : user->Purchases().Purchases())
        {
            if (purchase->Validated() && purchase->IsValid())
            {
                purchases.PushBack(inAppPrices->GetStoreId(purchase->InAppPrice()));
            }
        }
    }
    state.Set("purchases", purchases);
    if (user)
    {
        const Morvik::CUserGameSettings& settings = user->Settings();
        CJson values = CJson::MakeObject();
        values.Set("music", settings.IsMusicOn());
        values.Set("sound", settings.IsSoundOn());
        values.Set("vibration", settings.CanVibrate());
        values.Set("notifications", settings.IsNotificationOn());
        values.Set("fpsCounter", settings.CanShowFps());
        values.Set("aim", Morvik::CSettingsAimSlider::PercentOf(settings.AimSensitivity()));
        values.Set("frameRate", Platform::EnumName(settings.FrameRate()));
        values.Set("graphics", Platform::EnumName(settings.GraphicQuality()));
        values.Set("language", Platform::EnumName(settings.Language()));
        state.Set("settings", values);
        // The phone's buzzes so far: the settings' switch gives one, and each shot one while vibration is allowed.
        if (auto* haptics = dynamic_cast<Tessaro::CPlatformHaptics*>(Find<OrvaneEngine::IHapticsService>()))
        {
            state.Set("vibrations", haptics->Pulses());
        }
        // The rifle the player takes into the next mission, by its id.
        const auto& equipped = user->Weapons().EquippedWeapon();
        state.Set("weapon", Platform::EnumName(equipped ? equipped->Id() : ServerData::EWeaponId::None));
        // Every rifle the player owns, by its id, with the highest tier held.
        CJson weapons = CJson::MakeObject();
        for (const auto& weapon : user->Weapons().Owned())
        {
            const std::string id(Platform::EnumName(weapon->Id()));
            const CJson* known = weapons.Find(id);
            const int held = known ? known->AsInt32() : 0;
            weapons.Set(id, std::max(held, weapon->Tier()));
        }
        state.Set("weapons", weapons);
        // The offered rifles whose try the player has been asked about in this chapter, in order.
        CJson tryGunsShown = CJson::MakeArray();
        for (const auto id : user->Weapons().ShownTryGunOffersForChapter())
        {
            tryGunsShown.PushBack(Platform::EnumName(id));
        }
        state.Set("tryGunsShown", tryGunsShown);
        // What the server keeps of the league, the play styles and the live events.
        if (const auto& own = user->Leagues().OwnPlayer())
        {
            CJson league = CJson::MakeObject();
            league.Set("rank", Platform::EnumName(own->LeagueId()));
            league.Set("kills", own->CountKills());
            league.Set("headshots", own->CountHeadshots());
            // The stars the league ranks by and the player's place among them, as the league tab shows them.
            league.Set("stars", own->CountStars());
            league.Set("position", user->Leagues().GetCurrentPlayerPosition());
            state.Set("league", league);
        }
        int styles = 0;
        for (const auto& [style, counter] : user->PlayStyles().LifetimeCounters())
        {
            styles += counter;
        }
        state.Set("playStyles", styles);
        CJson events = CJson::MakeArray();
        for (const auto& data : user->LiveEvents().EventsData())
        {
            events.PushBack(data->EventInstanceId());
        }
        state.Set("liveEvents", events);
        // The active live event's instance, the event points held for it and its track's claims, or null while none is active.
        if (const auto& active = user->LiveEvents().ActiveEvent())
        {
            CJson liveEvent = CJson::MakeObject();
            liveEvent.Set("id", active->InstanceId());
            liveEvent.Set("points", user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::EventPoint)->Count());
            // The track's milestones already claimed, and those the points reach that wait to be claimed.
            int claimedRewards = 0;
            if (const auto data = user->LiveEvents().TryGetEventDataByInstanceId(active->InstanceId()))
            {
                for (const bool claimed : data->ProgressRewardClaimStates())
                {
                    claimedRewards += claimed ? 1 : 0;
                }
            }
            liveEvent.Set("claimed", claimedRewards);
            liveEvent.Set("claimable", user->LiveEvents().GetCountProgressRewardsToClaim(active.get()));
            state.Set("liveEvent", liveEvent);
        }
        else
        {
            state.Set("liveEvent", CJson());
        }
    }
    int won = 0;
    if (user)
    {
        try
        {
            won = user->PlayModes().GetCampaign().GetCumulativeCompletedMissions();
            // The first mission is the tutorial's, which the campaign does not count.
            if (user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission))
            {
                ++won;
            }
        }
        catch (const std::exception&)
        {
        }
    }
    state.Set("missionsWon", won);
    // The chest room's keys, which a downed key drone adds to.
    if (user)
    {
        state.Set("keys", user->ChestRoom().CollectedKeysCount());
        // The last day of the daily-rewards calendar claimed, 0 before the first.
        state.Set("dailyDay", static_cast<int>(user->DailyRewards().LastClaimedDayId()));
        // The contracts of today's, this week's and the live event's lists: how many wait to be claimed, how many were
        // claimed and how many paid their second reward; a new daily list starts its claims again.
        CJson contracts = CJson::MakeObject();
        int claimable = 0;
        int claimed = 0;
        int bonusClaimed = 0;
        for (const auto& contract : user->Contracts().GetGeneratedContracts())
        {
            claimable += contract->CanBeClaimed() ? 1 : 0;
            claimed += contract->IsClaimed() ? 1 : 0;
            bonusClaimed += contract->IsBonusClaimed() ? 1 : 0;
        }
        contracts.Set("claimable", claimable);
        contracts.Set("claimed", claimed);
        contracts.Set("bonusClaimed", bonusClaimed);
        // The tab the open contracts menu shows, by its contract type; empty while the menu is shut.
        auto* menuManager = Find<OrvaneEngine::IMenuManager>();
        // Looked for only while it is open: the search goes through every object of every scene, and `until` reads the
        // state every frame.
        const bool contractsOpen = menuManager && menuManager->IsMenuActive(static_cast<std::int32_t>(Morvik::EMenuId::ContractsMenu));
        auto* contractsMenu = contractsOpen ? FindInScenes<Morvik::CContractsMenu>() : nullptr;
        contracts.Set("tab", contractsOpen && contractsMenu ? Platform::EnumName(contractsMenu->ContractType()) : std::string());
        state.Set("contracts", contracts);
        // The headshot event runs on the device alone, beside the server's live events, and opens its pop-up by its
        // own schedule; a device that lost its save starts it again.
        const auto& headshotEvent = user->FakeEvents().HeadshotMania();
        state.Set("headshotEvent", Platform::EnumName(headshotEvent.GetEventState()));
        // The player's row on the event's leaderboard: the headshots counted and the rank, 0 for both before the row.
        const auto& row = headshotEvent.Leaderboard().PlayerPosition();
        state.Set("headshotEventHeadshots", row ? row->HeadshotCount() : 0);
        state.Set("headshotEventRank", row ? row->Position() : 0);
    }
    // Where the campaign stands: the newest chapter open and the new-game-plus cycle, 0 on the first run.
    if (user)
    {
        const auto chapter = user->PlayModes().GetCampaign().GetLastUnlockedChapter();
        state.Set("chapter", chapter ? static_cast<int>(chapter->Id()) : 0);
    }
    // What the campaign map draws while it is up: whose missions its path shows, and the locked chapter above them.
    if (auto* path = FindInScenes<Morvik::CCampaignPathContent>())
    {
        CJson map = CJson::MakeObject();
        const auto drawn = path->PathChapter();
        map.Set("path", drawn ? static_cast<int>(drawn->Id()) : 0);
        const auto& previews = path->ActivePreviewChapters();
        map.Set("preview", previews.empty() ? 0 : static_cast<int>(previews.front()->ChapterId()));
        // The running perks' glow under the play button: the level it shows, 0 while it is out or perks are locked.
        if (auto* effect = FindInScenes<Morvik::CMainMenuHudPerksVFXController>())
        {
            map.Set("perksEffect", effect->IsShowing() ? effect->DisplayedPerkLevel() : 0);
        }
        // The supply drop's bubble: whether it is out on the map now.
        if (auto* bubble = FindInScenes<Morvik::CBubbleOfferTryIcon>())
        {
            map.Set("bubbleOffer", bubble->IsOut());
        }
        state.Set("map", map);
    }
    if (auto* newGamePlus = Find<Morvik::CNewGamePlusProvider>())
    {
        state.Set("cycle", newGamePlus->Cycle());
    }
    // The player's own league table as the device keeps it: its entries and those that wear the premium badge, the
    // player's own among them. A device that lost its save rebuilds the table, so this stays apart from `league`.
    if (const auto* own = user ? user->Leagues().OwnPlayer().get() : nullptr)
    {
        const auto* table = user->Leagues().TryGetLeaguePlayers(own->LeagueId());
        CJson leagueTable = CJson::MakeObject();
        leagueTable.Set("players", table ? static_cast<int>(table->size()) : 0);
        leagueTable.Set("premium", table ? static_cast<int>(std::count_if(table->begin(), table->end(),
                                                                          [](const auto& entry) { return entry->IsPremium(); }))
                                         : 0);
        state.Set("leagueTable", leagueTable);
    }

    auto* manager = Find<Morvik::IGameModeManager>();
    auto play = manager ? std::dynamic_pointer_cast<Morvik::CGamePlayMode>(manager->CurrentGameModeData()) : nullptr;
    if (!play)
    {
        return;
    }
    CJson mission = CJson::MakeObject();
    mission.Set("id", Platform::EnumName(play->MissionId().Id()));
    mission.Set("variant", Platform::EnumName(play->MissionId().VariantId()));
    mission.Set("ammo", _ammo ? CJson(*_ammo) : CJson());
    auto* health = Find<Morvik::CPlayerHealth>();
    mission.Set("health", health ? CJson(health->Health()) : CJson());
    CJson targets = CJson::MakeArray();
    for (const auto& target : Targets())
    {
        CJson item = CJson::MakeObject();
        item.Set("x", std::round(target.X));
        item.Set("y", std::round(target.Y));
        targets.PushBack(item);
    }
    mission.Set("targets", targets);
    mission.Set("vehicles", Vehicles());
    mission.Set("hostages", Hostages());
    mission.Set("killCamera", KillCameraFlying());
    // The rifle in hand: a tried one is lent at the chapter's tier, as a preview, and the player's own stays equipped.
    CJson weapon = CJson::MakeObject();
    weapon.Set("id", Platform::EnumName(play->WeaponId()));
    weapon.Set("tier", play->WeaponTier());
    weapon.Set("preview", play->IsWeaponPreview());
    mission.Set("weapon", weapon);
    state.Set("mission", mission);
}

} // namespace MorvikDrive
