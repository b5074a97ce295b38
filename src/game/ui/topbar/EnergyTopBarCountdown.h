/*
 * Declares the component that swaps the energy amount for a countdown or a no-connection icon.
 * Inject must come before Initialize, which subscribes to the bus and applies the current amount.
 * From then on signals and one waiting task drive the private methods, and the icon flag and its
 * tween change together in ShowNoWifiIcon.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <cstdint>
#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CEnergyGenerator;
class CEnergyManager;
class CUser;
class IServerTime;
struct CEnergyGenerationTimeChangedSignal;
struct CEntityChangedSignal;

/// The energy field's countdown: with no energy left the amount gives way to the time until the next free point,
/// and a blinking no-connection icon while the server's clock is not known.
class CEnergyTopBarCountdown final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CEnergyGenerator& energyGenerator, CEnergyManager& energyManager, OrvaneEngine::ICtsProvider& ctsProvider,
                IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    /// "59" below a minute, else minutes and two-digit seconds ("3:05").
    static std::string LeftTimeText(float secondsLeft);
    bool IsNoWifiIconShown() const { return _noWifiIconShown; }

private:
    // A count below 1 means empty. The time and value texts are switched as opposites, so one of
    // them is active after the call.
    void ApplyEnergy(int count);
    void OnEntityChanged(const CEntityChangedSignal& signal);
    void OnGenerationTimeChanged(const CEnergyGenerationTimeChangedSignal& signal);
    // Polls until the generator's last time is no longer negative, then calls SetTargetTime.
    Platform::CTask<> WaitForTargetTime();
    void SetTargetTime();
    // Empty while the server's clock is not initialized, since the seconds left would mean nothing
    // then.
    std::string TimeText() const;
    void ShowNoWifiIcon(bool shown);

    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<OrvaneEngine::CUiComponentText> _timeText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _valueText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _noWifiIcon;

    // Writes the icon's colour while the icon is shown; killed before the icon is hidden.
    Platform::CTween _noWifiAnimation;
    Platform::CServiceRef<CEnergyGenerator> _energyGenerator;
    Platform::CServiceRef<CEnergyManager> _energyManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    // The last state asked for, compared on each call so that only a real change touches the icon
    // and its tween.
    bool _noWifiIconShown = false;

    AUTHORED_FIELDS(CEnergyTopBarCountdown, _countdown, _timeText, _valueText, _noWifiIcon)
};

} // namespace Morvik
