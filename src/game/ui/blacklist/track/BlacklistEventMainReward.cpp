/*
 * Shows the last reward of the blacklist event's track as in progress, claimable or claimed, and
 * opens the claim-prize menu for it. BindActiveEvent picks the event and reward index,
 * ResolveState derives the state from the claim record, the progress bar and the points held, and
 * ApplyState shows it. Signals for contracts, progress and menus lead back into Repaint.
 * _pendingClaim runs from the tap until the claim-prize menu closes and blocks a second claim
 * meanwhile.
 */
#include "game/ui/blacklist/track/BlacklistEventMainReward.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/menus/BaseMenuCore.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/blacklist/track/BlacklistEventProgressBar.h"

namespace Morvik
{

using namespace Platform;
using EMainRewardState = CBlacklistEventMainReward::EMainRewardState;

REGISTER_COMPONENT(CBlacklistEventMainReward);

// Must precede Initialize, which subscribes to the bus and reads the user's events straight away.
void CBlacklistEventMainReward::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, const CResourceConfigs& resourceConfigs,
                                       const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation)
{
    _eventBus = &eventBus;
    _user = &user;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
}

void CBlacklistEventMainReward::Initialize()
{
    // A bar that is already set is kept; the search runs just when there is none.
    if (!_progressBar)
    {
        // The track and the main reward are separate parts of the blacklist menu: the bar is found beside it.
        if (auto* menu = Object().GetComponentInParent<OrvaneEngine::CBaseMenuCore>())
        {
            if (auto* bar = menu->Object().GetComponentInChildren<CBlacklistEventProgressBar>(true))
            {
                _progressBar = CRef<CBlacklistEventProgressBar>(*bar);
            }
        }
        // The part carries on without a bar, but ResolveState then can't reach Claimable.
        if (!_progressBar)
        {
            LogError("The blacklist event's main reward found no reward track beside it");
        }
    }
    // Both buttons share one handler, so the same checks guard either way in.
    _claimButton->SetAction([this] { OnClaimClicked(); });
    _claimRewardButton->SetAction([this] { OnClaimClicked(); });
    _eventBus->Subscribe(this, &CBlacklistEventMainReward::OnContractUpdate);
    _eventBus->Subscribe(this, &CBlacklistEventMainReward::OnProgressChanged);
    _eventBus->Subscribe(this, &CBlacklistEventMainReward::OnMenuOpenStart);
    _eventBus->Subscribe(this, &CBlacklistEventMainReward::OnMenuCloseEnd);
    // Binding comes before painting, since Repaint does nothing without an active event.
    BindActiveEvent();
    Repaint();
}

void CBlacklistEventMainReward::BindActiveEvent()
{
    const auto& active = _user->LiveEvents().ActiveEvent();
    // An event without rewards is treated like no event, which keeps the index below from being
    // computed for an empty list.
    if (active && active->EventId() == ELiveEvent::BlacklistEvent && !active->ProgressRewards().empty())
    {
        // A different event drops a claim begun on the old one; rebinding the same event, as at
        // each menu opening, keeps it.
        if (_activeEvent != active)
        {
            _pendingClaim = false;
        }
        _activeEvent = active;
        // The main reward is the last on the track: with 10 rewards the index is 9.
        _mainRewardIndex = static_cast<int>(active->ProgressRewards().size()) - 1;
        if (!active->IsOfflinePlaceholder())
        {
            // Makes sure an entry exists for this event instance; a placeholder event gets none.
            _user->LiveEvents().GetOrCreateEventDataByInstanceId(active->InstanceId());
        }
    }
    else
    {
        _activeEvent = nullptr;
        // -1 marks that there is no main reward; HoldsRequiredPoints and GeneratedReward test for
        // it before indexing.
        _mainRewardIndex = -1;
        _pendingClaim = false;
    }
    RepaintReward();
}

EMainRewardState CBlacklistEventMainReward::ResolveState() const
{
    // Checked first, because a full bar and enough points can still hold after the claim and would
    // offer the reward again.
    if (_activeEvent && _user->LiveEvents().IsProgressRewardClaimed(_activeEvent->InstanceId(), _mainRewardIndex))
    {
        return EMainRewardState::Claimed;
    }
    // Bar and points must both agree. The null test comes first, so a missing bar is not read.
    if (_progressBar && _progressBar->CurrentProgress() >= ClaimableProgressThreshold && HoldsRequiredPoints())
    {
        return EMainRewardState::Claimable;
    }
    return EMainRewardState::InProgress;
}

