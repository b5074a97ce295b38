#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/di/Container.h"
#include "platform/json/Json.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class CCamera;
class CObject;
} // namespace Platform

namespace Morvik
{
class CKeyDrone;
class CMissionTargetCollection;
class CScriptedVehicle;
} // namespace Morvik

namespace MorvikDrive
{

/// Where a living enemy stands on the screenshot, in pixels from the top left.
struct STargetOnScreen
{
    float X = 0;
    float Y = 0;
    /// Nothing of the level stands between the player's eye and the target's chest.
    bool Visible = true;
    /// Tells one target from another from frame to frame while it lives; never read as a pointer.
    std::uintptr_t Id = 0;
    /// The point in the world that X and Y show.
    Platform::vec3 World{};
    /// Shot before anything else: an explosive truck driving at the allies, whose blast at the end of its route kills
    /// them and loses the mission.
    bool Urgent = false;
};

/// What an aim goes for.
enum class ETargetKind
{
    /// What autoplay shoots: the enemies, the vehicles worth a shot, a hostage's rope, and a key drone in sight.
    Any,
    /// The pilot of a helicopter, whose fall brings it down; seen through the fuselage, which bullets pass.
    Pilot,
    /// The driver of any crewed vehicle (a truck, a car, a boat or a helicopter), seen through its cab.
    Driver,
    /// A chest-room key drone.
    KeyDrone,
    /// The enemies and the vehicles worth a shot, never a rope or a key drone.
    Enemy,
    /// The rope of a hostage whose rescue has begun.
    Rope,
    /// An explosive barrel that has not gone up yet.
    Barrel,
    /// An enemy's head where it shows, for a shot that counts as a headshot; else where the enemy shows.
    Head,
};

/// Reads the running game for the driver: the services of the project container and of every loaded scene's
/// container, resolved optionally so that it answers at every stage of the boot. It never changes the game.
class CGameProbe final : public Platform::CLifetimeOwner
{
public:
    CGameProbe(int screenWidth, int screenHeight) : _screenWidth(screenWidth), _screenHeight(screenHeight) {}

    /// The game's fields of `state`: mode, menus, connection, currencies, missions won and, in a mission, the mission.
    void FillState(Platform::CJson& state);
    /// The game mode's name: "Boot" until the first mode is active.
    std::string Mode();
    bool InMission();
    /// How many missions have started since the game began.
    int MissionsStarted() const { return _missionsStarted; }
    /// How many missions have ended, and how the last one ended ("Success" or "Failed").
    int MissionsEnded() const { return _missionsEnded; }
    const std::string& LastResult() const { return _lastResult; }
    /// Whether the mission being shown has ended: its result screen is up, or on its way.
    bool MissionOver() const { return _missionOver; }
    /// Adverts that failed, were not ready or were blocked offline, since the game started.
    int AdsRefused() const { return _adsRefused; }
    /// Whether the main menu's start-up pop-ups have all been shown: none is queued, waiting or opening. True before
    /// the main menu's scene exists.
    bool StartupSettled();
    /// Whether a touch reaches the game now: no input lock is held.
    bool TakesInput();
    /// The names of the input locks that count now, for an answer that says why input is refused.
    std::string InputLockNames();
    /// Subscribes to what the probe follows once the game's bus exists; safe to call every frame.
    void Listen();

