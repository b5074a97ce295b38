/*
 * Switches the energy field between its amount and a countdown. Energy changes reach ApplyEnergy,
 * which picks the text to show and, at zero, starts a task that waits for the generator's data.
 * That task and the generation-time signal both end in SetTargetTime, which either aims the
 * countdown or shows the blinking icon when no time is known. The countdown widget calls back into
 * TimeText for its wording.
 */
#include "game/ui/topbar/EnergyTopBarCountdown.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

void CEnergyTopBarCountdown::Inject(CEnergyGenerator& energyGenerator, CEnergyManager& energyManager,
                                    OrvaneEngine::ICtsProvider& ctsProvider, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus,
                                    CUser& user)
{
    _energyGenerator = &energyGenerator;
    _energyManager = &energyManager;
    _ctsProvider = &ctsProvider;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
    _user = &user;
}

void CEnergyTopBarCountdown::Initialize()
{
    _eventBus->Subscribe(this, &CEnergyTopBarCountdown::OnEntityChanged);
    _eventBus->Subscribe(this, &CEnergyTopBarCountdown::OnGenerationTimeChanged);
    // The countdown gets its clock and its text function before ApplyEnergy can switch it on.
    _countdown->SetTimeProvider(*_serverTime);
    _countdown->SetTimeTextFunc([this] { return TimeText(); });
    // The signal reports only later changes, so the starting amount is applied by hand.
    ApplyEnergy(_user->OwnedValueEntities().GetConsumable(EValueEntity::Energy)->Count());
}

std::string CEnergyTopBarCountdown::LeftTimeText(float secondsLeft)
{
    // Fractions are cut and negatives become 0: 59.9 gives "59" and -2 gives "0".
    int seconds = secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
    if (seconds < 60)
    {
        return std::to_string(seconds);
    }
    // 185 seconds splits into 3 and 5, and the padding makes "3:05". Minutes are not turned into
    // hours, so 3725 gives "62:05".
    int rest = seconds % 60;
    return Format("{0}:{1}", seconds / 60, rest < 10 ? "0" + std::to_string(rest) : std::to_string(rest));
}

std::string CEnergyTopBarCountdown::TimeText() const
{
    return _serverTime->IsInitialized() ? LeftTimeText(_countdown->SecondsLeft()) : std::string();
}

void CEnergyTopBarCountdown::ApplyEnergy(int count)
{
    bool empty = count < 1;
    if (empty)
    {
        // The task is tied to this component, since it goes on using its members after each wait.
        WaitForTargetTime().OwnedBy(*this).Forget();
    }
    _timeText->Object().SetActive(empty);
    _valueText->Object().SetActive(!empty);
    if (empty)
    {
        bool known = _serverTime->IsInitialized();
        _countdown->SetActive(known);
        ShowNoWifiIcon(!known);
    }
    else
    {
        _countdown->SetActive(false);
        ShowNoWifiIcon(false);
    }
}

void CEnergyTopBarCountdown::OnEntityChanged(const CEntityChangedSignal& signal)
{
    // The signal can carry other kinds of entity; for those, and for a null value, the cast gives
    // null and the field stays as it is.
    const auto* count = dynamic_cast<const ServerData::CConsumableValueEntity*>(signal.NewValue.get());
    if (count && count->Id() == EValueEntity::Energy)
    {
        ApplyEnergy(count->Count());
    }
}

void CEnergyTopBarCountdown::OnGenerationTimeChanged(const CEnergyGenerationTimeChangedSignal&)
{
    SetTargetTime();
}

CTask<> CEnergyTopBarCountdown::WaitForTargetTime()
{
    // The player's data may not be set up yet.
    while (_energyGenerator->LastTimeGeneratedInSeconds() < 0)
    {
        // Looks again every 20 frames while the time is negative, which stands for data not yet
        // set up; 0 ends the wait too and is handled in SetTargetTime.
        co_await Frames(20);
    }
    SetTargetTime();
}

void CEnergyTopBarCountdown::SetTargetTime()
{
    std::int64_t last = _energyGenerator->LastTimeGeneratedInSeconds();
    if (last != 0)
    {
        ShowNoWifiIcon(false);
        _countdown->SetActive(true);
        // Both parts are in seconds and the target is in milliseconds: a last time of 1000 with a
        // refresh of 300 gives 1300000.
        _countdown->SetTargetTime((last + _energyManager->GetRefreshTimeInSeconds()) * 1000);
    }
    else
    {
        // The data was set up before the server's clock was known.
        ShowNoWifiIcon(true);
        _timeText->SetValue(std::string());
    }
}

void CEnergyTopBarCountdown::ShowNoWifiIcon(bool shown)
{
    // Repeated calls with the same state return here, so a running blink is not restarted from
    // white.
    if (shown == _noWifiIconShown)
    {
        return;
    }
    _noWifiIconShown = shown;
    _noWifiAnimation.Kill(false);
    _noWifiIcon->Object().SetActive(shown);
    if (!shown)
    {
        return;
    }
    _noWifiIcon->SetColor(SColor::White(), true);
    // Runs on unscaled time, so the icon keeps blinking while game time is stopped.
    _noWifiAnimation = TweenFloat(*this, 0, 1, 0.5f, [this](float t) { _noWifiIcon->SetColor(SColor(1, 1 - t, 1 - t, 1), true); })
                           .SetEase(EEase::InOutSine)
                           .SetLoops(-1, ELoopType::Yoyo)
                           .SetUnscaled();
}

REGISTER_COMPONENT(CEnergyTopBarCountdown);

} // namespace Morvik
