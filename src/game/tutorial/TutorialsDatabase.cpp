/*
 * Builds the set of tutorial processes when the database is constructed and answers lookups by
 * type afterwards. Each process is made, injected, initialised and then stored twice: the map owns
 * it and serves lookups, while a plain list of pointers keeps the registration order for callers
 * that walk all of them. Both are filled only during construction, so the pointers handed out stay
 * good for as long as the database lives.
 */
#include "game/tutorial/TutorialsDatabase.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/values/ETutorialType.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/shell/startup/IPresentationGate.h"
#include "game/tutorial/processes/BlacklistEventTutorialProcess.h"
#include "game/tutorial/processes/DefendMissionTutorialProcess.h"
#include "game/tutorial/processes/ExplosiveBarrelTutorialProcess.h"
#include "game/tutorial/processes/FirstMissionTutorialProcess.h"
#include "game/tutorial/processes/HeadshotEventTutorialProcess.h"
#include "game/tutorial/processes/HelicopterDriverTutorialProcess.h"
#include "game/tutorial/processes/LiveEventTutorialProcess.h"
#include "game/tutorial/processes/MainMenuPlayButtonTutorialProcess.h"
#include "game/tutorial/processes/OneFingerRecommendedTutorialProcess.h"
#include "game/tutorial/processes/PendingTutorialProcesses.h"
#include "game/tutorial/processes/TankExplosiveTutorialProcess.h"
#include "game/tutorial/processes/WeaponUpgradeTutorialProcess.h"
#include "game/ui/hud/GameModeHudManager.h"

namespace Morvik
{

using ServerData::ETutorialType;

// The manager's search looks up every value of the enum except None, so a new value needs a line
// here too; without one, each search logs an error.
CTutorialsDatabase::CTutorialsDatabase(Platform::CContainer& diContainer) : _diContainer(diContainer)
{
    // The order of creation and of initialisation, which is also the order in which the processes hear a signal
    // that several of them watch. It does not decide which tutorial starts first: the lowest type does.
    Register<COneFingerRecommendedTutorialProcess>(ETutorialType::OneFingerRecommended);
    Register<CMainMenuPlayButtonTutorialProcess>(ETutorialType::MainMenuPlayMission);
    Register<CFirstMissionTutorialProcess>(ETutorialType::TutorialMission);
    Register<CWeaponUpgradeTutorialProcess>(ETutorialType::WeaponUpgrade);
    Register<CDefendMissionTutorialProcess>(ETutorialType::DefendMission);
    Register<CHeadshotEventTutorialProcess>(ETutorialType::HeadshotEvent);
    Register<CLiveEventTutorialProcess>(ETutorialType::LiveEventTutorial);
    Register<CContractsTutorialProcess>(ETutorialType::Contracts);
    Register<CLeagueTutorialProcess>(ETutorialType::League);
    Register<CDuelTutorialProcess>(ETutorialType::Duel);
    Register<CPerksTutorialProcess>(ETutorialType::Perks);
    Register<CExplosiveBarrelTutorialProcess>(ETutorialType::ExplosiveBarrel);
    Register<CHelicopterDriverTutorialProcess>(ETutorialType::HelicopterDriver);
    Register<CTankExplosiveTutorialProcess>(ETutorialType::TankExplosive);
    Register<CBlacklistEventTutorialProcess>(ETutorialType::BlacklistEvent);
    Register<CCrossPromoUnlockTutorialProcess>(ETutorialType::CrossPromoUnlock);
    Register<CSideJobTutorialProcess>(ETutorialType::SideJob);
    Register<CDioramaTutorialProcess>(ETutorialType::Diorama);
}

CTutorialsDatabase::~CTutorialsDatabase() = default;

template <class T>
void CTutorialsDatabase::Register(ETutorialType type)
{
    // Made as the concrete type, so that the container injects T itself and not just the common
    // interface.
    auto process = std::make_shared<T>();
    // Injection also hands a tickable process to the framework for its frames.
    _diContainer.Inject(*process);
    // Has to follow injection, since the process sets itself up with the services it was just
    // given.
    process->Initialize();
    // Taken before the move below, which leaves process empty. The object itself does not move, so
    // this pointer stays good.
    _all.push_back(process.get());
    _sequencesMap.Insert(type, std::move(process));
}

ITutorialProcess* CTutorialsDatabase::TryGetTutorial(ETutorialType type) const
{
    if (const auto* found = _sequencesMap.Find(type))
    {
        return found->get();
    }
    // A missing type is reported but not fatal: the caller gets null and has to check for it, as
    // the manager's search does.
    Platform::LogError("Cannot find sequence with id: {}", Platform::EnumName(type));
    return nullptr;
}

} // namespace Morvik
