/*
 * Paints a won mission's result, books its rewards and reveals the sections on overlapping start
 * times. OnMenuOpenStart decides which sections show, and Show, the reveal and the claim all read
 * those two flags, so it has to run before them. During the reveal the reward sections report
 * gains through OnRewardGained, which feeds the running totals. An interrupted reveal jumps to the
 * same final form. The footer's controller at the end takes particle sources from the state and
 * claims what RepaintSections booked.
 */
#include "game/ui/missionresult/reveal/MissionResultMenuSuccessStateVariant1.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeManager.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/reveal/ResultReworkBonusRewardsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkHeaderAnimator.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkMethodsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkTotalRewardsManager.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;
using ServerData::EValueEntity;

namespace RevealStateDetail
{

// A missing reward counts as zero, so callers need no null test of their own.
int CountOf(const CRewardEntity& reward)
{
    return reward ? reward->Count() : 0;
}

// A null object gives an empty source, which lets the lookups below pass on whatever they found.
SParticleSource SourceOf(CObject* object)
{
    return object ? SParticleSource(*object) : SParticleSource();
}

/// Starts a section once its delay has passed.
CTask<> StartAfter(float delay, std::function<CTask<>()> play, CCancellationToken token)
{
    // The function is taken by value, so it lives in this coroutine's frame and is still there
    // when the delay ends.
    co_await RevealDelay(delay, token);
    co_await play();
}

} // namespace RevealStateDetail

// Like the accessors after it, down to AnimationConfig, this dereferences its ref without a test.
// Code that may run during a teardown has to ask HoldsClaimSources first.
CResultReworkTotalRewardsManager& CMissionResultMenuSuccessStateVariant1::TotalRewards() const
{
    return *_totalRewardsManager;
}

CResultReworkMainRewardsManager& CMissionResultMenuSuccessStateVariant1::MainRewards() const
{
    return *_mainRewardsManager;
}

CResultReworkMethodsManager& CMissionResultMenuSuccessStateVariant1::Methods() const
{
    return *_methodsManager;
}

CResultReworkBonusRewardsManager& CMissionResultMenuSuccessStateVariant1::BonusRewards() const
{
    return *_bonusRewardsManager;
}

CMissionSuccessResultFooterContent& CMissionResultMenuSuccessStateVariant1::FooterContent() const
{
    return *_footerContent;
}

const CResultReworkAnimationConfig& CMissionResultMenuSuccessStateVariant1::AnimationConfig() const
{
    return *_animationConfig;
}

void CMissionResultMenuSuccessStateVariant1::Inject(CEventSystem& eventSystem, ICtsProvider& ctsProvider, IAudioManager& audioManager,
                                                    IEventBus& eventBus, IGameLoader& gameLoader,
                                                    CMissionRewardHandlerDispatcher& missionRewardHandler,
                                                    IUnlockConditionManager* unlockConditionManager, IGameModeManager& gameModeManager,
                                                    IRemoteConfig& remoteConfig, CUserPlayStyles* playStyles)
{
    CBaseMissionResultMenuState::Inject(eventSystem, ctsProvider, audioManager, eventBus, gameLoader);
    _missionRewardHandler = &missionRewardHandler;
    // This and the play styles arrive as pointers because they may be null; both are tested before
    // use.
    _unlockConditionManager = unlockConditionManager;
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
    _playStyles = playStyles;
}

void CMissionResultMenuSuccessStateVariant1::Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu)
{
    CBaseMissionResultMenuState::Initialize(resultsProvider, rootMenu);
    _footerContent->Initialize(*_mainController);
    // The controller reaches everything through this state, so it needs the link before the footer
    // can ask it for a claim.
    _mainController->Initialize(*this);
}

int CMissionResultMenuSuccessStateVariant1::GetMenuVariant() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::MissionResultMenuVariant).IntValue;
}

void CMissionResultMenuSuccessStateVariant1::ResolveSectionVisibility(int variant)
{
    // Without the player's unlocks (no player model yet) the play styles count as locked.
    _showMethods = variant != static_cast<int>(EMissionResultMenuVariant::WithoutMethods) && _unlockConditionManager &&
                   _unlockConditionManager->IsUnlocked(EUnlockConditionId::MethodsUnlock);
    // Only the two named values hide anything; another number, say 7, shows the bonuses and
    // totals, and the methods too if unlocked.
    _showBonusAndTotal = variant != static_cast<int>(EMissionResultMenuVariant::WithoutBonusAndTotal);
}

