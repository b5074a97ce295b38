#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/ViewContent.h"

#include <functional>
#include <memory>

namespace Platform
{
class CRectTransform;
class CSlider;
} // namespace Platform

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class CUiColorSwapper;
class CUiComponentText;
class CUiSpriteSwapper;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CContract;
class CEntityCurrencyReward;
class CSoftCurrencyInflationHandler;
class CUiBuyButton;
class CUserContracts;

/// One contract in the contracts menu: its goal, its progress bar and its reward, and one action at a time. Go
/// while the goal is still open, Claim once it is reached, then (daily contracts only) the same reward once more for
/// a rewarded advert; a finished card stays in the list, faded, under "Claimed".
class CContractMenuListCard final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// How far right a card starts its entrance, and how long it takes to slide in and fade up.
    static constexpr float EntranceOffsetX = 160;
    static constexpr float EntranceDuration = 0.2f;
    static constexpr float FinishedAlpha = 0.5f;

    using CClaimCallback = std::function<void()>;
    using CGotoCallback = std::function<void(CContractMenuListCard&)>;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, CConnectionStatusProvider& connectionStatus,
                CSoftCurrencyInflationHandler& inflationHandler, CUserContracts& contracts);
    void Initialize() override;

    void Repaint(std::shared_ptr<CContract> contract, int viewOrder, CClaimCallback onClaimed, CGotoCallback onGoto);
    /// Slides the card in from the right after the delay; the list kills the tweens to stop it.
    void ShowAnimation(float delay);
    void StopAnimation();
    void PulseGoToButton();
    void InterruptActions();

    /// The claim button's action: books the reward once and advances the contracts that count others.
    void TryClaimRewards();

    const std::shared_ptr<CContract>& Contract() const { return _data; }
    bool IsMain() const;
    bool IsGotoPulsing() const { return _gotoPulse.IsActive(); }
    float CardAlpha() const { return _currentCardAlpha; }
    OrvaneEngine::CUiButton& ClaimButton() const;
    OrvaneEngine::CUiButton& GotoButton() const;
    CUiBuyButton& VideoButton() const;
    Platform::CObject& ClaimedLabel() const;
    const SViewContent& Content() const { return _content; }

private:
    void RepaintButtons();
    void RepaintReward();
    void ClaimReward(const std::shared_ptr<CContract>& contract, bool video);
    void AddProgress(int id);
    bool IsOnline() const;

    SViewContent _content;
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _cardSpriteSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<OrvaneEngine::CUiColorSwapper> _rewardFrameColor;
    Platform::CRef<CEntityCurrencyReward> _reward;
    Platform::CRef<Platform::CObject> _claimedText;
    Platform::CRef<Platform::CSlider> _progressSlider;
    Platform::CRef<OrvaneEngine::CUiComponentText> _progressText;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CUiButton> _gotoButton;
    Platform::CRef<CUiBuyButton> _videoButton;
    Platform::CRef<OrvaneEngine::CTweener> _claimButtonTweener;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflationHandler;
    Platform::CServiceRef<CUserContracts> _contracts;

    std::shared_ptr<CContract> _data;
    CClaimCallback _onRewardClaimed;
    CGotoCallback _processGotoAction;
    Platform::CTween _gotoPulse;
    float _currentCardAlpha = 1;

    AUTHORED_FIELDS(CContractMenuListCard, _content, _cardSpriteSwapper, _descriptionText, _rewardFrameColor, _reward, _claimedText,
                    _progressSlider, _progressText, _claimButton, _gotoButton, _videoButton, _claimButtonTweener)
};

} // namespace Morvik
