/*
 * Paints the calendar's day cards, claims the waiting day and moves the table in and out. An
 * opening paints the cards, then the footer, then resets the table and starts its animation; the
 * footer depends on the target card that the painting picks. That target is the state most methods
 * turn on: while it is set the claim button shows, and once a claim empties it the countdown runs
 * and a tap on the background closes the menu. A claim goes to the calendar first, and its reward
 * leaves as signals on the event bus. Update repaints the open menu when the server's day changes.
 */
#include "game/ui/dailyrewards/DailyRewardsMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/math/Math.h"
#include "engine/time/UnixTime.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/clock/ServerTime.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EEntityModificationSource;

REGISTER_COMPONENT(CDailyRewardsMenu);

// Has to run before Initialize, which already uses the translation and the server clock.
void CDailyRewardsMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                               OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                               OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                               CUserDailyRewards& dailyRewards, IServerTime& serverTime, OrvaneEngine::ITranslation& translation,
                               ITutorialRectsProvider& tutorialRects, const ServerData::CWeaponsConfigBase& weaponsConfig,
                               const CUserWeapons& userWeapons)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _audio = &audioManager;
    _dailyRewards = &dailyRewards;
    _serverTime = &serverTime;
    _translation = &translation;
    _tutorialRects = &tutorialRects;
    _weaponsConfig = &weaponsConfig;
    _userWeapons = &userWeapons;
}

EInputLockLayer CDailyRewardsMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CDailyRewardsMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // The menu's own background decides, by whether a gift waits, rather than closing on every tap.
    SetCloseMenuOnBackgroundClick(false);
    _claimButton->SetAction([this] { TryClaimReward(); });
    _closeButton->SetAction([this] { CloseToTray(); });
    if (auto* background = BackgroundButton())
    {
        // The flag is read at the moment of the tap, so RepaintFooter and TryClaimReward switch
        // the behaviour without binding the button again.
        background->SetAction(
            [this]
            {
                if (_backgroundClosesMenu)
                {
                    CloseToTray();
                }
            });
    }
    // Taken before any animation has touched the table: the flight to the tray leaves it moved and
    // scaled to zero, and PrepareItemsForAnimation restores it from these two values.
    _tableScale = TableTransform().LocalScale();
    _tablePosition = TableTransform().LocalPosition();
    // TimeText dereferences this format, so it is created before the countdown is given that
    // function.
    _timeFormat = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    _countdown->SetTimeProvider(*_serverTime);
    _countdown->SetTimeTextFunc([this] { return TimeText(); });
    _countdown->SetActive(false);
}

void CDailyRewardsMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // The order matters: RepaintFooter reads the target card that RepaintRewards chooses.
    RepaintRewards();
    RepaintFooter();
    PrepareItemsForAnimation();
    // The animation of an earlier opening is cancelled before its handle is replaced, so that two
    // of them do not work on one table.
    _showAnimation.Cancel();
    _showAnimation = PlayShowAnimation(CtsProvider().Token());
    _showAnimation.OwnedBy(*this).CancelledBy(CtsProvider().Token());
}

void CDailyRewardsMenu::OnMenuCloseEnd()
{
    // Stopping this one card is enough, since StartTomorrowPulse pulses the same card and
    // RepaintRewards stops the pulses before it moves the mark.
    if (auto* tomorrow = TomorrowCard())
    {
        tomorrow->StopPulseCard();
    }
    SetCountdownOn(false);
    _claimButtonTweener->Disable();
    CMorvikMenuCore::OnMenuCloseEnd();
}

CTransform& CDailyRewardsMenu::TableTransform() const
{
    return _tableContent->Object().Transform();
}

CDailyRewardCard* CDailyRewardsMenu::TomorrowCard() const
{
    for (const auto& card : _cardRewards)
    {
        if (card && card->IsTomorrowReward())
        {
            return card.Get();
        }
    }
    return nullptr;
}

