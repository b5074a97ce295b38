/*
 * Runs one visit to the lucky wheel, from the opening animation to loading the mission. The spin
 * count steers it: StartSpin reads it to choose the free or the boosted wheel and then raises it,
 * so a later claim can tell which wheel has just turned. RepaintWheel fills `_paintedWheel`,
 * DrawEntry picks an entry from it, and the rotator turns to that entry's card; OnSpinFinished
 * then claims at once or leaves the choice to the footer. The animations are coroutines cancelled
 * through one renewable source, and scope guards settle the view when one is cut short.
 * SetMissionData has to run before StartMission, which throws without a chapter and a mission.
 */
#include "game/ui/luckywheel/LuckyWheelMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/values/CountBonusValue.h"
#include "data/values/EGlobalVariable.h"
#include "data/weapons/EWeaponId.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/luckywheel/LuckyWheelFooter.h"
#include "game/ui/luckywheel/LuckyWheelRewardCard.h"
#include "game/ui/luckywheel/LuckyWheelRotator.h"

#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CLuckyWheelMenu);

using namespace Platform;
using ServerData::CLuckyWheelConfig;
using ServerData::CLuckyWheelPrize;
using ServerData::EBonusValueId;
using ServerData::EGlobalVariable;

namespace LuckyWheelMenuDetail
{

constexpr int PreviewVariant = 2;
// Under this variant a visit opens with the spin count at 1, which skips the free wheel.
constexpr int BoostedFirstVariant = 3;
/// The gold a gold segment gives under the remote gold test, on the normal and on the boosted wheel.
constexpr int TestGoldOnNormalWheel = 1;
constexpr int TestGoldOnBoostedWheel = 10;

// A variable the user has no entry for reads as 0, so a player without a record counts as having
// made no spins.
int IntVariable(const CUserGlobalVariables& variables, EGlobalVariable id)
{
    const CGlobalVariable* variable = nullptr;
    return variables.TryGetValue(id, variable) ? variable->IntValue() : 0;
}

// An empty prize counts as missing too: SameBonusIds finds two empty prizes equal, so an empty
// scripted prize would otherwise match an empty segment.
bool HasMissingBonus(const CLuckyWheelPrize& prize)
{
    return prize.empty() || std::ranges::any_of(prize, [](const auto& bonus) { return bonus == nullptr; });
}

// Compares ids position by position and ignores amounts, so a scripted gold prize still matches a
// segment whose gold was changed by the remote test. The same ids in another order do not match,
// nor does a null bonus on either side.
bool SameBonusIds(const CLuckyWheelPrize& a, const CLuckyWheelPrize& b)
{
    return a.size() == b.size() && std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x && y && x->Id() == y->Id(); });
}

} // namespace LuckyWheelMenuDetail

// Constructor and destructor are defined here because the header forward-declares CInputLock, and
// the unique_ptr member needs the complete type to delete it.
CLuckyWheelMenu::CLuckyWheelMenu() = default;
CLuckyWheelMenu::~CLuckyWheelMenu() = default;

EInputLockLayer CLuckyWheelMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CLuckyWheelMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                             const ServerData::CLuckyWheelsBaseConfig& luckyWheelsConfig, IRemoteConfig& remoteConfig, CUser& user)
{
    // The base takes the audio manager as well; this class keeps its own reference for the spin
    // and claim sounds.
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _luckyWheelsConfig = &luckyWheelsConfig;
    _remoteConfig = &remoteConfig;
    _user = &user;
    _audio = &audioManager;
}

void CLuckyWheelMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // The mission's energy is spent: a tap beside the wheel must not close it without the mission.
    SetCloseMenuOnBackgroundClick(false);
    // Created once and kept: adding and removing the lock must name the same object, and visits
    // share it.
    _animationInputLock = std::make_unique<CInputLock>(std::string(AnimationLockName), EInputLockLayer::MenuOverMenu, true);
}

void CLuckyWheelMenu::SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig,
                                     const ServerData::CMissionConfig* missionConfig)
{
    _missionData = {chapterConfig, missionConfig};
    // Without this reset, a weapon set for an earlier visit would be taken into this mission. The
    // other override fields may keep old values, since StartMission replaces them while the flag
    // is false.
    _hasWeaponOverride = false;
}

