/*
 * Takes one chest from closed to opened with its reward. A click on a closed chest only invokes
 * _clicked with the chest; the opening itself runs through SetUnlockedAsync, and SetLocked puts
 * the chest back. _isUnlocked gates clicks, locked shakes, idle pulses and animated multiplier
 * changes. Motion and timing are left to the visuals object, while this class sets texts, sprites
 * and sounds and holds the cancellation source by which a newer multiplier change replaces a
 * running one. Inject has to come before calls that use the services.
 */
#include "game/ui/chestroom/ChestRoomChest.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/audio/IAudioManager.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/player/chestroom/ChestRoomRewardIconProvider.h"
#include "game/ui/chestroom/ChestRoomChestVisuals.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

void CChestRoomChest::Inject(CChestRoomRewardIconProvider& rewardIconProvider, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ITranslation& translation)
{
    _rewardIconProvider = rewardIconProvider;
    _audioManager = audioManager;
    _translation = translation;
}

void CChestRoomChest::Initialize()
{
    // A repeated call ends here, so the button's action is set once.
    if (_initialized)
    {
        return;
    }
    _initialized = true;
    // The action is stored in the button and may be called when the chest is gone, so it holds a
    // reference it can test instead of a bare this.
    CRef<CChestRoomChest> self(*this);
    _openButton->SetAction(
        [self]
        {
            if (self)
            {
                self->OnOpenClicked();
            }
        });
}

CChestRoomChestVisuals& CChestRoomChest::Visuals() const
{
    return *_visuals;
}

CRef<CObject> CChestRoomChest::ParticleSource() const
{
    return CRef<CObject>(const_cast<CObject&>(Object()));
}

void CChestRoomChest::OnOpenClicked()
{
    // SetUnlockedAsync raises the flag at its start, so clicks are ignored during the opening as
    // well as after it.
    if (_isUnlocked)
    {
        return;
    }
    _clicked.Invoke(CRef<CChestRoomChest>(*this));
}

void CChestRoomChest::ShowClosedLook(bool closed)
{
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_closedContentGroup, closed);
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_claimedContentGroup, !closed);
}

void CChestRoomChest::SetLocked(int multiplier)
{
    // Undoes what an opening leaves behind: the flag, the claimed look, the keys and the glow
    // pulse. The multiplier is set without animation, which also cancels a change still running.
    _isUnlocked = false;
    ShowClosedLook(true);
    _visuals->StopLockedShake();
    _visuals->ResetOpeningKeys();
    _visuals->SetGlowPulseActive(false);
    SetMultiplierInstant(multiplier);
}

void CChestRoomChest::CancelMultiplierAnimation()
{
    if (_multiplierAnimationCts)
    {
        _multiplierAnimationCts->Cancel();
        _multiplierAnimationCts.reset();
    }
}

// Cancels the previous change before making a new source, so this chest has at most one live
// multiplier animation.
CCancellationToken CChestRoomChest::RenewMultiplierAnimation(CCancellationToken token)
{
    CancelMultiplierAnimation();
    // The chest's end cancels it too (OnDestroy), as does the caller's token.
    _multiplierAnimationCts = CCancellationSource::CreateLinked({token});
    return _multiplierAnimationCts->Token();
}

void CChestRoomChest::SetMultiplierInstant(int multiplier)
{
    // Cancelled before the text is written, so a running count-up is told to stop before the new
    // value goes up.
    CancelMultiplierAnimation();
    _displayedMultiplier = multiplier;
    SetMultiplierValue(multiplier);
    // The ribbon shows from x2 upward; a multiplier of 1 hides it.
    _visuals->SetRibbonRevealedInstant(multiplier > 1);
}

void CChestRoomChest::SetMultiplierValue(int value)
{
    std::string unit = _translation->GetText("Generic.Value").value_or("");
    _multiplierText->SetValue(Format("x{0} {1}", value, unit));
}

void CChestRoomChest::SetMultiplier(int multiplier)
{
    SetMultiplierAsync(multiplier, CCancellationToken::None()).Forget();
}

CTask<> CChestRoomChest::SetMultiplierAsync(int multiplier, CCancellationToken token)
{
    // _displayedMultiplier holds the target and not the number on screen, so asking again for a
    // target still being counted to returns at once.
    if (_isUnlocked || multiplier == _displayedMultiplier)
    {
        co_return;
    }
    int previous = _displayedMultiplier;
    // Stored before the first wait, so a later change starts from this target: during a count from
    // 2 to 5, a change to 8 begins its own count at 5.
    _displayedMultiplier = multiplier;
    CCancellationToken animation = RenewMultiplierAnimation(token);
    try
    {
        // True when the change crosses between 1 and 2, where the ribbon appears or goes. From 1
        // to 3 the sides differ, so the text is set at once and the ribbon animates; from 2 to 5
        // both sides are false and the number counts up instead.
        if ((previous < 2) != (multiplier < 2))
        {
            SetMultiplierValue(multiplier);
            co_await _visuals->PlayRibbonRevealAsync(multiplier > 1, animation);
            co_return;
        }
        CRef<CChestRoomChest> self(*this);
        co_await _visuals->PlayMultiplierCountUpAsync(
            previous, multiplier,
            [self](int value)
            {
                if (self)
                {
                    self->SetMultiplierValue(value);
                }
            },
            animation);
    }
    catch (const CTaskCancelled&)
    {
        // A newer change of this chest took over and goes on from here; only the caller's own cancellation reaches
        // the caller, so the other chests changing with this one are left to finish.
        if (token.IsCancellationRequested())
        {
            throw;
        }
        co_return;
    }
    // A count cut short still leaves the label on the multiplier the chest stands at.
    if (_displayedMultiplier == multiplier)
    {
        SetMultiplierValue(multiplier);
    }
}