void CDailyRewardsMenu::RepaintRewards()
{
    // Emptied first, because RefreshCurrentRewardCard leaves the target alone when no day waits.
    _targetDailyRewardCard = {};
    // Zero marks a painting done without the server's clock; once the clock is set, Update sees
    // another day number and repaints.
    _paintedDay = _serverTime->IsInitialized() ? _dailyRewards->Today() : 0;
    const auto& rewards = _dailyRewards->DailyRewards();
    // A mismatch is only logged. With 5 days and 7 cards the last two cards are hidden below; with
    // 9 days the last two have no card.
    if (rewards.size() != _cardRewards.size())
    {
        LogError("The daily-rewards calendar has {} days and its menu {} cards", rewards.size(), _cardRewards.size());
    }
    for (std::size_t i = 0; i < _cardRewards.size(); ++i)
    {
        auto& card = *_cardRewards[i];
        // Yesterday's mark would otherwise stay on the day that is now the one to claim.
        card.StopPulseCard();
        card.MarkAsTomorrowReward(false);
        card.Object().SetActive(i < rewards.size());
        if (i < rewards.size())
        {
            card.Repaint(rewards[i]);
        }
    }
    // Comes after the loop because Repaint clears the glow flag that is set here, and because the
    // search goes by the entry each card now holds.
    RefreshCurrentRewardCard();
}

// Ends in one of three ways. No unclaimed day: no target and no mark. Today already claimed, with
// day 4 next: day 4 gets the "tomorrow" mark and there is no target. Today unclaimed, with day 4
// next: day 4 becomes the glowing target and day 5 gets the mark.
void CDailyRewardsMenu::RefreshCurrentRewardCard()
{
    const auto next = _dailyRewards->GetNextUnclaimedReward();
    // Compares pointers, so it finds the very entry and not an equal day number. Without the test
    // of next, a card holding no entry would match when nothing is left to claim.
    const auto found = std::ranges::find_if(_cardRewards, [&next](const auto& card) { return next && card->Data() == next; });
    if (found == _cardRewards.end())
    {
        return;
    }
    CDailyRewardCard& card = **found;
    if (_dailyRewards->IsTodayClaimed())
    {
        card.MarkAsTomorrowReward(true);
        return;
    }
    _targetDailyRewardCard = *found;
    card.SetActiveGlow(true);
    const auto after = std::next(found);
    // The seventh day has no tomorrow within the calendar, and a card hidden for want of a reward
    // must not be marked either.
    if (next->Day() != ServerData::EDailyRewardId::Day7 && after != _cardRewards.end() && (*after)->Object().ActiveSelf())
    {
        (*after)->MarkAsTomorrowReward(true);
    }
}

void CDailyRewardsMenu::RepaintFooter()
{
    // This one answer sets the whole footer: either the claim button shows and the background is
    // inert, or the countdown shows and the background closes the menu.
    const bool waiting = _targetDailyRewardCard && !_targetDailyRewardCard->Data()->IsClaimed();
    _claimButton->Object().SetActive(waiting);
    if (waiting)
    {
        _claimButtonTweener->Enable();
    }
    else
    {
        _claimButtonTweener->Disable();
    }
    _backgroundClosesMenu = !waiting;
    SetCountdownOn(!waiting);
}

void CDailyRewardsMenu::SetCountdownOn(bool on)
{
    _countdown->Object().SetActive(on);
    _countdown->SetActive(on);
    if (on)
    {
        const std::int64_t now = _serverTime->GetTimestampOrDeviceTimeInMs();
        // Worked out anew each time the countdown is switched on, so that one shown again after
        // midnight aims at the following midnight.
        _countdown->SetTargetTime(OrvaneEngine::CUnixTime::GetNextMidnightInMs(now, 0), _timeFormat);
    }
}

std::string CDailyRewardsMenu::TimeText() const
{
    // A missing translation shows the key itself instead of an empty label.
    const std::string label = _translation->GetText("DailyRewardsMenu.NextGiftIn").value_or("DailyRewardsMenu.NextGiftIn");
    // Rounded up, so 0.2 seconds left still reads as 1, and held at zero once the target time has
    // passed.
    const std::int64_t seconds = std::max<std::int64_t>(0, OrvaneEngine::CMath::CeilToLong(_countdown->SecondsLeft()));
    return Format("{0} <color={1}>{2}</color> {3}", InlineTimeIcon, NextGiftColor, label,
                  OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeFormat));
}