void CLuckyWheelMenu::SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig,
                                     const ServerData::CMissionConfig* missionConfig, ServerData::EWeaponId weaponId, int weaponTier,
                                     bool isWeaponPreview)
{
    // Only the pointers are kept, so both configs must outlive the visit up to StartMission.
    _missionData = {chapterConfig, missionConfig};
    _hasWeaponOverride = true;
    _overrideWeaponId = weaponId;
    _overrideWeaponTier = weaponTier;
    _overrideIsWeaponPreview = isWeaponPreview;
}

CLuckyWheelFooter& CLuckyWheelMenu::Footer() const
{
    return *_footer;
}

CLuckyWheelRotator& CLuckyWheelMenu::Rotator() const
{
    return *_rotator;
}

CLuckyWheelRewardCard* CLuckyWheelMenu::WinRewardCard() const
{
    return _winRewardCard.Get();
}

// Also true in the rotator's Claiming state, when the wheel has stopped but its prize is not yet
// claimed.
bool CLuckyWheelMenu::IsWheelSpinning() const
{
    return _rotator->CurrentState() != ELuckyWheelState::Waiting;
}

void CLuckyWheelMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    using namespace LuckyWheelMenuDetail;
    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsVariant).IntValue;
    _isPremiumRewardClaimed = false;
    _isSpinClaimed = false;
    _isMissionStarted = false;
    _winRewardCard = nullptr;
    // The count names the next spin: 0 is the free wheel, 1 the boosted one, 2 means none is left.
    // Starting at 1 leaves the visit with a single, boosted spin.
    _countSpins = variant == BoostedFirstVariant ? 1 : 0;
    // The remote number is cast unchecked; WheelConfig falls back to the default wheels for a
    // value the tables do not have. It must be set before RepaintWheel, which looks the wheel up
    // by it.
    _luckyWheelVariant =
        static_cast<ServerData::ELuckyWheelVariant>(_remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelRewardsVariant).IntValue);
    _user->GlobalVariables().SetVariable(EGlobalVariable::LuckyWheelShowed, true);
    RepaintWheel(_countSpins == 0);
    {
        const auto token = RenewAnimationCts();
        PlayOpenAnimation(token).OwnedBy(*this).CancelledBy(token).Forget();
    }
    _rotator->SetEnabled(true);
    _boostedRewardsTitleText->Object().SetActive(false);
}

void CLuckyWheelMenu::OnMenuCloseEnd()
{
    _rotator->SetEnabled(false);
    // Cancelling before the base finishes closing ends animations still waiting on this source;
    // the sound and the input lock are then cleared in case a spin was cut short.
    if (_animationCts)
    {
        _animationCts->Cancel();
        _animationCts.reset();
    }
    StopSpinSound();
    RemoveAnimationLock();
    CMorvikMenuCore::OnMenuCloseEnd();
}

// Null when the default variant has no wheel either, so callers must check the result.
const CLuckyWheelConfig* CLuckyWheelMenu::WheelConfig(bool isFree) const
{
    const auto find = [this, isFree](ServerData::ELuckyWheelVariant variant)
    { return isFree ? _luckyWheelsConfig->GetFreeLuckyWheelConfig(variant) : _luckyWheelsConfig->GetBoostedLuckyWheelConfig(variant); };
    if (const auto* wheel = find(_luckyWheelVariant))
    {
        return wheel;
    }
    // A remote variant the tables do not know spins the default wheels rather than none.
    LogWarning("LuckyWheelMenu: no {} wheel for rewards variant {}, the default one spins", isFree ? "free" : "boosted",
               static_cast<int>(_luckyWheelVariant));
    return find(ServerData::ELuckyWheelVariant::Default);
}

void CLuckyWheelMenu::RepaintWheel(bool isFree)
{
    using namespace LuckyWheelMenuDetail;
    _paintedWheel.clear();
    if (const auto* wheel = WheelConfig(isFree))
    {
        // Works on a copy because the gold test below replaces bonuses in it, while the config
        // keeps its own amounts.
        _paintedWheel = wheel->BonusChanceMap();
    }
    const bool testGold = _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelHcRewardsVariant).IntValue == 1;
    for (auto& entry : _paintedWheel)
    {
        // Only the first bonus of a prize is looked at. With the test on, a segment of 5 gold
        // becomes 1 on the normal wheel and 10 on the boosted one; gold in a later position keeps
        // its amount.
        if (testGold && !entry.Prize.empty() && entry.Prize.front() && entry.Prize.front()->Id() == EBonusValueId::Gold)
        {
            entry.Prize.front() =
                ServerData::CCountBonusValue::CreateNew(EBonusValueId::Gold, isFree ? TestGoldOnNormalWheel : TestGoldOnBoostedWheel);
        }
    }
    if (_paintedWheel.size() != _rewardCards.size())
    {
        LogError("LuckyWheelMenu: the wheel has {} prizes for {} cards", _paintedWheel.size(), _rewardCards.size());
    }
    // Entry i goes to card i, a pairing FindWinCard falls back on. With 8 prizes and 6 cards,
    // entries 0 to 5 are painted, but 6 and 7 remain in the draw.
    for (std::size_t i = 0; i < _paintedWheel.size() && i < _rewardCards.size(); ++i)
    {
        _rewardCards[i]->Repaint(_paintedWheel[i].Prize, static_cast<int>(i));
    }
    _rotator->ChangeVisual(isFree);
    _rotator->StartNewWaitingSpin();
}

