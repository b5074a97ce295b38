#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
struct CMenuCloseEndSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CBlacklistEventProgressBar;
class CLiveEvent;
class CResourceConfigs;
class CUser;
struct CWeaponResourceConfig;
struct CBlacklistEventContractUpdateSignal;
struct CBlacklistEventProgressChangedSignal;

/// The blacklist track's last reward, the event's rifle, in its case at the bar's end: locked while the bar fills,
/// open and claimable once the bar is full, and claimed. Its claim goes through the claim-prize menu; that menu closed
/// without a claim leaves it claimable.
class CBlacklistEventMainReward final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    enum class EMainRewardState : int
    {
        InProgress = 0,
        Claimable = 1,
        Claimed = 2,
    };

    static constexpr float ClaimableProgressThreshold = 1.0f;

    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, const CResourceConfigs& resourceConfigs,
                const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation);
    void Initialize() override;

    /// Takes the active blacklist event when it has rewards; otherwise nothing is bound and nothing repaints.
    void BindActiveEvent();
    void Repaint();
    /// Claimed once its claim is recorded; claimable once the bar is full and the player holds the rifle's points.
    EMainRewardState ResolveState() const;
    void ApplyState(EMainRewardState state);
    /// Hands the rifle to the claim-prize menu, once, when the reward is claimable and drawn.
    void OnClaimClicked();

    /// The rifle the event's track ends in: the one drawn for the player, or, for a player who holds it already and
    /// drew its stand-in in gold, the one the last reward's rule names. None when the track ends in no rifle.
    static const ServerData::CWeaponConfig* FindTrackRifle(const CUser& user, const CLiveEvent& event,
                                                           const ServerData::CWeaponsConfigBase& weaponsConfig);
    /// Shows a rifle by its look in the name and picture a layout may leave unset: each hides without the look, and
    /// the picture also without a sprite. The reward dialog shows the track's rifle the same way.
    static void ShowRifle(const CWeaponResourceConfig* look, const OrvaneEngine::ITranslation& translation,
                          const Platform::CRef<OrvaneEngine::CUiComponentText>& name,
                          const Platform::CRef<OrvaneEngine::CUiComponentImage>& image);

    bool HasBoundEvent() const { return _activeEvent != nullptr; }
    bool IsPendingClaim() const { return _pendingClaim; }
    int MainRewardIndex() const { return _mainRewardIndex; }
    OrvaneEngine::CUiButton& ClaimButton() const;
    OrvaneEngine::CUiButton& ClaimRewardButton() const;
    Platform::CObject& StateView(EMainRewardState state) const;

private:
    int CurrentPoints() const;
    bool HoldsRequiredPoints() const;
    std::shared_ptr<ServerData::IValueEntity> GeneratedReward() const;
    void RepaintReward();
    void SetClaimButtons(bool enabled);
    void OnContractUpdate(const CBlacklistEventContractUpdateSignal& signal);
    void OnProgressChanged(const CBlacklistEventProgressChangedSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);

    Platform::CRef<Platform::CObject> _inProgressState;
    Platform::CRef<Platform::CObject> _claimableState;
    Platform::CRef<Platform::CObject> _claimedState;
    Platform::CRef<OrvaneEngine::CTweener> _claimableStateTweener;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CUiButton> _claimRewardButton;
    Platform::CRef<OrvaneEngine::CTweener> _claimButtonTweener;
    /// The track's bar; when the layout leaves it unset, the one under the same menu.
    Platform::COptionalRef<CBlacklistEventProgressBar> _progressBar;
    /// The rifle's picture and name.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _weaponNameText;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<CLiveEvent> _activeEvent;
    int _mainRewardIndex = -1;
    bool _pendingClaim = false;

    AUTHORED_FIELDS(CBlacklistEventMainReward, _inProgressState, _claimableState, _claimedState, _claimableStateTweener, _claimButton,
                    _claimRewardButton, _claimButtonTweener, _progressBar, _weaponImage, _weaponNameText)
};
ENUM_NAMES(CBlacklistEventMainReward::EMainRewardState, InProgress, Claimable, Claimed)

} // namespace Morvik