float CMissionResultMenuSuccessStateVariant1::GetNextStart(float previousStart, float previousDuration, float overlap)
{
    return std::max(0.0f, previousStart + previousDuration - overlap);
}

void CMissionResultMenuSuccessStateVariant1::OnMenuOpenStart()
{
    CBaseMissionResultMenuState::OnMenuOpenStart();
    // Comes before the rest because Show and the reveal depend on these flags, which are both
    // false until now.
    ResolveSectionVisibility(GetMenuVariant());
    // The first request of a mission selects its play style and counts it, so it comes before the first-time test.
    const auto playStyle = ResultsProvider().GetPlayStyle();
    const bool isNew = _playStyles && _playStyles->IsFirstTimeObtained(playStyle);
    _methodsManager->Repaint(playStyle, isNew);
    _methodsManager->PrepareForAnimation();
}

void CMissionResultMenuSuccessStateVariant1::Show()
{
    SetActive(true);
    auto results = std::dynamic_pointer_cast<const CMissionResultsData>(ResultsProvider().GetResults());
    // With any other result type nothing is painted or booked, and the base Show is not reached.
    if (!results)
    {
        LogError("Result is not of type CMissionResultsData.");
        return;
    }
    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    RepaintSections(*results);
    _methodsManager->SetSectionActive(_showMethods);
    _mainRewardsManager->SetSectionActive(true);
    _bonusRewardsManager->SetSectionActive(_showBonusAndTotal);
    _totalRewardsManager->SetSectionActive(_showBonusAndTotal);
    // Paddings follow the visibility flags and go in before RebuildLayout, so the forced rebuild
    // already measures with them.
    ApplyPaddings();
    _headerAnimator->PrepareForAnimation(*_animationConfig);
    _mainRewardsManager->PrepareForAnimation(*_animationConfig);
    _bonusRewardsManager->PrepareForAnimation();
    // Forced now, after the sections have been switched on or off and prepared, instead of leaving
    // it to a later layout pass.
    RebuildLayout();
    if (mode)
    {
        _footerContent->RefreshData(mode, results);
    }
    CBaseMissionResultMenuState::Show();
}

void CMissionResultMenuSuccessStateVariant1::RepaintSections(const CMissionResultsData& results)
{
    using namespace RevealStateDetail;
    // Without the bonus rows the mission bonuses are not booked either: the player is paid what the screen shows.
    const SSoftCurrencyBaseMissionReward total = results.GetTotalRewardAmount(_showBonusAndTotal);
    const CRewardEntity boss = results.BaseMissionReward(EValueEntity::HardCurrency);
    const CRewardEntity stars = results.BaseMissionReward(EValueEntity::Star);
    const CRewardEntity build = results.BaseMissionReward(EValueEntity::BuildCurrency);
    // Books the amounts that a later claim pays out. The claim itself passes only particle sources
    // and perhaps a multiplier, so this has to happen before the footer can be used.
    _missionRewardHandler->SetReward(total, boss, stars, build);

    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    // The headshot event's state 1 is "active"; its second item says whether the mission was built online.
    const bool eventActive = mode && static_cast<int>(mode->HeadshotManiaEventState().first) == 1;
    // Without a game mode the event counts as inactive and offline.
    const bool eventOffline = !mode || !mode->HeadshotManiaEventState().second;
    const int levelReward = results.BaseMissionRewards.empty() ? 0 : CountOf(results.BaseMissionRewards.front());
    const int premiumBoost = CountOf(results.SubscriptionReward);
    // The perk's share is taken out of the boss gold and handed over separately: 10 gold with 3
    // from the perk is painted as 7 and 3. The event's progress is passed as 0 unless the event is
    // active.
    _mainRewardsManager->Repaint(levelReward, CountOf(boss) - results.ShopPerkGoldReward, results.ShopPerkGoldReward,
                                 eventActive ? results.HeadshotProgress.second : 0, premiumBoost, eventOffline);
    _bonusRewardsManager->Repaint(results);
    // Soft currency enters with its base reward only, while the other currencies enter with their
    // booked counts.
    _totalRewardsManager->Reset(
        {total.BaseReward, boss ? ServerData::CConsumableValueEntity::HardCurrency(CountOf(boss)) : nullptr, stars, build});
    // Stars and build currency stand at their full count from the start; a count of zero is not
    // revealed.
    if (CountOf(stars) > 0)
    {
        _totalRewardsManager->RevealImmediately(EValueEntity::Star, CountOf(stars));
    }
    if (CountOf(build) > 0)
    {
        _totalRewardsManager->RevealImmediately(EValueEntity::BuildCurrency, CountOf(build));
    }
}