// Subtracts each chance in turn until the roll is used up. With chances 50, 30 and 20, a roll of
// 60 leaves 10 after the first entry and -20 after the second, so index 1 wins. A roll of exactly
// 50 reaches 0 at the first entry, so a boundary belongs to the earlier one.
std::optional<std::size_t> CLuckyWheelMenu::PickWeighted(const std::vector<CLuckyWheelConfig::SPrizeChance>& entries, float roll)
{
    if (entries.empty())
    {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        roll -= entries[i].Chance;
        if (roll <= 0.0f)
        {
            return i;
        }
    }
    return entries.size() - 1;
}

// The player's first spins of each kind follow a scripted list, indexed by how many spins of that
// kind were made before. With three scripted prizes, counts 0, 1 and 2 use the list and later
// spins are random. Returns an index into `_paintedWheel`, or nothing when that is empty.
std::optional<std::size_t> CLuckyWheelMenu::DrawEntry(bool isFree) const
{
    using namespace LuckyWheelMenuDetail;
    const auto* wheel = WheelConfig(isFree);
    const int spinsMade = IntVariable(_user->GlobalVariables(),
                                      isFree ? EGlobalVariable::LuckyWheelCountFreeSpins : EGlobalVariable::LuckyWheelCountBoostedSpins);
    if (wheel && spinsMade >= 0 && static_cast<std::size_t>(spinsMade) < wheel->ScriptedBonusMap().size())
    {
        const auto& scripted = wheel->ScriptedBonusMap()[static_cast<std::size_t>(spinsMade)];
        // A scripted prize with a missing bonus ends the loop before its first pass, which leads
        // to the warning and the random draw.
        for (std::size_t i = 0; i < _paintedWheel.size() && !HasMissingBonus(scripted); ++i)
        {
            if (SameBonusIds(_paintedWheel[i].Prize, scripted))
            {
                return i;
            }
        }
        LogWarning("LuckyWheelMenu: scripted prize {} is on no segment, the spin is drawn at random", spinsMade);
    }
    // The roll is scaled to the sum of the chances, so they need not add up to 1 or 100.
    float total = 0.0f;
    for (const auto& entry : _paintedWheel)
    {
        total += entry.Chance;
    }
    return PickWeighted(_paintedWheel, CRandomSource::Global().Range(0.0f, total));
}

// Takes the first card that shows the prize, even when a later card was the drawn entry. The
// result is null when no card matches and the entry lies beyond the cards.
Platform::CRef<CLuckyWheelRewardCard> CLuckyWheelMenu::FindWinCard(const CLuckyWheelPrize& reward, std::size_t entry) const
{
    for (const auto& card : _rewardCards)
    {
        if (card && card->HasBonuses(reward))
        {
            return card;
        }
    }
    // Entry i paints card i, so that card is the drawn one even when its set no longer reads the same.
    LogWarning("LuckyWheelMenu: no card shows the drawn prize {}, its segment's card stands for it", entry);
    return entry < _rewardCards.size() ? _rewardCards[entry] : Platform::CRef<CLuckyWheelRewardCard>();
}

