/*
 * Shows the prize a request carries, books it on one press of Claim and hands what follows to the
 * feature's flow. Opening the menu consumes the stored request: it selects the flow, the flow
 * resolves the rewards, the layout sorts them onto cards and into the list to book, and four
 * animations run side by side. Claim reads what the layout left in the members, so a reveal has to
 * come first. The tweens are targeted at the menu, which lets a new reveal stop leftovers with one
 * call.
 */
#include "game/ui/claimprize/ClaimPrizeMenu.h"

#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/entities/EntityConfigs.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardCards.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CClaimPrizeMenu);

namespace ClaimPrizeDetail
{

constexpr float CardStartScale = 0.2f;
constexpr float ClaimButtonRise = 80;

void SetAnchoredY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

} // namespace ClaimPrizeDetail

void CClaimPrizeMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                             const CSoftCurrencyInflationHandler& inflationHandler, std::vector<IClaimPrizeFlow*> flows,
                             const ServerData::CWeaponsConfig& weaponsConfig, const ServerData::CEntityConfigs& entityConfigs, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _inflationHandler = &inflationHandler;
    // The flows are held as plain pointers, so whoever supplies them must keep them alive for as
    // long as this menu uses them.
    _flows = std::move(flows);
    _weaponsConfig = &weaponsConfig;
    _entityConfigs = &entityConfigs;
    _user = &user;
}

CWeaponRewardCard& CClaimPrizeMenu::WeaponCard() const
{
    return *_weaponRewardCard;
}

// May return null, because the avatar card is an optional field; callers have to check.
CAvatarRewardCard* CClaimPrizeMenu::AvatarCard() const
{
    return _avatarRewardCard.Get();
}

OrvaneEngine::CUiButton& CClaimPrizeMenu::ClaimButton() const
{
    return *_claimButton;
}

void CClaimPrizeMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _claimButton->SetAction([this] { TryClaimPrize(); });
    // Read once, before any reveal moves the panel. The rise animation ends on this height, so
    // taking it again in the middle of a rise would leave the button too low from then on.
    _normalClaimButtonContentPositionY = _buttonPanel.RectTransform().AnchoredPosition().y;
    // The menu also plays over a frozen result screen, whose time scale is 0.
    for (auto* animator : Object().GetComponentsInChildren<CAnimator>(true))
    {
        animator->SetUnscaled(true);
    }
    for (auto* emitter : Object().GetComponentsInChildren<CUiParticleEmitter>(true))
    {
        emitter->SetUnscaled(true);
    }
}

void CClaimPrizeMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    if (!_pendingRequest)
    {
        LogError("ClaimPrizeMenu opened without a claim request - open it through COpenClaimPrizeSignal");
        CloseSelf();
        return;
    }
    // The request is moved out and its slot emptied, so a later opening without a fresh Setup
    // counts as a missing request instead of showing this prize again.
    const COpenClaimPrizeSignal request = std::move(*_pendingRequest);
    _pendingRequest.reset();
    const auto flow =
        std::ranges::find_if(_flows, [&request](const IClaimPrizeFlow* candidate) { return candidate->Context() == request.Context; });
    if (flow == _flows.end())
    {
        // Closed like a missing request, so that the opening and its input lock end.
        LogError("No claim prize flow registered for context: {}", EnumName(request.Context));
        _activeFlow = nullptr;
        CloseSelf();
        return;
    }
    if (!(*flow)->CanRecordClaimOf(request.EventInstanceId))
    {
        // Nothing shows and nothing is booked, so the prize stays claimable where it was offered.
        LogWarning("{0}: a {1} prize that names no event to record it under is refused", LogContext(), EnumName(request.Context));
        _activeFlow = nullptr;
        CloseSelf();
        return;
    }
    // Set only once the flow has agreed to record the claim; while it is null, TryClaimPrize does
    // nothing. The index and event id are copied to members because the local request is gone by
    // the time Claim is pressed.
    _activeFlow = *flow;
    _pendingReward = request.Reward;
    _pendingRewardIndex = request.RewardIndex;
    _pendingEventInstanceId = request.EventInstanceId;
    IClaimPrizeFlow::Rewards rewards;
    try
    {
        rewards = _activeFlow->ResolveRewards(_pendingReward);
    }
    catch (...)
    {
        // Nothing can be shown, and the feature keeps its prize claimable.
        LogCurrentException(Format("{0}: resolving the {1} prize", LogContext(), EnumName(request.Context)));
        _activeFlow = nullptr;
        CloseSelf();
        return;
    }
    Reveal(rewards);
}

