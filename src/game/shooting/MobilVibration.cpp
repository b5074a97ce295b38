/*
 * Subscribes to the shot signal and requests a light haptic pulse for each one the settings allow.
 */
#include "game/shooting/MobilVibration.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/services/HapticsService.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/settings/UserGameSettings.h"

namespace Morvik
{

REGISTER_COMPONENT(CMobilVibration);

void CMobilVibration::Inject(OrvaneEngine::IEventBus& eventBus, CUserGameSettings& gameSettings, OrvaneEngine::IHapticsService& haptics)
{
    _eventBus = &eventBus;
    _gameSettings = &gameSettings;
    _haptics = &haptics;
}

void CMobilVibration::Initialize()
{
    // Inject has to run first, since the bus is used here without a check.
    _eventBus->Subscribe(this, &CMobilVibration::OnShoot);
}

void CMobilVibration::OnShoot(const CShootSignal& /*signal*/)
{
    // Asked at every shot, so a changed setting counts from the next one.
    if (_gameSettings->CanVibrate())
    {
        _haptics->Vibrate(OrvaneEngine::EHapticsType::Light);
    }
}

} // namespace Morvik