void CChestRoomChest::PlaySound(const std::shared_ptr<OrvaneEngine::CAudioClip>& clip)
{
    if (clip)
    {
        _audioManager->PlaySound2D(*clip, false);
    }
}

void CChestRoomChest::PlayLockedShake()
{
    if (_isUnlocked)
    {
        return;
    }
    PlaySound(_lockedClickSound);
    _visuals->PlayLockedShake();
}

CTask<> CChestRoomChest::PlayIdlePulseAsync(CCancellationToken token)
{
    if (_isUnlocked)
    {
        co_return;
    }
    co_await _visuals->PlayIdlePulseAsync(token);
}

CTask<> CChestRoomChest::SetUnlockedAsync(std::shared_ptr<ServerData::IValueEntity> reward, CCancellationToken token)
{
    // Raised before the first wait, so clicks, locked shakes and new animated multiplier changes
    // are refused from here on. An opening cancelled at a later step leaves it raised until
    // SetLocked.
    _isUnlocked = true;
    _visuals->StopLockedShake();
    PlaySound(_openingStartSound);
    co_await _visuals->PlayOpeningKeyIntroAsync(token);
    co_await _visuals->PlayOpeningPulseAsync(token);
    // The reward's sprite and count are set before the claimed group is enabled, so the swap
    // doesn't show what an earlier reward left there.
    PrepareRewardContent(reward);
    PlaySound(_openedSound);
    ShowClosedLook(false);
    co_await _visuals->WaitBeforeRewardRevealAsync(token);
    co_await PlayRewardRevealAsync(reward, token);
    _visuals->SetGlowPulseActive(true);
}

void CChestRoomChest::SetCountText(int count)
{
    _rewardCountText->SetValue(CValueFormatter::GetValueShort(count));
}

void CChestRoomChest::PrepareRewardContent(const std::shared_ptr<ServerData::IValueEntity>& reward)
{
    if (auto countable = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
    {
        _rewardIconImage->SetSprite(_rewardIconProvider->GetRewardSpriteOrDefault(reward));
        _rewardCountTab->SetActive(true);
        _visuals->SetGlowColor(countable->Id());
        // Starts at 0 because PlayRewardRevealAsync counts it up to the amount; a tag below shows
        // 1 at once, as nothing counts it. A reward of neither type, null included, changes
        // nothing here.
        SetCountText(0);
        _visuals->PrepareRewardReveal(EChestRoomRewardIcon::Currency);
        return;
    }
    if (auto tag = std::dynamic_pointer_cast<ServerData::CTagValueEntity>(reward))
    {
        EChestRoomRewardIcon icon = _rewardIconProvider->GetRewardIcon(reward);
        // Icon kinds other than Avatar go to the weapon image.
        auto& image = icon == EChestRoomRewardIcon::Avatar ? *_avatarRewardIconImage : *_weaponRewardIconImage;
        image.SetSprite(_rewardIconProvider->GetRewardSpriteOrDefault(reward));
        _rewardCountTab->SetActive(true);
        _visuals->SetGlowColor(tag->Id());
        SetCountText(1);
        _visuals->PrepareRewardReveal(icon);
    }
}

// The reward is taken by value, so the coroutine keeps its own share of it across the waits.
CTask<> CChestRoomChest::PlayRewardRevealAsync(std::shared_ptr<ServerData::IValueEntity> reward, CCancellationToken token)
{
    if (auto countable = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
    {
        CRef<CChestRoomChest> self(*this);
        // The reveal and the count-up run side by side, and WhenAll waits for both, so
        // SetUnlockedAsync turns on the glow pulse only after the count has ended.
        std::vector<CTask<>> together;
        together.push_back(_visuals->PlayRewardRevealAsync(EChestRoomRewardIcon::Currency, token));
        together.push_back(_visuals->PlayRewardCountUpAsync(
            countable->Count(),
            [self](int shown)
            {
                if (self)
                {
                    self->SetCountText(shown);
                }
            },
            token));
        co_await WhenAll(std::move(together));
        co_return;
    }
    if (std::dynamic_pointer_cast<ServerData::CTagValueEntity>(reward))
    {
        co_await _visuals->PlayRewardRevealAsync(_rewardIconProvider->GetRewardIcon(reward), token);
    }
}

void CChestRoomChest::SetInteractable(bool interactable)
{
    _openButton->SetInteractable(interactable);
}

void CChestRoomChest::PrepareAppear()
{
    _visuals->PrepareAppear();
}

void CChestRoomChest::FinishAppearInstant()
{
    _visuals->FinishAppearInstant();
}

CTask<> CChestRoomChest::PlayAppearAsync(CCancellationToken token)
{
    co_await _visuals->PlayAppearAsync(token);
}

void CChestRoomChest::OnDestroy()
{
    // Stops a multiplier change still running, so it doesn't go on for a chest that is being
    // destroyed.
    CancelMultiplierAnimation();
}

REGISTER_COMPONENT(CChestRoomChest);

} // namespace Morvik
