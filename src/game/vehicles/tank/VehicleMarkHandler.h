#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CGameCameraController;
class CScriptedVehicleModel;
class CTransportDamageHandler;
class IShowAgent;
class IShowAgentProvider;

/// A vehicle model that shows an enemy marker over itself.
class IShowEnemyVehicleModel
{
public:
    virtual ~IShowEnemyVehicleModel() = default;
    /// Where the marker hangs.
    virtual Platform::CRef<Platform::CObject> PopUpTransform() const = 0;
};

/// Keeps a vehicle's enemy marker: alerted from the start, its health bar following the hits, the shooting sign at
/// each shot, gone when the vehicle is destroyed and back with the HUD when the vehicle is cleared.
class CVehicleMarkHandler final : public Platform::CLifetimeOwner
{
public:
    /// Without a provider (a mission without its HUD) the vehicle shows no marker.
    CVehicleMarkHandler(IShowAgentProvider* showAgentProvider, CGameCameraController& gameCameraController)
        : _showAgentProvider(showAgentProvider), _gameCameraController(gameCameraController)
    {
    }

    void Setup(CScriptedVehicleModel& model, CTransportDamageHandler& damageHandler);
    void OnShoot();
    void Clear();

    /// Null without one.
    IShowAgent* Marker() const { return _showAgent.Get(); }

private:
    void OnHit();
    void OnDeath();

    Platform::CServiceRef<IShowAgentProvider> _showAgentProvider;
    CGameCameraController& _gameCameraController;
    Platform::CRef<IShowAgent> _showAgent;
    CTransportDamageHandler* _damageHandler = nullptr;
};

} // namespace Morvik
