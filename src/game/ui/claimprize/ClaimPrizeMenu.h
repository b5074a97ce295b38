#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "data/values/EValueEntity.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/ui/claimprize/ClaimPrizeFlow.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
}

namespace ServerData
{
class CEntityConfigs;
class CTagValueEntity;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CAvatarParticleElement;
class CAvatarRewardCard;
class CEntityCurrencyReward;
class CSoftCurrencyInflationHandler;
class CUser;
class CWeaponRewardCard;

/// The full-screen reveal of a prize won in a feature (the headshot event's final prize, a reward of the blacklist
/// track, the chest room's best prize, a side-job briefcase): the header ripples in over the clouds, the currency
/// cards count up, a rifle or an avatar shows on its own card, and Claim rises. One press books the prize; what the
/// feature records and what follows is its flow's. It runs in real time, so it also plays over a frozen result.
class CClaimPrizeMenu final : public CMorvikMenu<CClaimPrizeMenu>, public IClaimPrizeMenuView
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, const CSoftCurrencyInflationHandler& inflationHandler, std::vector<IClaimPrizeFlow*> flows,
                const ServerData::CWeaponsConfig& weaponsConfig, const ServerData::CEntityConfigs& entityConfigs, CUser& user);

    EMenuId MenuId() const override { return EMenuId::ClaimPrizeMenu; }
    EInputLockLayer InputLockLayer() const override { return _inputLockLayer; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    /// A chest-room best prize not yet claimed can only be claimed: the room's visit goes on without it.
    bool CanBeClosedByEscape() override;

    /// Takes the request the menu will show; the menu manager calls it right before the menu opens.
    void Setup(const COpenClaimPrizeSignal& request) { _pendingRequest = request; }

    void CloseSelf() override;
    Platform::CTask<> PlayClaimCloseAsync(Platform::CCancellationToken token) override;

    /// The claim button's action: books the prize once a reveal.
    void TryClaimPrize();

    const std::vector<Platform::CRef<CEntityCurrencyReward>>& ActiveCurrencyRewards() const { return _activeCurrencyRewards; }
    const std::vector<Platform::CRef<CEntityCurrencyReward>>& CurrencyCards() const { return _currencyCardRewards; }
    CWeaponRewardCard& WeaponCard() const;
    CAvatarRewardCard* AvatarCard() const;
    OrvaneEngine::CUiButton& ClaimButton() const;
    const SViewContent& ButtonPanel() const { return _buttonPanel; }
    ServerData::EValueEntity WeaponTag() const { return _weaponTag; }
    ServerData::EValueEntity AvatarTag() const { return _avatarTag; }
    bool IsClaimed() const { return _isClaimed; }

private:
    void Reveal(const IClaimPrizeFlow::Rewards& rewards);
    void LayOutRewards(const IClaimPrizeFlow::Rewards& rewards);
    void ResetCards();
    void ShowRowsInUse();
    Platform::CTask<> PlayHeaderAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayRewardsAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayBackgroundAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayClaimButtonAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayAvatarFlightAsync(Platform::CCancellationToken token);
    /// Fades and scales a card up as the reveal brings it in.
    void ShowCard(Platform::CCanvasGroup& group, Platform::CTransform& transform);
    void SetTopBarVisible(bool visible, float delay, float duration);
    /// The request's reward, index and instance id as the claim passes them on.
    void BookClaim();

    SViewContent _headerPanel;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headerText;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _headerTextAnimator;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundImage;
    Platform::CRef<Platform::CCanvasGroup> _cloudsBackground;
    std::vector<Platform::CRef<CEntityCurrencyReward>> _currencyCardRewards;
    Platform::CRef<CWeaponRewardCard> _weaponRewardCard;
    Platform::COptionalRef<CAvatarRewardCard> _avatarRewardCard;
    Platform::CRef<CAvatarParticleElement> _avatarParticleElement;
    SViewContent _buttonPanel;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::COptionalRef<Platform::CCanvasGroup> _menuFadeGroup;
    float _avatarStartDelay = 0;
    Platform::EEase _menuFadeEase = Platform::EEase::InOutSine;
    float _menuFadeDuration = 0.3f;
    float _topBarFadeDuration = CPlayerTopBar::FadeDuration;
    float _topBarFadeDelay = 1;
    EInputLockLayer _inputLockLayer = EInputLockLayer::FullscreenOverlay;

    Platform::CServiceRef<const CSoftCurrencyInflationHandler> _inflationHandler;
    std::vector<IClaimPrizeFlow*> _flows;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<const ServerData::CEntityConfigs> _entityConfigs;
    Platform::CServiceRef<CUser> _user;

    std::vector<Platform::CRef<CEntityCurrencyReward>> _activeCurrencyRewards;
    IClaimPrizeFlow::Rewards _prizeRewards;
    std::shared_ptr<ServerData::CTagValueEntity> _weaponRewardEntity;
    ServerData::EValueEntity _weaponTag = ServerData::EValueEntity::None;
    ServerData::EValueEntity _avatarTag = ServerData::EValueEntity::None;
    std::optional<COpenClaimPrizeSignal> _pendingRequest;
    IClaimPrizeFlow* _activeFlow = nullptr;
    std::shared_ptr<ServerData::IValueEntity> _pendingReward;
    int _pendingRewardIndex = 0;
    std::optional<std::string> _pendingEventInstanceId;
    float _normalClaimButtonContentPositionY = 0;
    bool _isClaimed = false;
    /// Whether a menu below had locked the top bar hidden when this reveal began.
    bool _topBarWasLocked = false;
    Platform::CTask<> _reveal;

    AUTHORED_FIELDS_EXTEND(CClaimPrizeMenu, CMorvikMenuCore, _headerPanel, _headerText, _headerTextAnimator, _backgroundImage,
                           _cloudsBackground, _currencyCardRewards, _weaponRewardCard, _avatarRewardCard, _avatarParticleElement,
                           _buttonPanel, _claimButton, _menuFadeGroup, _avatarStartDelay, _menuFadeEase, _menuFadeDuration,
                           _topBarFadeDuration, _topBarFadeDelay, _inputLockLayer)
};

} // namespace Morvik