// Sets the space above the sections and below the rewards zone from the visibility flags. With a
// top of 40, a methods height of 100 and a spacing of 20, the bottom is 100 + 20 + 40 = 160. When
// the bonuses and totals are hidden, an offset of 15 takes off twice that, leaving 130.
void CMissionResultMenuSuccessStateVariant1::ApplyPaddings()
{
    const float top =
        static_cast<float>(_showBonusAndTotal ? _sectionsTopPaddingWithBonusAndTotal : _sectionsTopPaddingWithoutBonusAndTotal);
    SPadding sections = _sectionsLayoutGroup->Padding();
    sections._top = top;
    _sectionsLayoutGroup->SetPadding(sections);
    // Hidden methods take no room, so their height and the one gap beside them both drop out.
    const float methods = _showMethods ? _methodsLayoutElement->PreferredHeight() + _sectionsLayoutGroup->Spacing() : 0.0f;
    float bottom = methods + top;
    if (!_showBonusAndTotal)
    {
        bottom -= 2.0f * static_cast<float>(_mainRewardsOffsetWithoutBonusAndTotal);
    }
    SPadding zone = _rewardsZoneLayoutGroup->Padding();
    zone._bottom = static_cast<float>(std::lround(bottom));
    _rewardsZoneLayoutGroup->SetPadding(zone);
}

void CMissionResultMenuSuccessStateVariant1::RebuildLayout()
{
    if (auto* rect = _sectionsLayoutGroup->Object().GetComponent<CRectTransform>())
    {
        CLayoutRebuilder::ForceRebuildImmediate(*rect);
    }
}

CTask<> CMissionResultMenuSuccessStateVariant1::ProcessShowAnimation()
{
    // The first wait is not the skip's; a tap in it still ends in the final form through the check after it.
    co_await DelayUnscaled(SuccessScreenDelay);
    // Without a cancellation source the token is a default one, and the reveal runs with nothing
    // to cancel it from here.
    const CCancellationToken token = CtsAnimation() ? CtsAnimation()->Token() : CCancellationToken();
    token.ThrowIfCancellationRequested();
    auto& group = CanvasGroup();
    auto fade = TweenFade(group, group.Alpha(), 1.0f, 0.12f).SetUnscaled();
    // The fade runs beside the sections instead of delaying them. It starts from the current
    // alpha, which Hide leaves at 0.
    [](CTween tween) -> CTask<> { co_await tween; }(fade).CancelledBy(token).OwnedBy(*this).Forget();
    co_await PlaySections(token);
}