void CLuckyWheelMenu::StartSpin(bool isVideoSpin)
{
    // Checked before anything is drawn or counted, so a refused press leaves no trace in the
    // player's spin counters.
    if (_rotator->CurrentState() != ELuckyWheelState::Waiting || _countSpins > 1 || _isMissionStarted)
    {
        return;
    }
    const bool isFree = _countSpins == 0;
    const auto entry = DrawEntry(isFree);
    const auto card = entry ? FindWinCard(_paintedWheel[*entry].Prize, *entry) : Platform::CRef<CLuckyWheelRewardCard>();
    if (!card)
    {
        // Nothing to stop on: the visit ends with the mission rather than a wheel that cannot be left.
        LogError("LuckyWheelMenu: the wheel has no prize to spin to");
        StartMission();
        return;
    }
    const auto& reward = _paintedWheel[*entry].Prize;
    Bus().Send(CLuckyWheelSpinStartSignal(isFree ? ELuckyWheelSpinType::Normal : ELuckyWheelSpinType::Boosted, reward, isVideoSpin));
    _winRewardCard = card;
    _isSpinClaimed = false;
    // The lock outlasts this method. The end of the wheel switch, StartMission or closing the menu
    // takes it off.
    AddAnimationLock();
    // Must come before the handle is overwritten below, or an earlier sound could no longer be
    // stopped.
    StopSpinSound();
    if (auto& clip = isFree ? _normalSpinClip : _boostedSpinClip)
    {
        _spinSound = _audio->PlaySound2D(*clip, false).Guid;
    }
    _rotator->StartSpin(*card, !isFree);
    {
        // Uses the current source as it stands, because renewing it would cancel animations still
        // running on it.
        const auto token = _animationCts ? _animationCts->Token() : RenewAnimationCts();
        PlayFooterHide(token).OwnedBy(*this).CancelledBy(token).Forget();
    }
    // Raised after DrawEntry, which needs the count before this spin, and before OnSpinFinished,
    // which expects this spin to be included.
    _user->GlobalVariables().IncrementValue(isFree ? EGlobalVariable::LuckyWheelCountFreeSpins
                                                   : EGlobalVariable::LuckyWheelCountBoostedSpins);
    // From here on the count is 1 after the free spin and 2 after the boosted one, which is why
    // the claim tests for more than 1.
    ++_countSpins;
}

void CLuckyWheelMenu::OnSpinFinished(bool isPremium)
{
    if (isPremium)
    {
        _confettiParticle->Play();
        _winRewardCard->PlayRewardParticle();
    }
    const int boostedSpins = LuckyWheelMenuDetail::IntVariable(_user->GlobalVariables(), EGlobalVariable::LuckyWheelCountBoostedSpins);
    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsVariant).IntValue;
    // The count already includes this spin: the first and second boosted spins claim at once, and
    // the third offers the choice under variants 2 and up. On that path nothing is booked until
    // ClaimSpinReward is called.
    if (isPremium && boostedSpins > FreeBoostedSpins && variant > 1)
    {
        _footer->ShowPremiumContentAfterSpin();
        _winRewardCard->PulseCard(true);
        return;
    }
    ClaimSpinReward();
}

void CLuckyWheelMenu::ClaimSpinReward()
{
    // Two quick taps on a claim button, or a claim after the mission was chosen, book nothing more.
    if (_isSpinClaimed || _isMissionStarted || !_winRewardCard || _rotator->CurrentState() != ELuckyWheelState::Claiming)
    {
        return;
    }
    // Set before the claim coroutine starts, so a second call returns at the check above.
    _isSpinClaimed = true;
    StopSpinSound();
    // Renewing cancels a footer hide that is still running; its guard then puts the footer into
    // its hidden state at once.
    const auto token = RenewAnimationCts();
    const bool premium = _countSpins > 1;
    if (auto& clip = premium ? _boostedRewardClaimClip : _normalRewardClaimClip)
    {
        _audio->PlaySound2D(*clip, false);
    }
    PlayClaim(token).OwnedBy(*this).CancelledBy(token).Forget();
}

CTask<> CLuckyWheelMenu::PlayClaim(CCancellationToken token)
{
    const bool premium = _countSpins > 1;
    // Recorded before the wait, since StartMission sends it with the finished signal.
    _isPremiumRewardClaimed = premium;
    _winRewardCard->ClaimReward(premium);
    if (premium)
    {
        _footer->OnHideAnimationInterrupted();
        if (auto* footerGroup = _footer->Object().GetComponent<CCanvasGroup>())
        {
            footerGroup->SetInteractable(false);
        }
    }
    const int boostedSpins = LuckyWheelMenuDetail::IntVariable(_user->GlobalVariables(), EGlobalVariable::LuckyWheelCountBoostedSpins);
    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsVariant).IntValue;
    // Picks the length of the wait only; a boosted claim goes on to the mission either way. The
    // first two boosted spins, or variant 1, wait 2.5 seconds; a third boosted spin under variant
    // 2 waits 0.82, like a claim on the free wheel.
    const bool endsAtOnce = premium && (boostedSpins <= FreeBoostedSpins || variant == 1);
    co_await Delay(endsAtOnce ? PremiumClaimWait : ClaimWait);
    if (premium)
    {
        StartMission();
        co_return;
    }
    co_await PlayWheelSwitch(token);
    RemoveAnimationLock();
}

