/*
 * Counts one currency's shown number up to a target and keeps at most one count under way.
 * SetAmount is the single place that writes the number, so the remembered amount and the text stay
 * equal, and a new count can go on from whatever is on screen.
 */
#include "game/ui/missionresult/reveal/ResultReworkTotalRewardEntry.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

void CResultReworkTotalRewardEntry::SetActive(bool active)
{
    Object().SetActive(active);
}

bool CResultReworkTotalRewardEntry::IsActive() const
{
    return Object().ActiveSelf();
}

void CResultReworkTotalRewardEntry::KillCount()
{
    if (_countTween)
    {
        _countTween->Kill();
        _countTween.reset();
    }
}

// Stops a running count first, because its next step would overwrite the 0 written here.
void CResultReworkTotalRewardEntry::Reveal(ServerData::EValueEntity currency)
{
    KillCount();
    _icon->SetSpriteName(RewardIconSprite(currency));
    SetAmount(0);
    SetActive(true);
}

void CResultReworkTotalRewardEntry::SetAmount(int amount)
{
    _displayedAmount = amount;
    _amountText->SetValue(CValueFormatter::GetValueShort(amount));
}

// Takes over from a count still running: if 40 is shown on the way to 100 and a call asks for 150,
// the number climbs from 40 to 150.
CTask<> CResultReworkTotalRewardEntry::CountAsync(int toValue, float duration, EEase ease, CCancellationToken token)
{
    KillCount();
    token.ThrowIfCancellationRequested();
    auto tween = TweenInt(*this, _displayedAmount, toValue, duration, [this](int shown) { SetAmount(shown); }).SetEase(ease).SetUnscaled();
    _countTween = tween;
    co_await tween;
}

REGISTER_COMPONENT(CResultReworkTotalRewardEntry);

} // namespace Morvik