int CBlacklistEventMainReward::CurrentPoints() const
{
    return _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::EventPoint)->Count();
}

bool CBlacklistEventMainReward::HoldsRequiredPoints() const
{
    // With more rewards than the bar has slots, the bar is full at a reward before the last: the rifle still waits for
    // its own points.
    if (!_activeEvent || _mainRewardIndex < 0)
    {
        return false;
    }
    const auto& rewards = _activeEvent->ProgressRewards();
    const auto index = static_cast<std::size_t>(_mainRewardIndex);
    // If the last reward requires 500 points, 499 give false and 500 give true. The bounds test
    // must precede the indexing.
    return index < rewards.size() && CurrentPoints() >= rewards[index].RequiredPoints();
}

void CBlacklistEventMainReward::Repaint()
{
    // Without an event the views stay as they were last set.
    if (_activeEvent)
    {
        ApplyState(ResolveState());
    }
}

void CBlacklistEventMainReward::ApplyState(EMainRewardState state)
{
    // Exactly one of the three views is active for each state.
    _inProgressState->SetActive(state == EMainRewardState::InProgress);
    _claimableState->SetActive(state == EMainRewardState::Claimable);
    _claimedState->SetActive(state == EMainRewardState::Claimed);
    const bool claimable = state == EMainRewardState::Claimable;
    SetClaimButtons(claimable);
    if (claimable)
    {
        // Repaints arrive often, with contract and progress signals; a pulse already running is
        // left alone.
        if (!_claimableStateTweener->IsRunning())
        {
            _claimableStateTweener->Enable();
        }
    }
    else
    {
        _claimableStateTweener->Disable();
    }
}

void CBlacklistEventMainReward::SetClaimButtons(bool enabled)
{
    // This button disappears when off, while the other one stays visible and just stops reacting.
    _claimButton->Object().SetActive(enabled);
    _claimButton->SetInteractable(enabled);
    _claimRewardButton->SetInteractable(enabled);
    if (enabled)
    {
        if (!_claimButtonTweener->IsRunning())
        {
            _claimButtonTweener->Enable();
        }
    }
    else
    {
        _claimButtonTweener->Disable();
    }
}

// Returns null at each step that has nothing yet: no event, no data for it, no drawn rewards, or a
// draw too short for the index.
std::shared_ptr<ServerData::IValueEntity> CBlacklistEventMainReward::GeneratedReward() const
{
    if (!_activeEvent || _mainRewardIndex < 0)
    {
        return nullptr;
    }
    const auto data = _user->LiveEvents().TryGetEventDataByInstanceId(_activeEvent->InstanceId());
    if (!data || !data->GeneratedProgressRewards())
    {
        return nullptr;
    }
    const auto& rewards = *data->GeneratedProgressRewards();
    // Index 9 needs at least 10 drawn rewards; a shorter list yields null.
    return static_cast<std::size_t>(_mainRewardIndex) < rewards.size() ? rewards[static_cast<std::size_t>(_mainRewardIndex)] : nullptr;
}

void CBlacklistEventMainReward::OnClaimClicked()
{
    // Resolves the state again at the tap, so a button painted earlier can't claim on outdated
    // conditions.
    if (!_activeEvent || _pendingClaim || ResolveState() != EMainRewardState::Claimable)
    {
        return;
    }
    auto reward = GeneratedReward();
    // Leaves before anything is switched off, so the buttons stay usable for another try.
    if (!reward)
    {
        LogWarning("[BL] The blacklist track's main reward has no drawn reward to claim yet");
        return;
    }
    SetClaimButtons(false);
    _claimableStateTweener->Disable();
    // Set before the send, so progress signals raised while the menu opens already find the claim
    // under way.
    _pendingClaim = true;
    // The instance id and index tell the menu which track reward this is; the claim itself isn't
    // recorded here.
    _eventBus->Send(COpenClaimPrizeSignal(_activeEvent->InstanceId(), std::move(reward), EClaimPrizeContext::LiveEvent, _mainRewardIndex));
}