// Works out every start time first, then launches all sections together, each waiting for its own
// start. The starts are therefore absolute, and one section running long does not push back the
// next.
CTask<> CMissionResultMenuSuccessStateVariant1::PlaySections(CCancellationToken token)
{
    using RevealStateDetail::StartAfter;
    // An interrupted reveal can leave gains behind; they must not be awaited by this one.
    _pendingTotalGains.clear();
    const auto& config = *_animationConfig;
    const auto& overlaps = config.SectionOverlaps();
    const float header = _headerAnimator->GetDuration(config);
    float methodsStart = 0;
    // With the methods hidden, the header stands in as the previous section, so the main rewards
    // follow it using the MethodsToMain overlap.
    float methodsDuration = header;
    if (_showMethods)
    {
        methodsStart = GetNextStart(0, header, overlaps.HeaderToMethods);
        methodsDuration = _methodsManager->GetDuration(config);
    }
    const float mainStart = GetNextStart(methodsStart, methodsDuration, overlaps.MethodsToMain);
    const float mainDuration = _mainRewardsManager->GetDuration(config);
    // In the same way the main rewards stand in for hidden bonuses, and the footer then follows
    // them with the BonusToFooter overlap.
    float bonusStart = mainStart;
    float bonusDuration = mainDuration;
    if (_showBonusAndTotal)
    {
        bonusStart = GetNextStart(mainStart, mainDuration, overlaps.MainToBonus);
        bonusDuration = _bonusRewardsManager->GetDuration(config);
    }
    const float footerStart = GetNextStart(bonusStart, bonusDuration, overlaps.BonusToFooter);

    // Handed to the main and bonus sections, which report each gain with its currency, amount and
    // duration.
    const FRewardGained gained = [this](EValueEntity currency, int increment, float duration)
    { OnRewardGained(currency, increment, duration); };
    std::vector<CTask<>> sections;
    sections.push_back(StartAfter(0, [this, &config, token] { return _headerAnimator->PlayShowAsync(config, token); }, token));
    if (_showMethods)
    {
        sections.push_back(
            StartAfter(methodsStart, [this, &config, token] { return _methodsManager->PlayShowAsync(config, token); }, token));
    }
    sections.push_back(
        StartAfter(mainStart, [this, &config, gained, token] { return _mainRewardsManager->PlayShowAsync(config, gained, token); }, token));
    if (_showBonusAndTotal)
    {
        sections.push_back(StartAfter(
            bonusStart, [this, &config, gained, token] { return _bonusRewardsManager->PlayShowAsync(config, gained, token); }, token));
    }
    sections.push_back(StartAfter(footerStart, [this, token] { return _footerContent->ShowContentAsync(token); }, token));
    co_await WhenAll(std::move(sections)).CancelledBy(token);
    // The last total may still be counting when the last section ends.
    for (std::size_t i = 0; i < _pendingTotalGains.size(); ++i)
    {
        // The index and the size are read afresh on each pass, so a gain added during a wait is
        // awaited too. A range loop would hold iterators that a growing vector invalidates.
        co_await std::move(_pendingTotalGains[i]);
    }
}

void CMissionResultMenuSuccessStateVariant1::OnRewardGained(EValueEntity currency, int increment, float duration)
{
    // With the totals hidden there is nothing to count up, so the gain is dropped; the booked
    // reward does not depend on it.
    if (!_showBonusAndTotal)
    {
        return;
    }
    const CCancellationToken token = CtsAnimation() ? CtsAnimation()->Token() : CCancellationToken();
    // Kept instead of awaited, so the reporting section goes on while PlaySections waits for the
    // count at its end.
    _pendingTotalGains.push_back(_totalRewardsManager->GainCurrencyAsync(currency, increment, duration, *_animationConfig, token));
}

// Puts every visible section into its final form, whatever point the reveal had reached. A new
// section in PlaySections needs its counterpart here, or a skip would leave it half shown.
void CMissionResultMenuSuccessStateVariant1::OnShowAnimationInterrupted()
{
    // The fade may have been cut short or never started, so the alpha is set outright.
    CanvasGroup().SetAlpha(1);
    _headerAnimator->ShowImmediately(*_animationConfig);
    if (_showMethods)
    {
        _methodsManager->ShowImmediately();
    }
    _mainRewardsManager->ShowImmediately();
    if (_showBonusAndTotal)
    {
        _bonusRewardsManager->ShowImmediately();
        _totalRewardsManager->ShowImmediately();
    }
    _footerContent->ShowImmediately();
    // Comes last, so the layout is measured with all sections in their final form.
    RebuildLayout();
}

void CMissionResultMenuSuccessStateVariant1::Hide()
{
    SetActive(false);
    // Leaves the group transparent, so the next reveal fades in from 0.
    CanvasGroup().SetAlpha(0);
    _footerContent->HideContent();
    CBaseMissionResultMenuState::Hide();
}

// Finds the object a currency's particles fly from. With totals shown it is their slot, or else
// the fallback. With totals hidden it is the currency's own main card, then the soft currency
// card, then the fallback. Stars without a card of their own thus start at the soft currency card.
// The result is null if the fallback is needed and is null itself.
CObject* CMissionResultMenuSuccessStateVariant1::Resolve(EValueEntity currency, CObject* fallback) const
{
    if (_showBonusAndTotal)
    {
        CObject* slot = _totalRewardsManager->GetParticleHolderOrDefault(currency);
        return slot ? slot : fallback;
    }
    if (CObject* card = _mainRewardsManager->GetParticleHolderOrDefault(currency))
    {
        return card;
    }
    if (CObject* level = _mainRewardsManager->GetParticleHolderOrDefault(EValueEntity::SoftCurrency))
    {
        return level;
    }
    return fallback;
}

