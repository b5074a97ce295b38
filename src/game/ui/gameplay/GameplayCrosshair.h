#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGunAnimateChanged;
struct CLoadingScreenHiddenSignal;
struct CMissionEndSignal;

/// The hip-fire crosshair: shown while the mission runs and the rifle rests or reloads, hidden while it aims or
/// fires through the scope.
class CGameplayCrosshair final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;
    void SetActive(bool active);

private:
    void OnGunAnimatorStateChanged(const CGunAnimateChanged& signal);
    void OnMissionLoaded(const CLoadingScreenHiddenSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);

    Platform::CRef<Platform::CObject> _crosshairIcon;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isMissionRunning = false;

    AUTHORED_FIELDS(CGameplayCrosshair, _crosshairIcon)
};

} // namespace Morvik
