#pragma once

#include "platform/content/Fields.h"
#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "data/missions/MissionScriptIds.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGameCameraController;
class CHostageAnimator;
class CHostageBinding;
class IShowAgent;

/// A hostage tied to a post in the mission scene. While only a bystander, a player's bullet on them fails the
/// mission; once the mission's rescue starts, shooting the rope frees them.
class CHostage final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    /// Keeps the HUD marker and places it over the hostage; a hostage without both anchors is a content fault.
    void ShowMarker(IShowAgent* marker, CGameCameraController& cameraController);
    /// The rescue begins: the hostage waits to be freed, the rope can be shot and the marker moves to the hands.
    void StartRescue();
    void OnPlayerHit();
    void OnBindingShot();

    ServerData::EHostageId HostageId() const { return _hostageId; }
    CHostageBinding& Binding() const;
    bool IsRescueAvailable() const { return _canBeFreed; }
    bool IsFreed() const { return _isFreed; }
    Platform::SUniqueId HitId() const { return _hitId; }
    IShowAgent* Marker() const { return _marker.Get(); }

private:
    Platform::CRef<CHostageBinding> _binding;
    Platform::COptionalRef<CHostageAnimator> _animator;
    ServerData::EHostageId _hostageId = ServerData::EHostageId::None;
    Platform::COptionalRef<Platform::CObject> _headUiAnchor;
    Platform::COptionalRef<Platform::CObject> _handsUiAnchor;
    Platform::CRef<IShowAgent> _marker;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _canBeFreed = false;
    bool _isFreed = false;
    Platform::SUniqueId _hitId = Platform::SUniqueId::New();

    AUTHORED_FIELDS(CHostage, _binding, _animator, _hostageId, _headUiAnchor, _handsUiAnchor)
};

} // namespace Morvik
