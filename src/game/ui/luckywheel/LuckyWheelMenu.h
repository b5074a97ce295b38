#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/audio/RunningSound.h"
#include "data/features/luckywheels/LuckyWheelConfig.h"
#include "data/features/luckywheels/LuckyWheelsBaseConfig.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
class CUiComponentText;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
class CTween;
class CUiParticleEmitter;
} // namespace Platform

namespace ServerData
{
enum class EWeaponId : int;
} // namespace ServerData

namespace Morvik
{

class CInputLock;
class CLuckyWheelFooter;
class CLuckyWheelRewardCard;
class CLuckyWheelRotator;
class CUser;
class IRemoteConfig;

/// A part of the menu that fades and moves in as one: its canvas group and its rectangle.
struct SLuckyWheelMenuContent
{
    Platform::CRef<Platform::CCanvasGroup> Group;
    Platform::CRef<Platform::CRectTransform> Transform;

    AUTHORED_FIELDS(SLuckyWheelMenuContent, Group, Transform)
};

/// The lucky wheel before a campaign mission: a free spin of the normal wheel, then the boosted wheel, free for the
/// player's first boosted spins and later for an advert or gold, or missed out. The won bonuses are booked for the
/// coming mission, which the menu then loads. The mission's energy is already spent, so neither the back key nor a
/// tap beside the wheel closes it.
class CLuckyWheelMenu final : public CMorvikMenu<CLuckyWheelMenu>
{
public:
    static constexpr std::string_view AnimationLockName = "LuckyWheelMenuAnimation";
    static constexpr float HeaderHiddenY = -40.0f;
    static constexpr float HeaderShownY = -175.0f;
    /// The waits after a claim, on scaled time: after a boosted claim that ends the visit, and otherwise.
    static constexpr float PremiumClaimWait = 2.5f;
    static constexpr float ClaimWait = 0.82f;
    /// Boosted spins ever made past which the preview variants let the player choose how to claim.
    static constexpr int FreeBoostedSpins = 2;

    EMenuId MenuId() const override { return EMenuId::LuckyWheelMenu; }
    EInputLockLayer InputLockLayer() const override;
    bool CanBeClosedByEscape() override { return false; }

    CLuckyWheelMenu();
    ~CLuckyWheelMenu() override;

    /// The menu's own services after the base menu's.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, const ServerData::CLuckyWheelsBaseConfig& luckyWheelsConfig, IRemoteConfig& remoteConfig,
                CUser& user);
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Set right before the menu opens; the first form plays the mission with the rifle in hand at its start.
    void SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig, const ServerData::CMissionConfig* missionConfig);
    void SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig, const ServerData::CMissionConfig* missionConfig,
                        ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview);
    bool HasWeaponOverride() const { return _hasWeaponOverride; }

    /// The footer's spin buttons: draws the prize and spins to it. Nothing while the wheel turns or after both spins.
    void StartSpin(bool isVideoSpin);
    /// The rotator, once the wheel stands still.
    void OnSpinFinished(bool isPremium);
    /// Books the winning card's prize and goes on: to the boosted wheel, or to the mission. Once a spin.
    void ClaimSpinReward();
    /// Closes the menu and loads the mission. Once a visit.
    void StartMission();

    const std::vector<Platform::CRef<CLuckyWheelRewardCard>>& RewardCards() const { return _rewardCards; }
    CLuckyWheelFooter& Footer() const;
    CLuckyWheelRotator& Rotator() const;
    bool IsWheelSpinning() const;
    int CountSpins() const { return _countSpins; }
    /// The card the last spin stops on, null before one.
    CLuckyWheelRewardCard* WinRewardCard() const;
    bool IsPremiumRewardClaimed() const { return _isPremiumRewardClaimed; }

    /// The entry a weighted roll in [0, total chance] lands on, walking in the wheel's order. Rounding can leave a
    /// roll of the full total above 0 after the last entry; the last entry wins then. Empty for an empty wheel.
    static std::optional<std::size_t> PickWeighted(const std::vector<ServerData::CLuckyWheelConfig::SPrizeChance>& entries, float roll);

private:
    const ServerData::CLuckyWheelConfig* WheelConfig(bool isFree) const;
    void RepaintWheel(bool isFree);
    std::optional<std::size_t> DrawEntry(bool isFree) const;
    Platform::CRef<CLuckyWheelRewardCard> FindWinCard(const ServerData::CLuckyWheelPrize& reward, std::size_t entry) const;
    void AddAnimationLock();
    void RemoveAnimationLock();
    Platform::CCancellationToken RenewAnimationCts();
    void ShowFooterAtOnce();
    void StopSpinSound();

    Platform::CTask<> PlayOpenAnimation(Platform::CCancellationToken token);
    bool ContentStands() const;
    void SetOpenedState();
    Platform::CTask<> PlayFooterHide(Platform::CCancellationToken token);
    Platform::CTask<> PlayClaim(Platform::CCancellationToken token);
    Platform::CTask<> PlayWheelSwitch(Platform::CCancellationToken token);
    Platform::CTask<> Await(Platform::CTween tween);

    SLuckyWheelMenuContent _headerLogoContent;
    SLuckyWheelMenuContent _wheelContent;
    Platform::CRef<Platform::CCanvasGroup> _rootContent;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _boostedRewardsTitleAnim;
    Platform::CRef<OrvaneEngine::CUiComponentText> _boostedRewardsTitleText;
    Platform::CRef<Platform::CUiParticleEmitter> _confettiParticle;
    Platform::CRef<CLuckyWheelRotator> _rotator;
    std::vector<Platform::CRef<CLuckyWheelRewardCard>> _rewardCards;
    std::shared_ptr<OrvaneEngine::CAudioClip> _boostedRewardClaimClip;
    std::shared_ptr<OrvaneEngine::CAudioClip> _normalRewardClaimClip;
    std::shared_ptr<OrvaneEngine::CAudioClip> _boostedSpinClip;
    std::shared_ptr<OrvaneEngine::CAudioClip> _normalSpinClip;
    Platform::CRef<CLuckyWheelFooter> _footer;

    Platform::CServiceRef<const ServerData::CLuckyWheelsBaseConfig> _luckyWheelsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audio;

    SMissionPlayData _missionData{};
    bool _hasWeaponOverride = false;
    ServerData::EWeaponId _overrideWeaponId{};
    int _overrideWeaponTier = 0;
    bool _overrideIsWeaponPreview = false;
    ServerData::ELuckyWheelVariant _luckyWheelVariant = ServerData::ELuckyWheelVariant::Default;
    int _countSpins = 0;
    /// The prizes the cards show now, with the remote gold amounts applied; the spin draws from them.
    std::vector<ServerData::CLuckyWheelConfig::SPrizeChance> _paintedWheel;
    Platform::CRef<CLuckyWheelRewardCard> _winRewardCard;
    bool _isPremiumRewardClaimed = false;
    bool _isSpinClaimed = false;
    bool _isMissionStarted = false;
    std::unique_ptr<Platform::CCancellationSource> _animationCts;
    std::unique_ptr<CInputLock> _animationInputLock;
    OrvaneEngine::SSoundGuid _spinSound;

    AUTHORED_FIELDS_EXTEND(CLuckyWheelMenu, CMorvikMenuCore, _headerLogoContent, _wheelContent, _rootContent, _boostedRewardsTitleAnim,
                           _boostedRewardsTitleText, _confettiParticle, _rotator, _rewardCards, _boostedRewardClaimClip,
                           _normalRewardClaimClip, _boostedSpinClip, _normalSpinClip, _footer)
};

} // namespace Morvik