void CLuckyWheelMenu::StartMission()
{
    if (_isMissionStarted || State() != OrvaneEngine::EMenuState::Opened)
    {
        return;
    }
    const auto& [chapter, mission] = _missionData;
    // Checked before the started flag is set or the menu closes, so the throw leaves the visit's
    // state unchanged.
    if (!chapter || !mission)
    {
        throw std::logic_error("the lucky wheel opened without its mission");
    }
    _isMissionStarted = true;
    CloseThisMenu();
    RemoveAnimationLock();
    auto weaponId = _overrideWeaponId;
    int weaponTier = _overrideWeaponTier;
    bool isPreview = _overrideIsWeaponPreview;
    // Without an override the weapon is read now rather than when the menu opened. A player with
    // nothing equipped goes in with None at tier 1.
    if (!_hasWeaponOverride)
    {
        const auto& weapon = _user->Weapons().EquippedWeapon();
        weaponId = weapon ? weapon->Id() : ServerData::EWeaponId::None;
        weaponTier = weapon ? weapon->Tier() : 1;
        isPreview = false;
    }
    CLoadMissionTask task(*chapter, *mission, weaponId, weaponTier, isPreview);
    // The finished signal goes out before the load task is processed, so its listeners are told
    // first.
    Bus().Send(CLuckyWheelFinishedSignal(_isPremiumRewardClaimed));
    Bus().ProcessTask(task);
}

void CLuckyWheelMenu::AddAnimationLock()
{
    Events().AddInputLocker(*_animationInputLock);
}

void CLuckyWheelMenu::RemoveAnimationLock()
{
    // A scene that goes may take its event system, and the lock with it, before the menu's animation ends.
    if (_animationInputLock && EventSystem)
    {
        Events().RemoveInputLocker(*_animationInputLock);
    }
}

// Cancels whatever still runs on the old source before replacing it, so two claim, switch or
// opening animations do not drive the same content together.
CCancellationToken CLuckyWheelMenu::RenewAnimationCts()
{
    if (_animationCts)
    {
        _animationCts->Cancel();
    }
    _animationCts = CtsProvider().GetNewLinkedCts();
    return _animationCts->Token();
}

void CLuckyWheelMenu::StopSpinSound()
{
    if (_spinSound)
    {
        _audio->Stop(_spinSound);
        // Clearing the handle makes a repeated call do nothing.
        _spinSound = {};
    }
}

// Turns a tween into a task so that WhenAll can wait for it beside the footer's tasks. The tween
// is taken by value and so lives in the coroutine frame while it is awaited.
CTask<> CLuckyWheelMenu::Await(CTween tween)
{
    co_await tween;
}

CTask<> CLuckyWheelMenu::PlayOpenAnimation(CCancellationToken token)
{
    bool finished = false;
    // Runs on completion and on cancellation alike. The lock goes in both cases, while the jump to
    // the end state is for an opening that was cut short. Declared after `finished`, the guard is
    // destroyed first and can still read it.
    CScopeGuard endState(
        [this, &finished]
        {
            RemoveAnimationLock();
            if (!finished && ContentStands())
            {
                SetOpenedState();
            }
        });
    _rootContent->SetAlpha(0.0f);
    AddAnimationLock();
    auto& header = *_headerLogoContent.Transform;
    header.SetAnchoredPosition({header.AnchoredPosition().x, HeaderHiddenY});
    _headerLogoContent.Group->SetAlpha(0.0f);
    _wheelContent.Group->SetAlpha(0.0f);
    _wheelContent.Transform->Object().Transform().SetLocalScale(vec3(0.0f));

    co_await NextFrame();
    _footer->Repaint();
    _footer->OnHideAnimationInterrupted();
    co_await DelayUnscaled(0.1);

    CCanvasGroup* root = _rootContent.Get();
    // Not among the awaited parts: at 0.26 seconds it is over before the wheel's 0.4 second
    // scaling, which is awaited.
    TweenFade(*root, 0.0f, 1.0f, 0.26f).SetEase(EEase::OutQuad);
    CCanvasGroup* headerGroup = _headerLogoContent.Group.Get();
    CCanvasGroup* wheelGroup = _wheelContent.Group.Get();
    std::vector<CTask<>> parts;
    parts.push_back(Await(TweenFade(*headerGroup, 0.0f, 1.0f, 0.22f).SetEase(EEase::InOutSine)));
    // Owned by the header, so the tween goes with it.
    parts.push_back(Await(TweenFloat(header, HeaderHiddenY, HeaderShownY, 0.25f,
                                     [&header](float y) { header.SetAnchoredPosition({header.AnchoredPosition().x, y}); })
                              .SetEase(EEase::InOutSine)));
    parts.push_back(Await(TweenFade(*wheelGroup, 0.0f, 1.0f, 0.25f).SetEase(EEase::InOutSine)));
    // No start value is given, so the scale grows from the zero set above.
    parts.push_back(Await(TweenScale(_wheelContent.Transform->Object().Transform(), 1.0f, 0.4f).SetEase(EEase::OutBack)));
    for (auto& task : _footer->PlayShowAnimationTasks(token))
    {
        parts.push_back(std::move(task));
    }
    co_await WhenAll(std::move(parts)).CancelledBy(token);
    finished = true;
}

