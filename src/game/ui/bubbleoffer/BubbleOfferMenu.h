#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/audio/AudioClip.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/menus/animation/MenuAnimation.h"

#include <memory>

namespace OrvaneEngine
{
class CUiColorSwapper;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CBubbleOfferConfig;
class CConsumableValueEntity;
class IValueEntity;
enum class EValueEntity : int;
} // namespace ServerData

namespace Morvik
{

class CBubbleOfferMenuAnimation;
class CEntityCurrencyReward;
class CSoftCurrencyInflationHandler;
class CUiBuyButton;

/// The supply drop: a box on a parachute lands on a table with a free reward, which the player claims by watching a
/// rewarded advert. Once the advert has been watched the reward flies to the top bar and the menu closes itself.
class CBubbleOfferMenu final : public CMorvikMenu<CBubbleOfferMenu>, public IHaveMenuAnimation
{
public:
    /// How long the claimed reward is seen leaving its card before the menu closes.
    static constexpr float CloseDelayAfterClaim = 0.5f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, const ServerData::CBubbleOfferConfig& offerConfig,
                CSoftCurrencyInflationHandler& softCurrencyInflationHandler, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::BubbleOfferMenu; }
    EInputLockLayer InputLockLayer() const override;
    IMenuAnimation& Animation() override;
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// The table's colour for a reward of that kind: one each for cash, energy and skip-its, the first for the rest.
    static int TableColorIndex(ServerData::EValueEntity id);
    /// What the card shows, and so what a claim gives.
    const std::shared_ptr<const ServerData::CConsumableValueEntity>& ShownReward() const;
    CUiBuyButton& ClaimButton() const;
    CBubbleOfferMenuAnimation& MenuAnimation() const;

private:
    void RepaintReward();
    void OnRewardWatched();
    Platform::CTask<> CloseAfterClaim();

    Platform::CRef<CBubbleOfferMenuAnimation> _animation;
    Platform::CRef<CEntityCurrencyReward> _currencyReward;
    Platform::CRef<OrvaneEngine::CUiColorSwapper> _tableColorSwapper;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::CRef<Platform::CObject> _missOutButtonHolder;
    std::shared_ptr<OrvaneEngine::CAudioClip> _claimAudioClip;

    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audio;
    Platform::CServiceRef<const ServerData::CBubbleOfferConfig> _offerConfig;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _softCurrencyInflationHandler;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CBubbleOfferMenu, CMorvikMenuCore, _animation, _currencyReward, _tableColorSwapper, _buyButton,
                           _missOutButtonHolder, _claimAudioClip)
};

} // namespace Morvik