SClaimParticleSources CMissionResultMenuSuccessStateVariant1::GetClaimParticleSources() const
{
    using RevealStateDetail::SourceOf;
    // There may be no current variant; the fallbacks are then null and the sources may end up
    // empty.
    auto* variant = _footerContent->CurrentVariant();
    SClaimParticleSources sources;
    sources.Soft = SourceOf(Resolve(EValueEntity::SoftCurrency, variant ? variant->NormalRewardParticleHolder() : nullptr));
    sources.Boss = SourceOf(Resolve(EValueEntity::HardCurrency, variant ? variant->BossRewardParticleHolder() : nullptr));
    // Build currency has no holder in the footer, so its source can come only from the sections.
    sources.Build = SourceOf(Resolve(EValueEntity::BuildCurrency, nullptr));
    sources.League = SourceOf(Resolve(EValueEntity::Star, variant ? variant->LeagueRewardParticleHolder() : nullptr));
    // The premium boost gets its own source only while the totals are hidden; otherwise Extra
    // stays empty.
    if (!_showBonusAndTotal)
    {
        sources.Extra = SourceOf(_mainRewardsManager->GetPremiumBoostParticleHolderOrDefault());
    }
    return sources;
}

bool CMissionResultMenuSuccessStateVariant1::HoldsClaimSources() const
{
    // Each ref is tested before its IsStanding call. These are the refs GetClaimParticleSources
    // dereferences, so one added there needs a test here as well.
    return IsAlive() && _totalRewardsManager && _totalRewardsManager->IsStanding() && _mainRewardsManager &&
           _mainRewardsManager->IsStanding() && _footerContent;
}

float CReworkMissionMenuController::ClaimDelayExtension() const
{
    // Matches ClaimWithMultiplier, which plays the count only when the totals are shown; with them
    // hidden there is nothing to wait for.
    return _parentContent->ShowsTotalRewards() ? _parentContent->AnimationConfig().Total().MultiplyDuration : 0.0f;
}

void CReworkMissionMenuController::ReturnToMainMenu()
{
    _parentContent->ReturnToMainMenu();
}

void CReworkMissionMenuController::AddTotalRewards()
{
    const SClaimParticleSources sources = _parentContent->GetClaimParticleSources();
    // The list goes by position: soft, boss, league, build. SClaimParticleSources declares its
    // members in a different order, so they are picked by name.
    _parentContent->MissionRewardHandler().ClaimReward({sources.Soft, sources.Boss, sources.League, sources.Build}, sources.Extra);
}

void CReworkMissionMenuController::AddTotalRewardsWithMultiplier(float multiplier)
{
    // Returns before the rewards are claimed: the task goes on by itself, owned by this
    // controller.
    ClaimWithMultiplier(multiplier).OwnedBy(*this).Forget();
}

// Counts the totals up to their multiplied sums, if they are shown, and then claims. The count
// gets an empty token, so the reveal's own cancellation does not reach it.
CTask<> CReworkMissionMenuController::ClaimWithMultiplier(float multiplier)
{
    if (_parentContent->ShowsTotalRewards())
    {
        try
        {
            co_await _parentContent->TotalRewards().PlayMultiplyAsync(multiplier, _parentContent->AnimationConfig(), CCancellationToken());
        }
        catch (const CTaskCancelled&)
        {
            // A cut-short count (the totals jumped to their ends) still leads to the claim; a screen being torn
            // down does not, and its rewards stay among the unclaimed ones, which outlast it.
            if (!IsAlive() || !_parentContent || !_parentContent->HoldsClaimSources())
            {
                // Rethrowing ends the task before the claim below, so no section that may already
                // be gone is touched.
                throw;
            }
        }
    }
    // Read after the wait, not before it: the sections can change or go away while the totals
    // count, and sources taken earlier could point at objects that no longer exist.
    const SClaimParticleSources sources = _parentContent->GetClaimParticleSources();
    _parentContent->MissionRewardHandler().ClaimRewardWithMultiplier({sources.Soft, sources.Boss, sources.League, sources.Build},
                                                                     sources.Extra, multiplier);
}

REGISTER_COMPONENT(CMissionResultMenuSuccessStateVariant1);
REGISTER_COMPONENT(CReworkMissionMenuController);

} // namespace Morvik
