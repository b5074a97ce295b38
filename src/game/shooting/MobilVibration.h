/*
 * Declares a scene component that links the shot signal to the haptics service. Inject stores the
 * three services, Initialize subscribes on the bus, and each signal then reaches OnShoot, which
 * consults the settings before it vibrates.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/HapticsService.h"
#include "game/player/settings/UserGameSettings.h"

namespace OrvaneEngine
{
class IEventBus;
class IHapticsService;
} // namespace OrvaneEngine

namespace Morvik
{

struct CShootSignal;

/// Buzzes the phone once per shot, when the player allows vibration.
class CMobilVibration final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Has to be called before Initialize, which uses the stored bus at once.
    void Inject(OrvaneEngine::IEventBus& eventBus, CUserGameSettings& gameSettings, OrvaneEngine::IHapticsService& haptics);
    void Initialize() override;

private:
    void OnShoot(const CShootSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUserGameSettings> _gameSettings;
    Platform::CServiceRef<OrvaneEngine::IHapticsService> _haptics;
};

} // namespace Morvik