void CBlacklistEventMainReward::RepaintReward()
{
    // Either widget may be absent from the layout; with neither there is no reason to look up the
    // rifle.
    if (!_weaponImage && !_weaponNameText)
    {
        return;
    }
    // The rifle on show is the track's own, also once it is owned and the draw gave its stand-in in gold.
    const ServerData::CWeaponConfig* weapon = _activeEvent ? FindTrackRifle(*_user, *_activeEvent, *_weaponsConfig) : nullptr;
    // A missing weapon or event becomes a null look, which hides the name and the icon.
    ShowRifle(weapon ? _resourceConfigs->GetWeaponConfig(weapon->Id()) : nullptr, *_translation, _weaponNameText, _weaponImage);
}

// Static and fed entirely by its arguments, so it can fill a name and image outside this component
// too. Each of the two refs may be empty.
void CBlacklistEventMainReward::ShowRifle(const CWeaponResourceConfig* look, const OrvaneEngine::ITranslation& translation,
                                          const Platform::CRef<OrvaneEngine::CUiComponentText>& name,
                                          const Platform::CRef<OrvaneEngine::CUiComponentImage>& image)
{
    if (name)
    {
        name->Object().SetActive(look != nullptr);
        if (look)
        {
            name->SetValue(WeaponDisplayName(translation, look));
        }
    }
    if (image)
    {
        auto sprite = look ? LoadSpriteOrDefault(look->Icon) : nullptr;
        // Hidden when there is no look and also when loading gave no sprite, so no stale icon
        // stays up.
        image->Object().SetActive(sprite != nullptr);
        if (sprite)
        {
            image->SetSprite(std::move(sprite));
        }
    }
}

// Prefers the weapon recorded in the user's event data. Failing that, it reads the rule of the
// track's last reward, so a rifle can be named before anything is drawn. Null means neither source
// gave one.
const ServerData::CWeaponConfig* CBlacklistEventMainReward::FindTrackRifle(const CUser& user, const CLiveEvent& event,
                                                                           const ServerData::CWeaponsConfigBase& weaponsConfig)
{
    if (const auto data = user.LiveEvents().TryGetEventDataByInstanceId(event.InstanceId()))
    {
        if (const auto* drawn = data->GetWeaponRewardConfigOrDefault(weaponsConfig))
        {
            return drawn;
        }
    }
    const auto& rewards = event.ProgressRewards();
    // The cast yields null for another type of generator as well as for an empty pointer, and the
    // return below handles both.
    const auto* rule =
        rewards.empty() ? nullptr : dynamic_cast<const ServerData::COwnedFallbackRewardGenerator*>(rewards.back().RewardGenerator().get());
    return rule && rule->Reward() ? weaponsConfig.TryGetWeaponConfig(rule->Reward()->Id()) : nullptr;
}

void CBlacklistEventMainReward::OnContractUpdate(const CBlacklistEventContractUpdateSignal&)
{
    Repaint();
}

void CBlacklistEventMainReward::OnProgressChanged(const CBlacklistEventProgressChangedSignal&)
{
    // A claim under way keeps its buttons off until the claim-prize menu has closed.
    if (!_pendingClaim)
    {
        Repaint();
    }
}

void CBlacklistEventMainReward::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal)
{
    // The signal carries a menu id as an integer, so openings of other menus are filtered out
    // here.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::BlacklistEventMenu))
    {
        // The active event may have changed since the last opening, so the index and rifle are
        // bound again before the state is painted.
        BindActiveEvent();
        Repaint();
    }
}

void CBlacklistEventMainReward::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // The claim-prize menu can close after a prize from elsewhere; without a claim pending here
    // that is ignored.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ClaimPrizeMenu) && _pendingClaim)
    {
        _pendingClaim = false;
        // Resolves the state anew: Claimed if the claim was recorded, otherwise the buttons come
        // back when the reward is still claimable.
        Repaint();
    }
}

CObject& CBlacklistEventMainReward::StateView(EMainRewardState state) const
{
    switch (state)
    {
    case EMainRewardState::InProgress:
        return *_inProgressState;
    case EMainRewardState::Claimable:
        return *_claimableState;
    case EMainRewardState::Claimed:
        return *_claimedState;
    }
    // Reached for a value outside the enumerators; the function must return a reference on each
    // path.
    return *_inProgressState;
}

OrvaneEngine::CUiButton& CBlacklistEventMainReward::ClaimButton() const
{
    return *_claimButton;
}

OrvaneEngine::CUiButton& CBlacklistEventMainReward::ClaimRewardButton() const
{
    return *_claimRewardButton;
}

} // namespace Morvik
