#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CTweener;
class CUiComponentText;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CBlacklistEventPersonalRewardCard;
class CBlacklistEventProgressBar;
class CLiveEvent;
class CUser;
struct CBlacklistEventContractUpdateSignal;
struct CBlacklistEventProgressChangedSignal;
struct CEntitiesGainedSignal;

/// The blacklist menu's reward track: the bar, one card a reward placed over the reward's slot on it, the points the
/// player holds, counting up as the bar fills, and the points the last reward needs. It binds the active blacklist
/// event at every opening of the menu, so a new instance shows its own rewards.
class CBlacklistEventPersonalRewardsPanel final : public Platform::CComponent,
                                                  public OrvaneEngine::OrvaneFramework::IInitializable,
                                                  public OrvaneEngine::IMenuOpenStart
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// Sets the bar and the cards up for the active blacklist event, or hides the track without one or without rewards.
    void BindActiveEvent();
    void RepaintRewardCards();
    /// Shows the points held now, at once.
    void UpdatePlayerPoints();
    /// Counts the shown points to the target for as long as the bar takes to fill there.
    void AnimatePlayerPointsTo(int points);
    int GetCurrentPoints() const;

    bool HasRewardTrack() const { return _hasRewardTrack; }
    float DisplayedPoints() const { return _displayedPoints; }
    const std::vector<Platform::CRef<CBlacklistEventPersonalRewardCard>>& RewardCards() const { return _rewardCards; }
    CBlacklistEventProgressBar& ProgressBar() const;
    OrvaneEngine::CUiComponentText& PlayerPointsText() const;
    OrvaneEngine::CTweener& PlayerPointsTweener() const;

private:
    void HideTrack();
    void PlaceCard(CBlacklistEventPersonalRewardCard& card, float slotPosition);
    void ShowPoints(float points);
    void OnProgressChanged(const CBlacklistEventProgressChangedSignal& signal);
    void OnContractUpdate(const CBlacklistEventContractUpdateSignal& signal);
    void OnEntitiesGained(const CEntitiesGainedSignal& signal);

    std::vector<Platform::CRef<CBlacklistEventPersonalRewardCard>> _rewardCards;
    Platform::CRef<CBlacklistEventProgressBar> _progressBar;
    Platform::CRef<OrvaneEngine::CUiComponentText> _finalRewardPriceText;
    Platform::CRef<OrvaneEngine::CTweener> _playerPointsTweener;
    Platform::CRef<OrvaneEngine::CUiComponentText> _playerCurrentPointsText;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CTween _pointsTweener;
    float _displayedPoints = 0;
    bool _hasRewardTrack = false;

    AUTHORED_FIELDS(CBlacklistEventPersonalRewardsPanel, _rewardCards, _progressBar, _finalRewardPriceText, _playerPointsTweener,
                    _playerCurrentPointsText)
};

} // namespace Morvik