void CDailyRewardsMenu::Update()
{
    // A table flying to the tray is left alone. Today() is asked only once the clock is set, and
    // any difference counts, so a clock that jumps backwards repaints too.
    if (State() != OrvaneEngine::EMenuState::Opened || (_closeAnimation.IsValid() && !_closeAnimation.IsDone()) ||
        !_serverTime->IsInitialized() || _dailyRewards->Today() == _paintedDay)
    {
        return;
    }
    RepaintRewards();
    RepaintFooter();
    for (const auto& card : _cardRewards)
    {
        // No appear animation follows this repaint, so each card gets its own flag again to bring
        // the outline into line with it.
        card->SetActiveGlow(card->IsActiveGlow());
    }
}

void CDailyRewardsMenu::PrepareItemsForAnimation()
{
    // Keeps a flight still under way from closing the menu that is just opening again.
    _closeAnimation.Cancel();
    TableTransform().SetLocalPosition(_tablePosition);
    _tableContent->Object().SetActive(true);
    _tableContent->SetAlpha(0);
    TableTransform().SetLocalScale(_tableScale * TableStartScale);
    for (const auto& card : _cardRewards)
    {
        card->HideImmediate();
    }
}

CTask<> CDailyRewardsMenu::PlayShowAnimation(CCancellationToken token)
{
    for (std::size_t i = 0; i < _cardRewards.size(); ++i)
    {
        auto& card = *_cardRewards[i];
        // Staggers the cards: the first waits 0.1 s, the seventh 0.1 + 0.1 * 6 = 0.7 s.
        const float delay = CardDelayStart + CardDelayStep * static_cast<float>(i);
        // Not awaited, so the cards appear alongside the table's own animation below.
        card.PlayShowAnimation(delay, token).OwnedBy(card).CancelledBy(token).Forget();
    }
    CCanvasGroup* table = &*_tableContent;
    CTween fade = TweenFade(*table, 0, 1, TableFadeDuration).SetEase(EEase::InOutSine).SetUnscaled();
    CTween scale = TweenScale(TableTransform(), _tableScale, TableScaleDuration).SetEase(EEase::OutBack).SetUnscaled();
    // Both tweens already run side by side, so the two waits together take the longer one, 0.32 s,
    // not the sum of 0.62 s.
    co_await fade;
    co_await scale;
    co_await DelayUnscaled(PulseDelay);
    // While a gift still waits nothing pulses here; TryClaimReward starts the pulse after the
    // claim.
    if (!_dailyRewards->IsAllRewardsClaimed() && _dailyRewards->IsTodayClaimed())
    {
        StartTomorrowPulse();
    }
}

void CDailyRewardsMenu::StartTomorrowPulse()
{
    if (auto* tomorrow = TomorrowCard())
    {
        tomorrow->PlayPulseCard();
    }
}

void CDailyRewardsMenu::TryClaimReward()
{
    if (!_dailyRewards->IsAvailable())
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection"));
        return;
    }
    // The target is emptied after a claim, so a second tap ends here.
    if (!_targetDailyRewardCard || _targetDailyRewardCard->Data()->IsClaimed())
    {
        return;
    }
    CDailyRewardCard& card = *_targetDailyRewardCard;
    // A copy of the shared pointer, which keeps the entry alive through the claim whatever happens
    // to the card.
    const auto entry = card.Data();
    _dailyRewards->ClaimReward(entry->Day());
    if (!entry->IsClaimed())
    {
        // Refused by the calendar (it says why): nothing is booked, and the button stays for another try.
        return;
    }
    card.SetAsClaimed();
    _claimButtonTweener->Disable();
    SetCountdownOn(true);
    _backgroundClosesMenu = true;
    if (_claimAudioClip)
    {
        _audio->PlaySound2D(*_claimAudioClip, false);
    }
    Bus().Send(CDailyRewardClaimedSignal(entry->Day()));
    _claimButton->Object().SetActive(false);
    _targetDailyRewardCard = {};
    if (_dailyRewards->IsAllRewardsClaimed())
    {
        CloseThisMenu();
    }
    else
    {
        // The following card was marked when the waiting day was painted, so it can pulse without
        // a repaint.
        StartTomorrowPulse();
    }
    // Works on the card and not on the target, which is empty by now, and runs even when the menu
    // is already closing.
    BookReward(card);
}