void CClaimPrizeMenu::OnMenuCloseStart()
{
    CMorvikMenuCore::OnMenuCloseStart();
    // Covers a close without a claim too, where PlayClaimCloseAsync did not run to bring back the
    // bar that Reveal hid.
    SetTopBarVisible(true, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
}

bool CClaimPrizeMenu::CanBeClosedByEscape()
{
    // With no active flow, as after a refused request, the menu may close; the same holds for a
    // chest-room prize once it is claimed.
    return !(_activeFlow && _activeFlow->Context() == EClaimPrizeContext::ChestRoom && !_isClaimed);
}

void CClaimPrizeMenu::CloseSelf()
{
    CloseThisMenu();
}

void CClaimPrizeMenu::SetTopBarVisible(bool visible, float delay, float duration)
{
    if (auto* topBar = PlayerTopBar())
    {
        topBar->SetVisibleAnimated(visible, delay, duration);
    }
}

void CClaimPrizeMenu::Reveal(const IClaimPrizeFlow::Rewards& rewards)
{
    // The earlier reveal's coroutine is stopped before its tweens, so it cannot start new ones on
    // cards that are about to be reset.
    _reveal.Cancel();
    CTweenRunner::Current().KillTweensOf(this);
    if (_menuFadeGroup)
    {
        // The close after a claim fades this group to 0, so a reopened menu would stay invisible
        // without this.
        _menuFadeGroup->SetAlpha(1);
    }
    _isClaimed = false;
    // A chest-room best prize is handed over once a visit: it leaves this menu only through Claim.
    SetCloseMenuOnBackgroundClick(_activeFlow->Context() != EClaimPrizeContext::ChestRoom);
    // Read before this menu changes the bar; PlayClaimCloseAsync uses it to decide whether the bar
    // ends up hidden and locked again.
    _topBarWasLocked = PlayerTopBar() && PlayerTopBar()->IsLocked();
    SetTopBarVisible(false, 0, 0.12f);
    // The layout comes first: ShowRowsInUse judges rows by the cards it switched on, and
    // PlayRewardsAsync reads the tags and the card list it fills.
    LayOutRewards(rewards);
    ShowRowsInUse();
    // The menu and token are parameters, not captures. Parameters are copied into the coroutine
    // frame, while captures would live in this temporary lambda and be gone when the coroutine
    // resumes.
    _reveal = [](CClaimPrizeMenu* menu, CCancellationToken token) -> CTask<>
    {
        co_await WhenAll({menu->PlayHeaderAsync(token), menu->PlayRewardsAsync(token), menu->PlayBackgroundAsync(token),
                          menu->PlayClaimButtonAsync(token)});
    }(this, CtsProvider().Token());
    _reveal.OwnedBy(*this).CancelledBy(CtsProvider().Token());
}

// Clears the booking data along with the visuals; a weapon entity or prize list left from an
// earlier reveal would otherwise be booked again with the next prize.
void CClaimPrizeMenu::ResetCards()
{
    _weaponRewardEntity.reset();
    _weaponTag = EValueEntity::None;
    _avatarTag = EValueEntity::None;
    _activeCurrencyRewards.clear();
    _prizeRewards.clear();
    _weaponRewardCard->CanvasGroup().SetAlpha(0);
    _weaponRewardCard->Object().SetActive(false);
    if (_avatarRewardCard)
    {
        _avatarRewardCard->CanvasGroup().SetAlpha(0);
        _avatarRewardCard->Object().SetActive(false);
    }
    for (const auto& card : _currencyCardRewards)
    {
        card->SetVisible(false);
        card->CanvasGroup().SetAlpha(0);
        card->Object().Transform().SetLocalScale(vec3(ClaimPrizeDetail::CardStartScale));
    }
}

// Sorts the rewards into what is shown and what is booked. Consumables and avatar tags go to
// _prizeRewards, which BookClaim runs through the inflation handler. A weapon tag goes only to
// _weaponRewardEntity, because BookClaim adds it to the user's weapons directly. A null entry
// fails both casts and is passed over without a log line.
void CClaimPrizeMenu::LayOutRewards(const IClaimPrizeFlow::Rewards& rewards)
{
    ResetCards();
    std::size_t consumables = 0;
    for (const auto& reward : rewards)
    {
        // The player model could not book an entity the game does not know, and the claim would fail halfway.
        if (reward && !_weaponsConfig->TryGetWeaponConfig(reward->Id()) && !_entityConfigs->GetOrDefault(reward->Id()))
        {
            LogError("ClaimPrizeMenu: {} is no entity this game knows; it is neither shown nor booked", EnumName(reward->Id()));
            continue;
        }
        if (auto consumable = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
        {
            _prizeRewards.push_back(consumable);
            // With 2 cards and 3 consumables, the first two take cards 0 and 1; the third finds
            // the counter at 2 and is left without a card, though it is already in the booking
            // list.
            if (consumables >= _currencyCardRewards.size())
            {
                // A content error: the prize is still booked, only not shown.
                LogError("ClaimPrizeMenu: {} x{} has no currency card left ({} cards); it is booked without one",
                         EnumName(consumable->Id()), consumable->Count(), _currencyCardRewards.size());
                ++consumables;
                continue;
            }
            const auto& card = _currencyCardRewards[consumables++];
            _activeCurrencyRewards.push_back(card);
            card->Setup(consumable, true, false, false);
        }
        else if (auto tag = std::dynamic_pointer_cast<ServerData::CTagValueEntity>(reward))
        {
            if (_weaponsConfig->TryGetWeaponConfig(tag->Id()))
            {
                _weaponRewardEntity = tag;
                _weaponTag = tag->Id();
                // Switched on, so that the row centres the cards in use.
                _weaponRewardCard->Object().SetActive(true);
                _weaponRewardCard->Setup(_weaponTag, true);
                _weaponRewardCard->CanvasGroup().SetAlpha(0);
                _weaponRewardCard->Object().Transform().SetLocalScale(vec3(ClaimPrizeDetail::CardStartScale));
            }
            else if (_avatarRewardCard)
            {
                _avatarRewardCard->Object().SetActive(true);
                _avatarRewardCard->Setup(tag->Id());
                // Added before the config check below, so a tag without an avatar config is booked
                // as well. That path leaves _avatarTag unset, and the tag is what the reveal and
                // the flight test.
                _prizeRewards.push_back(tag);
                if (!_avatarRewardCard->AvatarConfig())
                {
                    // Neither a rifle nor an avatar: still the player's, but there is nothing to show or fly.
                    LogError("ClaimPrizeMenu: {} is neither a rifle nor an avatar; it is booked without a card", EnumName(tag->Id()));
                    _avatarRewardCard->Object().SetActive(false);
                    continue;
                }
                _avatarTag = tag->Id();
                _avatarRewardCard->CanvasGroup().SetAlpha(0);
                _avatarRewardCard->Object().Transform().SetLocalScale(vec3(ClaimPrizeDetail::CardStartScale));
            }
            else
            {
                LogError("ClaimPrizeMenu: {} has no avatar card to show it; it is neither shown nor booked", EnumName(tag->Id()));
            }
        }
        else if (reward)
        {
            LogWarning("ClaimPrizeMenu: {} is no prize this menu shows; skipped", EnumName(reward->Id()));
        }
    }
}

void CClaimPrizeMenu::ShowRowsInUse()
{
    // Each row of cards is the cards' parent; an empty one would push the others off centre.
    std::vector<CObject*> rows;
    auto addRow = [&rows](CObject& card)
    {
        // Cards can share a parent, so a row already in the list is skipped and judged only once;
        // a card without a parent has no row to switch.
        if (CObject* row = card.Parent(); row && std::ranges::find(rows, row) == rows.end())
        {
            rows.push_back(row);
        }
    };
    addRow(_weaponRewardCard->Object());
    if (_avatarRewardCard)
    {
        addRow(_avatarRewardCard->Object());
    }
    for (const auto& card : _currencyCardRewards)
    {
        addRow(card->Object());
    }
    for (CObject* row : rows)
    {
        const std::vector<CObject*> cards = row->Children();
        // Every child of the row counts here, not only the reward cards: one other active child
        // keeps the row on.
        row->SetActive(std::ranges::any_of(cards, [](const CObject* card) { return card->ActiveSelf(); }));
    }
}

// Fade and scale run together from the alpha of 0 and the small start scale set during layout.
// Neither is awaited, so the caller goes on at once and several cards can come in together.
void CClaimPrizeMenu::ShowCard(CCanvasGroup& group, CTransform& transform)
{
    TweenFade(group, 1, 0.3f).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(this);
    TweenScale(transform, 1.0f, 0.32f).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(this).LinkTo(*this);
}

CTask<> CClaimPrizeMenu::PlayHeaderAsync(CCancellationToken token)
{
    CCanvasGroup& header = _headerPanel.CanvasGroup();
    header.SetAlpha(0);
    _headerPanel.RectTransform().Object().Transform().SetLocalScale(vec3(0.3f));
    _headerText->SetAlpha(0);
    // These two waits take no token: the header finishes even as the game resets.
    co_await DelayUnscaled(0.12f);
    CCanvasGroup* group = &header;
    TweenFade(*group, 0, 1, 0.36f).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(this);
    TweenScale(_headerPanel.RectTransform().Object().Transform(), 1.0f, 0.36f)
        .SetEase(EEase::OutBack)
        .SetUnscaled()
        .SetTarget(this)
        .LinkTo(*this);
    auto* background = _backgroundImage.Get();
    TweenFade(*background, 1, 0.2f).SetEase(EEase::OutSine).SetUnscaled().SetTarget(this);
    // The text appears 0.22 s into the header (0.12 + 0.1), while the panel is still growing; its
    // scale tween ends at 0.48 s.
    co_await DelayUnscaled(0.1f);
    _headerText->SetAlpha(1);
    co_await _headerTextAnimator->PlayAnim(token);
}

// Currency cards come in at 0.32 s and the rifle or avatar 0.2 s later, at 0.52 s. The waits take
// no token, so it is tested by hand after each one, before any card is touched.
CTask<> CClaimPrizeMenu::PlayRewardsAsync(CCancellationToken token)
{
    co_await DelayUnscaled(0.32f);
    token.ThrowIfCancellationRequested();
    for (const auto& card : _activeCurrencyRewards)
    {
        ShowCard(card->CanvasGroup(), card->Object().Transform());
        const int target = card->Entity() ? card->Entity()->Count() : 0;
        CEntityCurrencyReward* shown = card.Get();
        shown->UpdateValue(0);
        // For a count of 500 the card reads 0 for the first 0.2 s and reaches 500 after 0.5 s.
        // That is about 0.82 s into the reveal, before Claim can be pressed at 1 s. A card without
        // an entity stays at 0.
        TweenInt(*this, 0, target, 0.3f, [shown](int value) { shown->UpdateValue(value); }).SetDelay(0.2f).SetUnscaled().SetTarget(this);
    }
    co_await DelayUnscaled(0.2f);
    token.ThrowIfCancellationRequested();
    if (_weaponTag != EValueEntity::None)
    {
        ShowCard(_weaponRewardCard->CanvasGroup(), _weaponRewardCard->Object().Transform());
    }
    if (_avatarTag != EValueEntity::None && _avatarRewardCard)
    {
        ShowCard(_avatarRewardCard->CanvasGroup(), _avatarRewardCard->Object().Transform());
    }
}

CTask<> CClaimPrizeMenu::PlayBackgroundAsync(CCancellationToken)
{
    auto* background = _backgroundImage.Get();
    background->SetAlpha(0);
    _cloudsBackground->SetAlpha(0);
    TweenFade(*background, 0, 1, 0.2f).SetDelay(0.1f).SetEase(EEase::OutSine).SetUnscaled().SetTarget(this);
    CCanvasGroup* clouds = _cloudsBackground.Get();
    // Only the clouds are awaited: their 0.8 s outlasts the image fade started above, which is
    // over after 0.3 s.
    co_await TweenFade(*clouds, 0, 1, 0.8f).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(this);
}

CTask<> CClaimPrizeMenu::PlayClaimButtonAsync(CCancellationToken token)
{
    CCanvasGroup& panel = _buttonPanel.CanvasGroup();
    CRectTransform& rect = _buttonPanel.RectTransform();
    panel.SetAlpha(0);
    // Nothing to press before it is there to be seen.
    panel.SetInteractable(false);
    // Measured from the remembered height, not the current one, so an interrupted rise does not
    // add up. With a resting y of 120 the panel starts at 40 and climbs back to 120.
    ClaimPrizeDetail::SetAnchoredY(rect, _normalClaimButtonContentPositionY - ClaimPrizeDetail::ClaimButtonRise);
    co_await DelayUnscaled(1);
    token.ThrowIfCancellationRequested();
    panel.SetInteractable(true);
    CCanvasGroup* group = &panel;
    CRectTransform* target = &rect;
    TweenFade(*group, 0, 1, 0.2f).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(this);
    co_await TweenFloat(*this, rect.AnchoredPosition().y, _normalClaimButtonContentPositionY, 0.2f,
                        [target](float y) { ClaimPrizeDetail::SetAnchoredY(*target, y); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled()
        .SetTarget(this);
}

void CClaimPrizeMenu::TryClaimPrize()
{
    if (_isClaimed || !_activeFlow)
    {
        return;
    }
    // Raised before booking, so a press that arrives while the booking is being handled cannot
    // book a second time. Reveal lowers it again for the next prize.
    _isClaimed = true;
    BookClaim();
}

void CClaimPrizeMenu::BookClaim()
{
    // Pairs each currency with its card's object as the visual source in the gain signal. This
    // list does not decide what is booked: a consumable without a card is missing here but still
    // in _prizeRewards.
    std::vector<CRewardWithVisualSource> particles;
    for (const auto& card : _activeCurrencyRewards)
    {
        if (card->IsActive() && card->Entity())
        {
            particles.push_back(
                {std::const_pointer_cast<ServerData::CConsumableValueEntity>(card->Entity()), CRef<CObject>(card->Holder().Object())});
        }
    }
    if (_weaponRewardEntity)
    {
        // Owned, not equipped: the player picks it in the armory.
        const ServerData::CWeaponConfig* weapon = _weaponsConfig->TryGetWeaponConfig(_weaponTag);
        _user->Weapons().AddDynamicWeapon(weapon->Id(), _weaponsConfig->GetNextTiers(weapon->Id()), false);
    }
    // The handler's list, not the one the cards were set up from, is what gets booked and what the
    // flow is told about.
    IClaimPrizeFlow::Rewards booked = _inflationHandler->GetModifiedRewards(_prizeRewards);
    try
    {
        Bus().Send(CEntitiesGainedSignal(_activeFlow->GainSource(), std::string(), std::move(particles), booked));
    }
    catch (...)
    {
        // The feature records no claim, so its prize stays claimable; the menu must not be left with a dead Claim.
        LogCurrentException(Format("{0}: booking the prize", LogContext()));
        CloseSelf();
        return;
    }
    // The weapon is appended last, so a flow that reads only the first entry gets it just when
    // nothing else was booked.
    IClaimPrizeFlow::Rewards claimed = std::move(booked);
    if (_weaponRewardEntity)
    {
        claimed.push_back(_weaponRewardEntity);
    }
    _activeFlow->OnRewardsClaimed(claimed, _pendingRewardIndex, _pendingEventInstanceId);
    // Not awaited, so the button's action returns while the flow's follow-up plays on.
    _activeFlow->RunPostClaimAsync(CRef<IClaimPrizeMenuView>(this), CtsProvider().Token()).Forget();
}

// Needs an avatar card and dereferences it unchecked; PlayClaimCloseAsync tests for one before
// calling.
CTask<> CClaimPrizeMenu::PlayAvatarFlightAsync(CCancellationToken token)
{
    if (_avatarStartDelay > 0)
    {
        co_await DelayUnscaled(_avatarStartDelay);
        token.ThrowIfCancellationRequested();
    }
    CAvatarRewardCard& card = *_avatarRewardCard;
    card.SetIconVisible(false);
    std::vector<CTask<>> flight{card.PlayFadeSlideOutAsync(token)};
    auto* topBar = PlayerTopBar();
    // Without a top bar, or without an avatar rect on it, there is no target to fly to and only
    // the card's fade-out plays.
    if (auto avatar = topBar ? topBar->AvatarRectTransform() : CRef<CRectTransform>())
    {
        flight.push_back(_avatarParticleElement->Run(card.IconRectTransform(), *avatar, _avatarTag, token));
    }
    co_await WhenAll(std::move(flight));
}

// Runs in a fixed order: show the bar, fly the avatar to it, fade the menu, close, then settle the
// bar for the screen below. Each stage is awaited, so the avatar has landed before the menu fades.
CTask<> CClaimPrizeMenu::PlayClaimCloseAsync(CCancellationToken token)
{
    auto* topBar = PlayerTopBar();
    if (topBar)
    {
        topBar->SetLock(false);
        topBar->SetVisibleAnimated(true, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
    }
    if (_avatarTag != EValueEntity::None && _avatarRewardCard)
    {
        co_await PlayAvatarFlightAsync(token);
    }
    if (_menuFadeGroup)
    {
        CCanvasGroup* group = _menuFadeGroup.Get();
        co_await TweenFade(*group, 0, _menuFadeDuration).SetEase(_menuFadeEase).SetUnscaled().SetTarget(this);
        token.ThrowIfCancellationRequested();
    }
    if (topBar)
    {
        // Held from just before the close until the wait after it has passed; the code below takes
        // a lock still in place as its sign to settle the bar.
        topBar->SetLock(true);
    }
    CloseSelf();
    co_await DelayUnscaled(_topBarFadeDelay);
    token.ThrowIfCancellationRequested();
    // Looked up again because the pointer read at the start may be out of date after the waits. If
    // the lock is already off, something else has released it, and the bar is left as it is.
    topBar = PlayerTopBar();
    if (topBar && topBar->IsLocked())
    {
        topBar->SetLock(false);
        // The screen below gets the top bar back as it had it: hidden under a menu that hid it, shown otherwise.
        if (_topBarWasLocked)
        {
            topBar->SetVisibleAnimated(false, 0, _topBarFadeDuration);
            topBar->SetLock(true);
        }
    }
}

} // namespace Morvik