bool CLuckyWheelMenu::ContentStands() const
{
    // A scene that goes takes the menu's content before the menu, whose animations then end with nothing to settle.
    return _rootContent && _footer && _headerLogoContent.Transform && _headerLogoContent.Group && _wheelContent.Group &&
           _wheelContent.Transform;
}

// Holds the same end values as the tweens in PlayOpenAnimation, so a change to one must be made in
// the other.
void CLuckyWheelMenu::SetOpenedState()
{
    auto& header = *_headerLogoContent.Transform;
    header.SetAnchoredPosition({header.AnchoredPosition().x, HeaderShownY});
    _headerLogoContent.Group->SetAlpha(1.0f);
    _footer->OnShowAnimationInterrupted();
    _wheelContent.Group->SetAlpha(1.0f);
    _wheelContent.Transform->Object().Transform().SetLocalScale(vec3(1.0f));
    _rootContent->SetAlpha(1.0f);
}

// Ends with the footer hidden whether the animation completes or is cancelled.
CTask<> CLuckyWheelMenu::PlayFooterHide(CCancellationToken token)
{
    bool finished = false;
    CScopeGuard hidden(
        [this, &finished]
        {
            if (!finished && _footer)
            {
                _footer->OnHideAnimationInterrupted();
            }
        });
    co_await WhenAll(_footer->PlayHideAnimationTasks(token)).CancelledBy(token);
    finished = true;
}

CTask<> CLuckyWheelMenu::PlayWheelSwitch(CCancellationToken token)
{
    bool finished = false;
    // Covers both halves of the switch: the footer is still hidden from the spin during the first,
    // and a cancellation there must bring it back too.
    CScopeGuard shown(
        [this, &finished]
        {
            if (!finished && _footer)
            {
                ShowFooterAtOnce();
            }
        });
    CCanvasGroup* wheelGroup = _wheelContent.Group.Get();
    CTransform& wheel = _wheelContent.Transform->Object().Transform();
    {
        std::vector<CTask<>> out;
        out.push_back(Await(TweenFade(*wheelGroup, 0.0f, 0.36f).SetEase(EEase::InOutSine)));
        out.push_back(Await(TweenScale(wheel, 0.2f, 0.32f).SetEase(EEase::InBack)));
        co_await WhenAll(std::move(out)).CancelledBy(token);
    }
    // Done between the halves, while the wheel is faded out, so the player does not see the prizes
    // change.
    RepaintWheel(false);
    _footer->Repaint();
    _boostedRewardsTitleText->Object().SetActive(true);
    std::vector<CTask<>> in;
    in.push_back(_boostedRewardsTitleAnim->PlayAnim(token));
    in.push_back(Await(TweenFade(*wheelGroup, 0.0f, 1.0f, 0.32f).SetEase(EEase::InOutSine)));
    // Grows from the 0.2 the first half shrank the wheel to.
    in.push_back(Await(TweenScale(wheel, 1.0f, 0.32f).SetEase(EEase::OutBack)));
    for (auto& task : _footer->PlayShowAnimationTasks(token))
    {
        in.push_back(std::move(task));
    }
    co_await WhenAll(std::move(in)).CancelledBy(token);
    finished = true;
}

void CLuckyWheelMenu::ShowFooterAtOnce()
{
    _footer->OnShowAnimationInterrupted();
}

} // namespace Morvik