    /// (dead, total) of the enemies the mission needs killed; (0, 0) outside a mission.
    std::pair<int, int> TargetCount();
    /// The living targets of that kind on screen, in front of the gameplay camera.
    std::vector<STargetOnScreen> Targets(ETargetKind kind = ETargetKind::Any);
    /// Where a point of the world shows through the gameplay camera now, in pixels from the top left; none behind it.
    std::optional<Platform::vec2> OnScreen(Platform::vec3 world);
    /// How far a point of the world lies from the middle of the gameplay view, in pixels right and down: where the
    /// screen shows it, and off the screen (or behind the camera) in proportion to the turn that brings it in, where
    /// the projection would show it ever further or not at all. None outside a mission.
    std::optional<Platform::vec2> OffsetFromMiddle(Platform::vec3 world);
    /// How far the living enemy nearest the middle of the view lies from it, in degrees to the right and up, whether
    /// it is on screen, far off it or behind the camera; none without one.
    std::optional<Platform::vec2> NearestEnemyBearing();
    /// Whether the rifle's line of fire, as the scope points now, meets that target before anything else a bullet
    /// strikes: what a player sees under the cross-hair before letting go. A target it cannot tell (a hostage's rope)
    /// counts as met.
    bool LineOfFireMeets(std::uintptr_t id);
    /// Whether the rifle's scope is up: not while it reloads, nor before a press raises it.
    bool ScopeRaised();
    /// Whether lifting the finger now would fire: the rifle's own check before a shot finds something worth it under
    /// the cross-hair, which the scope's tint shows the player.
    bool ReleaseWouldFire();
    /// Whether the kill camera is following a bullet now.
    bool KillCameraFlying();
    std::string KillCameraState();
    /// Where the kill camera's lens stands against the body it watches: `clearance` is the distance to its nearest
    /// collider (0 inside it), `distance` the distance to the point it follows.
    Platform::CJson KillCameraView();
    /// The ropes of hostages that wait to be freed, where they are on the screen.
    void AddHostageRopes(const Platform::CCamera& view, std::vector<STargetOnScreen>& targets);
    void AddBarrels(const Platform::CCamera& view, std::vector<STargetOnScreen>& targets);
    /// The parts of each living tank that bullets can hurt, those of each explosive truck while allies stand for it to
    /// reach, and, while no enemy shows himself, those of the other vehicles that are in clear view.
    void AddWeakSpots(const Morvik::CMissionTargetCollection& collection, const Platform::CCamera& view,
                      std::vector<STargetOnScreen>& targets);
    /// Every living vehicle of the mission that a bullet can blow up or wear down.
    std::vector<Morvik::CScriptedVehicle*> ShootableVehicles(const Morvik::CMissionTargetCollection& collection);
    /// The living drivers of crewed vehicles (of helicopters only, unless asked for all), at the first of their hit
    /// zones that a bullet from the eye would reach.
    void AddDrivers(const Morvik::CMissionTargetCollection& collection, const Platform::CCamera& view, bool helicoptersOnly,
                    std::vector<STargetOnScreen>& targets);
    /// The chest-room key drones still flying; only those in sight unless all are asked for.
    void AddKeyDrones(const Platform::CCamera& view, bool inSightOnly, std::vector<STargetOnScreen>& targets);
    /// The key drones still flying.
    std::vector<Morvik::CKeyDrone*> FlyingKeyDrones();
    /// Each vehicle of the mission that is still there, as "Kind:State" ("MilitaryHelicopter:Disembarking"), with
    /// ":DriverDown" once its driver is dead; a key drone is "KeyDrone:Flying" or "KeyDrone:Down".
    Platform::CJson Vehicles();
    Platform::CJson Hostages();

    /// The first service of that contract, looked for in the newest scene's container first, then the older ones',
    /// then the project's; null while none of them binds it or it cannot be built yet.
    template <class T>
    T* Find()
    {
        for (Platform::CContainer* container : Containers())
        {
            if (T* found = TryResolveQuietly<T>(*container))
            {
                return found;
            }
        }
        return nullptr;
    }

    /// The root objects of every loaded scene.
    std::vector<Platform::CObject*> SceneRoots();

    /// The first active component of that class in the loaded scenes, newest scene first; null when none is.
    template <class T>
    T* FindInScenes()
    {
        for (Platform::CObject* root : SceneRoots())
        {
            if (T* found = root->GetComponentInChildren<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::optional<Platform::vec2> OnScreen(const Platform::CCamera& view, Platform::vec3 world) const;
    /// Adds the target at that point of the world when it is in front of the camera.
    void AddOnScreen(const Platform::CCamera& view, Platform::vec3 world, bool visible, std::uintptr_t id,
                     std::vector<STargetOnScreen>& targets) const;

    std::vector<Platform::CContainer*> Containers();
    template <class T>
    static T* TryResolveQuietly(Platform::CContainer& container)
    {
        // Early in the boot a service may be bound before what it needs is: it is simply not there yet.
        try
        {
            return container.TryResolve<T>();
        }
        catch (const std::exception&)
        {
            return nullptr;
        }
    }

    int _screenWidth;
    int _screenHeight;
    bool _listening = false;
    std::optional<int> _ammo;
    int _missionsStarted = 0;
    int _missionsEnded = 0;
    int _adsRefused = 0;
    std::string _lastResult;
    bool _missionOver = false;
    /// Every menu that began to open since the driver started, by name, in the order each first opened.
    std::vector<std::string> _menusSeen;
};

} // namespace MorvikDrive
