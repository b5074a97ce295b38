#include "GameProbe.h"

#include "platform/core/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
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
#include "data/values/ETutorialType.h"
#include "data/values/EValueEntity.h"
#include "services/ads/AdSignals.h"
#include "game/actors/Agent.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/bullettime/BulletTimeCamera.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeScaleHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/gun/GunProvider.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/hits/IImpactable.h"
#include "game/hostages/Hostage.h"
#include "game/hostages/HostageCollection.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/progress/ProgressTutorial.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/settings/SettingsWidgets.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/drones/DronePart.h"
#include "game/vehicles/drones/KeyDrone.h"
#include "game/vehicles/drones/KeyDroneModel.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vehicles/tank/Tank.h"
#include "game/vehicles/transport/TransportCrew.h"
#include "game/vehicles/transport/TransportKinds.h"
#include "game/vehicles/transport/TransportPart.h"
#include "game/world/Layer.h"
#include "game/world/player/PlayerHealth.h"

#include <algorithm>
#include <cmath>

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

/// Whether the object is the target or one of its parts.
bool IsUnder(const Platform::CObject& object, const Platform::CObject& target)
{
    for (const Platform::CObject* at = &object; at; at = at->Parent())
    {
        if (at == &target)
        {
            return true;
        }
    }
    return false;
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
    bus->Subscribe<Morvik::CGameModeLoadedSignal>(*this, [this](const Morvik::CGameModeLoadedSignal&) { _ammo.reset(); });
    bus->Subscribe<Morvik::CMissionStartSignal>(*this,
                                                [this](const Morvik::CMissionStartSignal&)
                                                {
                                                    ++_missionsStarted;
                                                    _missionOver = false;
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
    return !queue || queue->IsSettled();
}

bool CGameProbe::TakesInput()
{
    auto* events = Find<OrvaneEngine::CEventSystem>();
    return events && !events->IsInputLocked();
}

std::string CGameProbe::InputLockNames()
{
    auto* events = Find<OrvaneEngine::CEventSystem>();
    std::string names;
    for (const auto* lock : events ? events->GetHighestLayerLocks() : std::vector<OrvaneEngine::IInputLock*>{})
    {
        names += (names.empty() ? "" : ", ") + lock->Name();
    }
    return names;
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

std::vector<STargetOnScreen> CGameProbe::Targets(ETargetKind kind)
{
    std::vector<STargetOnScreen> targets;
    auto* collection = Find<Morvik::CMissionTargetCollection>();
    auto* camera = Find<Morvik::CGameCameraController>();
    if (!collection || !camera)
    {
        return targets;
    }
    const Platform::CCamera& view = camera->BaseCamera();
    if (kind == ETargetKind::Pilot || kind == ETargetKind::Driver)
    {
        AddDrivers(*collection, view, kind == ETargetKind::Pilot, targets);
        return targets;
    }
    if (kind == ETargetKind::KeyDrone)
    {
        AddKeyDrones(view, false, targets);
        return targets;
    }
    if (kind == ETargetKind::Rope)
    {
        AddHostageRopes(view, targets);
        return targets;
    }
    if (kind == ETargetKind::Barrel)
    {
        AddBarrels(view, targets);
        return targets;
    }
    for (auto* missionTarget : collection->GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        Morvik::ITargetable* target = &missionTarget->Target();
        if (!target->IsEnemy() || !target->IsValid())
        {
            continue;
        }
        const Platform::vec3 eye = view.Transform().Position();
        Platform::vec3 aim = target->Transform().Position() + Platform::vec3(0, 0.95f, 0);
        bool visible = false;
        // A drone is aimed at its hull, a person at a hit zone in view.
        if (auto* withPart = dynamic_cast<Morvik::ITargetHitPart*>(target))
        {
            aim = withPart->HitPart().Transform().Position();
            visible = IsInSight(eye, aim, target->Transform().Object());
        }
        else if (auto zone = ZoneInSight(eye, target->Transform().Object()))
        {
            aim = *zone;
            visible = true;
        }
        AddOnScreen(view, aim, visible, reinterpret_cast<std::uintptr_t>(missionTarget), targets);
    }
    AddWeakSpots(*collection, view, targets);
    if (kind == ETargetKind::Enemy)
    {
        return targets;
    }
    // Once the guards are down, a hostage waiting to be freed is won by a shot at her rope.
    if (targets.empty())
    {
        AddHostageRopes(view, targets);
    }
    // A key drone that shows itself is worth its shots: it drops a key for the chest room, and a player who sees one
    // goes for it.
    AddKeyDrones(view, true, targets);
    return targets;
}

void CGameProbe::AddDrivers(const Morvik::CMissionTargetCollection& collection, const Platform::CCamera& view, bool helicoptersOnly,
                            std::vector<STargetOnScreen>& targets)
{
    auto* vehicles = Find<Morvik::CVehicleCollection>();
    if (!vehicles)
    {
        return;
    }
    const Platform::vec3 eye = view.Transform().Position();
    const auto alive = collection.GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>();
    for (const auto& vehicle : vehicles->Vehicles())
    {
        auto* transport = dynamic_cast<Morvik::CTransport*>(vehicle.get());
        if (helicoptersOnly && !dynamic_cast<Morvik::CHelicopter*>(vehicle.get()))
        {
            transport = nullptr;
        }
        Morvik::CTransportCrew* pilot =
            transport && !transport->IsCleared() && !transport->IsDestroyed() ? transport->CrewHandler().Driver() : nullptr;
        if (!pilot)
        {
            continue;
        }
        // The id is the one the mission keeps for him, as for every other enemy, so the line of fire knows him.
        Morvik::ITargetableMissionTarget* target = &pilot->Agent();
        if (std::ranges::find(alive, target) == alive.end() || !target->Target().IsValid())
        {
            continue;
        }
        const Platform::CObject& body = target->Target().Transform().Object();
        const auto zone = ZoneInSight(eye, body, true);
        const Platform::vec3 aim = zone ? *zone : target->Target().Transform().Position() + Platform::vec3(0, 0.95f, 0);
        AddOnScreen(view, aim, zone.has_value(), reinterpret_cast<std::uintptr_t>(target), targets);
    }
}

std::vector<Morvik::CKeyDrone*> CGameProbe::FlyingKeyDrones()
{
    std::vector<Morvik::CKeyDrone*> drones;
    if (auto* vehicles = Find<Morvik::CVehicleCollection>())
    {
        for (const auto& vehicle : vehicles->Vehicles())
        {
            auto* drone = dynamic_cast<Morvik::CKeyDrone*>(vehicle.get());
            if (drone && !drone->IsCleared() && drone->Model() && !drone->KeyDroneHealth().IsDead())
            {
                drones.push_back(drone);
            }
        }
    }
    return drones;
}

void CGameProbe::AddKeyDrones(const Platform::CCamera& view, bool inSightOnly, std::vector<STargetOnScreen>& targets)
{
    const Platform::vec3 eye = view.Transform().Position();
    for (Morvik::CKeyDrone* drone : FlyingKeyDrones())
    {
        // The drone itself, not the chest below it: both take the bullet, and the drone is the larger.
        const Platform::vec3 aim = drone->Model()->DronePart().Transform().Position();
        const bool visible = IsInSight(eye, aim, drone->Model()->Object());
        if (visible || !inSightOnly)
        {
            AddOnScreen(view, aim, visible, reinterpret_cast<std::uintptr_t>(drone), targets);
        }
    }
}

CJson CGameProbe::Vehicles()
{
    CJson list = CJson::MakeArray();
    auto* vehicles = Find<Morvik::CVehicleCollection>();
    if (!vehicles)
    {
        return list;
    }
    for (const auto& vehicle : vehicles->Vehicles())
    {
        const std::string kind = Platform::EnumName(vehicle->VehicleId());
        if (auto* scripted = dynamic_cast<Morvik::CScriptedVehicle*>(vehicle.get()); scripted && !scripted->IsCleared())
        {
            auto* transport = dynamic_cast<Morvik::CTransport*>(scripted);
            Morvik::CTransportCrew* driver = transport ? transport->CrewHandler().Driver() : nullptr;
            const bool driverDown = driver && driver->Agent().Health().IsDead();
            list.PushBack(kind + ":" + Platform::EnumName(scripted->State().State()) + (driverDown ? ":DriverDown" : ""));
        }
        else if (auto* drone = dynamic_cast<Morvik::CKeyDrone*>(vehicle.get()); drone && !drone->IsCleared())
        {
            list.PushBack(kind + (drone->KeyDroneHealth().IsDead() ? ":Down" : ":Flying"));
        }
    }
    return list;
}

CJson CGameProbe::Hostages()
{
    CJson list = CJson::MakeArray();
    auto* hostages = FindInScenes<Morvik::CHostageCollection>();
    if (!hostages)
    {
        return list;
    }
    for (const auto& entry : Platform::EnumEntries<ServerData::EHostageId>())
    {
        for (const Platform::CRef<Morvik::CHostage>& hostage : hostages->GetHostages(entry.Value))
        {
            if (!hostage || !hostage->Object().ActiveInHierarchy())
            {
                continue;
            }
            const char* look = hostage->IsFreed() ? "Freed" : hostage->IsRescueAvailable() ? "Waiting" : "Held";
            list.PushBack(std::string(entry.Name) + ":" + look);
        }
    }
    return list;
}

std::optional<Platform::vec2> CGameProbe::OnScreen(Platform::vec3 world)
{
    auto* camera = Find<Morvik::CGameCameraController>();
    return camera ? OnScreen(camera->BaseCamera(), world) : std::nullopt;
}

std::optional<Platform::vec2> CGameProbe::OnScreen(const Platform::CCamera& view, Platform::vec3 world) const
{
    const Platform::vec3 point = view.WorldToViewportPoint(world);
    if (point.z <= 0)
    {
        return std::nullopt;
    }
    return Platform::vec2(point.x * static_cast<float>(_screenWidth), (1.0f - point.y) * static_cast<float>(_screenHeight));
}

void CGameProbe::AddOnScreen(const Platform::CCamera& view, Platform::vec3 world, bool visible, std::uintptr_t id,
                             std::vector<STargetOnScreen>& targets) const
{
    if (auto at = OnScreen(view, world))
    {
        targets.push_back({at->x, at->y, visible, id, world});
    }
}

std::vector<Morvik::CScriptedVehicle*> CGameProbe::ShootableVehicles(const Morvik::CMissionTargetCollection& collection)
{
    std::vector<Morvik::CScriptedVehicle*> vehicles;
    for (auto* tank : collection.GetMissionTargetsAlive<Morvik::CTank>())
    {
        vehicles.push_back(tank);
    }
    if (auto* spawned = Find<Morvik::CVehicleCollection>())
    {
        for (const auto& vehicle : spawned->Vehicles())
        {
            if (auto* transport = dynamic_cast<Morvik::CTransport*>(vehicle.get()))
            {
                vehicles.push_back(transport);
            }
        }
    }
    std::erase_if(vehicles, [](const Morvik::CScriptedVehicle* vehicle) { return vehicle->IsCleared() || vehicle->IsDestroyed(); });
    return vehicles;
}

void CGameProbe::AddWeakSpots(const Morvik::CMissionTargetCollection& collection, const Platform::CCamera& view,
                              std::vector<STargetOnScreen>& targets)
{
    const Platform::vec3 eye = view.Transform().Position();
    // A crew hidden behind a post or a wall, or sitting where the cab takes the shot, is blown up with its vehicle,
    // as a player would once no enemy shows himself.
    const bool enemyInSight = std::ranges::any_of(targets, [](const STargetOnScreen& target) { return target.Visible; });
    // Nor is a vehicle blown up with allies inside its blast.
    std::vector<Platform::vec3> friends;
    for (auto* missionTarget : collection.GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        if (!missionTarget->Target().IsEnemy() && missionTarget->Target().IsValid())
        {
            friends.push_back(missionTarget->Target().Transform().Position());
        }
    }
    for (Morvik::CScriptedVehicle* vehicle : ShootableVehicles(collection))
    {
        const bool tank = dynamic_cast<Morvik::CTank*>(vehicle) != nullptr;
        // A truck that reaches the allies it drives at blows them up with it, and the mission is lost whoever else
        // falls: a player shoots its load first, before its driver or its crew, and wherever it is by then.
        const bool urgent = vehicle->VehicleId() == ServerData::EVehicleId::MilitaryTruck_Explosive && !friends.empty();
        const Platform::vec3 at = vehicle->Model().Transform().Position();
        const float radius = vehicle->Model().RadiusExplosion();
        // Only a vehicle whose blast takes an enemy hidden there is worth the shot, and never one with allies near.
        const bool takesHidden = std::ranges::any_of(targets, [&](const STargetOnScreen& target)
                                                     { return !target.Visible && glm::distance(target.World, at) < radius; });
        const bool alliesNear = std::ranges::any_of(friends, [&](Platform::vec3 ally) { return glm::distance(ally, at) < 2.0f * radius; });
        if (!tank && !urgent && (enemyInSight || !takesHidden || alliesNear))
        {
            continue;
        }
        // Armour only glances a bullet off: a vehicle is shot at the parts that take bullets, which must be in clear
        // view, since the armour in front takes the shot's one hit on the vehicle.
        for (Morvik::CTransportPart* part : vehicle->Model().Parts())
        {
            const auto* collider = part->Object().GetComponent<Platform::CCollider>();
            if (!part->BulletCanHit() || !collider || !part->Object().ActiveInHierarchy())
            {
                continue;
            }
            const Platform::vec3 aim = collider->WorldBounds().Center;
            const bool visible = IsInSight(eye, aim, part->Object());
            if (!tank && !urgent && !visible)
            {
                continue;
            }
            // Each part is told apart from the others: followed by one id for all, the aim would jump to whichever
            // part came first, such as one that the turret hides, and shoot the armour in front of it.
            const auto before = targets.size();
            AddOnScreen(view, aim, visible, reinterpret_cast<std::uintptr_t>(part), targets);
            if (targets.size() > before)
            {
                targets.back().Urgent = urgent;
            }
        }
    }
}

bool CGameProbe::ScopeRaised()
{
    auto* gun = FindInScenes<Morvik::CGunProvider>();
    return gun && gun->IsZoomed();
}

bool CGameProbe::LineOfFireMeets(std::uintptr_t id)
{
    auto* collection = Find<Morvik::CMissionTargetCollection>();
    auto* bus = Find<OrvaneEngine::CRootEventBus>();
    if (!collection || !bus)
    {
        return true;
    }
    const Platform::CObject* target = nullptr;
    for (auto* missionTarget : collection->GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        if (reinterpret_cast<std::uintptr_t>(missionTarget) == id)
        {
            target = &missionTarget->Target().Transform().Object();
        }
    }
    for (Morvik::CKeyDrone* drone : FlyingKeyDrones())
    {
        if (reinterpret_cast<std::uintptr_t>(drone) == id)
        {
            target = &drone->Model()->Object();
        }
    }
    for (Morvik::CScriptedVehicle* vehicle : ShootableVehicles(*collection))
    {
        for (Morvik::CTransportPart* part : vehicle->Model().Parts())
        {
            if (reinterpret_cast<std::uintptr_t>(part) == id)
            {
                target = &part->Object();
            }
        }
    }
    for (Platform::CObject* root : SceneRoots())
    {
        for (Morvik::CExplosionBarrel* barrel : root->GetComponentsInChildren<Morvik::CExplosionBarrel>())
        {
            if (reinterpret_cast<std::uintptr_t>(barrel) == id)
            {
                target = &barrel->Object();
            }
        }
    }
    if (!target)
    {
        return true;
    }
    // The gun's own cast along the scope's line, nearest first: the first thing on it takes the bullet.
    auto response =
        bus->ProcessTask<Morvik::CGetShootRaycastsRequest, Morvik::CGetShootRaycastsResponse>(Morvik::CGetShootRaycastsRequest{});
    if (!response || !response->RaycastHits)
    {
        return false;
    }
    return BulletCountsOn(std::span(response->RaycastHits->begin(), response->RaycastHits->end()), *target);
}

void CGameProbe::AddHostageRopes(const Platform::CCamera& view, std::vector<STargetOnScreen>& targets)
{
    auto* hostages = FindInScenes<Morvik::CHostageCollection>();
    if (!hostages)
    {
        return;
    }
    for (const auto& entry : Platform::EnumEntries<ServerData::EHostageId>())
    {
        for (const Platform::CRef<Morvik::CHostage>& hostage : hostages->GetHostages(entry.Value))
        {
            if (!hostage || !hostage->Object().ActiveInHierarchy() || !hostage->IsRescueAvailable() || hostage->IsFreed())
            {
                continue;
            }
            AddOnScreen(view, hostage->Binding().RopeCenterPosition(), true, reinterpret_cast<std::uintptr_t>(hostage.Get()), targets);
        }
    }
}

void CGameProbe::AddBarrels(const Platform::CCamera& view, std::vector<STargetOnScreen>& targets)
{
    const Platform::vec3 eye = view.Transform().Position();
    for (Platform::CObject* root : SceneRoots())
    {
        for (Morvik::CExplosionBarrel* barrel : root->GetComponentsInChildren<Morvik::CExplosionBarrel>())
        {
            if (barrel->Exploded())
            {
                continue;
            }
            // Its middle, half way up the drum.
            const Platform::vec3 aim = barrel->Transform().Position() + Platform::vec3(0, 0.45f, 0);
            AddOnScreen(view, aim, IsInSight(eye, aim, barrel->Object()), reinterpret_cast<std::uintptr_t>(barrel), targets);
        }
    }
}

std::optional<Platform::vec3> CGameProbe::ZoneInSight(Platform::vec3 eye, const Platform::CObject& target, bool throughBlastOnlyParts)
{
    // The hips first: below a plate carrier, which a shot only knocks off; then the chest, and the head of one crouched
    // behind cover, who shows nothing else above it. A point beside the body, where a ray meets nothing, is never
    // taken for the body: the bullet would fly past.
    std::vector<Morvik::CCharacterBodyPart*> zones = target.GetComponentsInChildren<Morvik::CCharacterBodyPart>(false);
    if (zones.empty())
    {
        const Platform::vec3 hips = target.Transform().Position() + Platform::vec3(0, 0.95f, 0);
        return IsInSight(eye, hips, target) ? std::optional(hips) : std::nullopt;
    }
    for (ServerData::EBodyPart wanted : {ServerData::EBodyPart::LowerBody, ServerData::EBodyPart::UpperBody, ServerData::EBodyPart::Head})
    {
        for (Morvik::CCharacterBodyPart* zone : zones)
        {
            const auto* collider = zone->Object().GetComponent<Platform::CCollider>();
            if (zone->Part() != wanted || !collider || !collider->IsActiveAndEnabled())
            {
                continue;
            }
            const Platform::vec3 centre = collider->WorldBounds().Center;
            if (throughBlastOnlyParts ? BulletReaches(eye, centre, target) : Meets(eye, centre, target))
            {
                return centre;
            }
        }
    }
    return std::nullopt;
}

template <class TTest>
bool CGameProbe::LooksThrough(Platform::vec3 eye, Platform::vec3 point, const TTest& test)
{
    if (!Platform::CPhysicsWorld::HasCurrent())
    {
        return true;
    }
    const Platform::vec3 toPoint = point - eye;
    const float distance = glm::length(toPoint);
    if (distance < 1e-3f)
    {
        return true;
    }
    return test(toPoint / distance, distance + 1.0f);
}

bool CGameProbe::Meets(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target)
{
    return LooksThrough(eye, point,
                        [&](Platform::vec3 direction, float length)
                        {
                            auto hit = Platform::CPhysicsWorld::Current().Raycast(eye, direction, length, Morvik::CLayerMask::Hittable());
                            return hit && IsUnder(hit->Object(), target);
                        });
}

bool CGameProbe::BulletCountsOn(std::span<const Platform::SRaycastHit> hits, const Platform::CObject& target)
{
    // A vehicle takes one hit a bullet: once a part of it that takes only blasts has been passed, its other parts
    // count nothing, while a body beyond it, such as the pilot behind the fuselage, still takes the bullet.
    std::vector<Platform::SUniqueId> spent;
    for (const Platform::SRaycastHit& hit : hits)
    {
        const auto* part = hit.Object().GetComponent<Morvik::CTransportPart>();
        // A cab or armour that hangs below the part aimed at still takes the hit and shrugs it off.
        if (IsUnder(hit.Object(), target))
        {
            return !part || (part->BulletCanHit() && std::ranges::find(spent, part->HitId()) == spent.end());
        }
        if (!part || part->BulletCanHit())
        {
            return false;
        }
        spent.push_back(part->HitId());
    }
    return false;
}

bool CGameProbe::BulletReaches(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target)
{
    return LooksThrough(eye, point,
                        [&](Platform::vec3 direction, float length)
                        {
                            std::vector<Platform::SRaycastHit> hits;
                            Platform::CPhysicsWorld::Current().RaycastAll(eye, direction, length, hits, Morvik::CLayerMask::Hittable());
                            return BulletCountsOn(hits, target);
                        });
}

bool CGameProbe::IsInSight(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target)
{
    return LooksThrough(eye, point,
                        [&](Platform::vec3 direction, float length)
                        {
                            auto hit = Platform::CPhysicsWorld::Current().Raycast(eye, direction, length, Morvik::CLayerMask::Hittable());
                            return !hit || IsUnder(hit->Object(), target);
                        });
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

    auto* connection = Find<Morvik::CConnectionStatusProvider>();
    state.Set("connection", Platform::EnumName(connection ? connection->Status() : Morvik::EConnectionStatus::None));

    auto* userProvider = Find<Morvik::CUserProvider>();
    Morvik::CUser* user = userProvider ? userProvider->UserRaw() : nullptr;
    state.Set("soft", user ? ConsumableCount(*user, ServerData::EValueEntity::SoftCurrency) : 0);
    state.Set("hard", user ? ConsumableCount(*user, ServerData::EValueEntity::HardCurrency) : 0);
    state.Set("energy", user ? ConsumableCount(*user, ServerData::EValueEntity::Energy) : 0);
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
        // The rifle the player takes into the next mission, by its id.
        const auto& equipped = user->Weapons().EquippedWeapon();
        state.Set("weapon", Platform::EnumName(equipped ? equipped->Id() : ServerData::EWeaponId::None));
        // What the server keeps of the league, the play styles and the live events.
        if (const auto& own = user->Leagues().OwnPlayer())
        {
            CJson league = CJson::MakeObject();
            league.Set("rank", Platform::EnumName(own->LeagueId()));
            league.Set("kills", own->CountKills());
            league.Set("headshots", own->CountHeadshots());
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
        // The headshot event runs on the device alone, beside the server's live events, and opens its pop-up by its
        // own schedule; a device that lost its save starts it again.
        state.Set("headshotEvent", Platform::EnumName(user->FakeEvents().HeadshotMania().GetEventState()));
    }
    // Where the campaign stands: the newest chapter open and the new-game-plus cycle, 0 on the first run.
    if (user)
    {
        const auto chapter = user->PlayModes().GetCampaign().GetLastUnlockedChapter();
        state.Set("chapter", chapter ? static_cast<int>(chapter->Id()) : 0);
    }
    if (auto* newGamePlus = Find<Morvik::CNewGamePlusProvider>())
    {
        state.Set("cycle", newGamePlus->Cycle());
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
    state.Set("mission", mission);
}

} // namespace MorvikDrive