void CDailyRewardsMenu::BookReward(CDailyRewardCard& card)
{
    const auto& reward = card.Data()->Reward();
    // A null reward fails this cast just as another kind of reward does.
    if (std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
    {
        CRewardWithVisualSource particle;
        particle.Entity = reward;
        particle.Source = CRef<CObject>(card.CurrencyReward().Object());
        Bus().Send(CEntitiesGainedSignal(EEntityModificationSource::DailyReward, std::string(), particle, reward));
        return;
    }
    if (const auto* weapon = CDailyRewardCard::RewardWeapon(*_weaponsConfig, reward))
    {
        if (!_userWeapons->CanOfferWeapon(weapon->Id()))
        {
            // Held already (from an offer or a prize): the day is claimed, and nothing is booked twice.
            LogWarning("Daily reward of {} books nothing: {} is owned already", EnumName(card.Data()->Day()), EnumName(weapon->Id()));
            return;
        }
        // The rifle's flight is run by the menu's own element, so the signal after it carries no
        // particle, unlike the currency's.
        _weaponParticleElement->Run(CRectTransform::Of(card.WeaponImage().Object()), weapon->Id(), CtsProvider().Token());
        Bus().Send(CEntitiesGainedSignal(EEntityModificationSource::DailyReward, std::string(), reward));
        return;
    }
    // A rifle the game does not know or a kind the calendar cannot give: the day is claimed and nothing is booked.
    LogWarning("Daily reward of {} books nothing: {}", EnumName(card.Data()->Day()),
               reward ? std::string(EnumName(reward->Id())) : std::string("no reward"));
}

void CDailyRewardsMenu::CloseToTray()
{
    // Also turns away a second tap while the table is flying.
    if (State() != OrvaneEngine::EMenuState::Opened || (_closeAnimation.IsValid() && !_closeAnimation.IsDone()))
    {
        return;
    }
    _closeAnimation = FlyToTray(CtsProvider().Token());
    _closeAnimation.OwnedBy(*this).CancelledBy(CtsProvider().Token());
}

CTask<> CDailyRewardsMenu::FlyToTray(CCancellationToken token)
{
    CCanvasGroup* table = &*_tableContent;
    const auto fadeTo = [this, table](float alpha, float delay, float duration)
    {
        // Starts from the alpha of the moment, so closing a half-shown table does not make it jump
        // to full.
        return TweenFloat(*this, table->Alpha(), alpha, duration, [table](float value) { table->SetAlpha(value); })
            .SetDelay(delay)
            .SetEase(EEase::InOutSine)
            .SetUnscaled();
    };
    CRectTransform* tray = _tutorialRects->GetRect(ETutorialRect::DailyRewardsTrayIcon);
    if (!tray || !tray->Object().ActiveInHierarchy())
    {
        // No icon to fly into (hidden, or a screen without the map's tray): the table only fades away.
        LogInfo("Daily rewards close without the flight to the tray: no tray icon");
        fadeTo(0, 0, TrayFlightDuration);
    }
    else
    {
        // The fade waits 0.15 s and lasts 0.15 s, ending with the 0.3 s flight. It stops at half
        // alpha, as the scale reaching zero hides the table.
        fadeTo(TrayFadeAlpha, TrayFadeDelay, TrayFadeDuration);
        TweenMove(TableTransform(), tray->Object().Transform().Position(), TrayFlightDuration).SetEase(EEase::InOutSine).SetUnscaled();
        TweenScale(TableTransform(), 0.0f, TrayFlightDuration).SetEase(EEase::InOutSine).SetUnscaled();
    }
    // The tweens are not awaited; this single delay equals the length of either branch.
    co_await DelayUnscaled(TrayFlightDuration);
    // The menu may have been closed some other way during the flight, and must not be closed
    // twice.
    if (!token.IsCancellationRequested() && State() == OrvaneEngine::EMenuState::Opened)
    {
        CloseThisMenu();
    }
}

} // namespace Morvik
