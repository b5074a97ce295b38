/*
 * Fills one bonus cell with a name, a multiplier and a reward, and animates them from nothing to
 * their final values. Setup stores the targets and shows them at once. PrepareForAnimation resets
 * only what is visible, so PlayRevealAsync or ShowImmediately can bring the stored values back
 * afterwards. The reveal runs a typed name, a fade and two counters side by side, all under the
 * same cancellation token.
 */
#include "game/ui/missionresult/reveal/ResultReworkBonusEntry.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "data/values/EValueEntity.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

namespace BonusEntryDetail
{

/// The first count characters of a UTF-8 text.
std::string Prefix(const std::string& text, int count)
{
    // Moves over a lead byte and then its continuation bytes (10xxxxxx), so a cut never splits a
    // character. For "né" a count of 1 gives "n" and a count of 2 gives all three bytes. A count
    // past the end returns the whole text, and 0 returns an empty one.
    std::size_t at = 0;
    for (int seen = 0; at < text.size() && seen < count; ++seen)
    {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        {
            ++at;
        }
    }
    return text.substr(0, at);
}

// Counts the bytes that are not continuation bytes, so the result is in code points, the unit
// Prefix cuts by in valid UTF-8.
int CharacterCount(const std::string& text)
{
    int count = 0;
    for (unsigned char c : text)
    {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace BonusEntryDetail

void CResultReworkBonusEntry::SetActive(bool active)
{
    Object().SetActive(active);
}

void CResultReworkBonusEntry::Setup(std::string bonusName, int multiplier, int rewardAmount)
{
    _bonusName = std::move(bonusName);
    _multiplierTarget = multiplier;
    _rewardTarget = rewardAmount;
    // Reads _bonusName, so the name has to be stored before this call.
    SetNameVisibleCharacters(BonusEntryDetail::CharacterCount(_bonusName));
    SetMultiplierText(multiplier);
    SetRewardText(rewardAmount);
    SetGroupsAlpha(1);
    // Gives back the width that Clear takes away, since a cell can be cleared by one repaint and
    // filled by the next.
    _layoutElement->SetFlexibleSize({1, -1});
}

void CResultReworkBonusEntry::SetNameVisibleCharacters(int count)
{
    _visibleCharacters = count;
    _nameText->SetValue(BonusEntryDetail::Prefix(_bonusName, count));
}

void CResultReworkBonusEntry::SetMultiplierText(int value)
{
    _multiplierText->SetValue(Format("x{0}", value));
}

void CResultReworkBonusEntry::SetRewardText(int value)
{
    _rewardText->SetValue(RewardTextIcon(ServerData::EValueEntity::SoftCurrency) + " " + CValueFormatter::GetValueShort(value));
}

void CResultReworkBonusEntry::SetGroupsAlpha(float alpha)
{
    for (auto& group : _fadeGroups)
    {
        group->SetAlpha(alpha);
    }
}

// Blanks what is shown but leaves the stored name and targets alone; Setup replaces them when the
// cell is next filled.
void CResultReworkBonusEntry::Clear()
{
    _nameText->SetValue(std::string());
    _multiplierText->SetValue(std::string());
    _rewardText->SetValue(std::string());
    SetGroupsAlpha(0);
    _layoutElement->SetFlexibleSize({0, -1});
}

void CResultReworkBonusEntry::PrepareForAnimation()
{
    SetNameVisibleCharacters(0);
    SetMultiplierText(0);
    SetRewardText(0);
    SetGroupsAlpha(0);
}

void CResultReworkBonusEntry::ShowImmediately()
{
    SetNameVisibleCharacters(BonusEntryDetail::CharacterCount(_bonusName));
    SetMultiplierText(_multiplierTarget);
    SetRewardText(_rewardTarget);
    SetGroupsAlpha(1);
}

CTask<> CResultReworkBonusEntry::PlayRevealAsync(const CResultReworkAnimationConfig& config, std::function<void()> onRewardCountStart,
                                                 CCancellationToken token)
{
    // Runs before the counters are created, so a listener can start its own count alongside them.
    // An empty callback is allowed.
    if (onRewardCountStart)
    {
        onRewardCountStart();
    }
    const auto& bonus = config.Bonus();
    std::vector<CTask<>> parts;
    parts.push_back(PlayNameTypewriterAsync(_bonusName, bonus.NameRevealDuration, token));
    // The fade takes half the typing time: with 0.5 s the groups are opaque after 0.25 s, while
    // letters are still appearing.
    parts.push_back(FadeGroupsAsync(bonus.NameRevealDuration / 2, token));
    parts.push_back(CountAsync(_multiplierTarget, bonus.CountDuration, bonus.CountEase, true, token));
    parts.push_back(CountAsync(_rewardTarget, bonus.CountDuration, bonus.CountEase, false, token));
    co_await WhenAll(std::move(parts)).CancelledBy(token);
}

CTask<> CResultReworkBonusEntry::PlayNameTypewriterAsync(std::string fullName, float duration, CCancellationToken token)
{
    const int length = BonusEntryDetail::CharacterCount(fullName);
    for (int shown = 1; shown <= length; ++shown)
    {
        // The wait comes before each character, so ten characters over 0.5 s appear 0.05 s apart
        // and the last one lands at the end. An empty name never enters the loop, which also keeps
        // the division away from a zero length.
        co_await RevealDelay(duration / static_cast<float>(length), token);
        SetNameVisibleCharacters(shown);
    }
}

CTask<> CResultReworkBonusEntry::FadeGroupsAsync(float duration, CCancellationToken token)
{
    std::vector<CTask<>> fades;
    for (auto& ref : _fadeGroups)
    {
        auto& group = *ref;
        auto tween = TweenFade(group, group.Alpha(), 1.0f, duration).SetUnscaled();
        // The tween is a by-value parameter and so lives in the coroutine frame; a capture would
        // die with the temporary lambda.
        fades.push_back([](CTween fade) -> CTask<> { co_await fade; }(tween));
    }
    co_await WhenAll(std::move(fades)).CancelledBy(token);
}

CTask<> CResultReworkBonusEntry::CountAsync(int target, float duration, EEase ease, bool multiplier, CCancellationToken token)
{
    // The tween is not given the token, so this check keeps a count from starting after
    // cancellation.
    token.ThrowIfCancellationRequested();
    co_await TweenInt(*this, 0, target, duration,
                      [this, multiplier](int shown) { multiplier ? SetMultiplierText(shown) : SetRewardText(shown); })
        .SetEase(ease)
        .SetUnscaled();
}

REGISTER_COMPONENT(CResultReworkBonusEntry);

} // namespace Morvik
