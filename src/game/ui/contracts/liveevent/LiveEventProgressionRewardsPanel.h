#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>
#include <vector>

namespace Platform
{
class CObject;
class CScrollRect;
} // namespace Platform

namespace OrvaneEngine
{
class CSimpleEnginePool;
class CUiButton;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CCurrencyFieldParticleTarget;
class CLiveEventProgressRewardCard;
class CUser;

/// The live event's track of milestones on the contracts menu's event tab: a card a milestone along a bar that the
/// event points fill, scrolled to the reward that waits, with the last reward pinned at the right edge while its own
/// card lies beyond it, and the button that shows the event's rifle while it is still to be won.
class CLiveEventProgressionRewardsPanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float ScrollToAvailableDuration = 0.36f;
    static constexpr float ScrollToLastDuration = 0.2f;

    CLiveEventProgressionRewardsPanel();
    ~CLiveEventProgressionRewardsPanel() override;

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, const ServerData::CWeaponsConfigBase& weaponsConfig,
                CUser& user);
    void Initialize() override;

    /// Shown, the track is filled and scrolled to the reward that waits; hidden, it is emptied.
    void SetVisible(bool visible) override;
    void RepaintRewards();
    void ClearRewards();
    void ScrollToAvailableReward();
    void ScrollToLastReward();
    void ScrollToReward(CLiveEventProgressRewardCard& card, float duration);
    void OnContentMove();
    /// The counter shows these points: bars and claim states follow them as the flying points land.
    void OnValueChanged(int points);
    void RefreshInfoButtonVisibility();
    bool CanShowWeaponReward() const;

    /// The cards in milestone order, the last one the in-content copy of the last reward.
    const std::vector<Platform::CRef<CLiveEventProgressRewardCard>>& ActiveCards() const { return _activeCards; }
    CLiveEventProgressRewardCard& LastRewardCardStaticInstance() const;
    /// The card the last scroll went to, and where the content ends up.
    int ScrollTargetIndex() const { return _scrollTargetIndex; }
    float ScrollTargetX() const { return _scrollTargetX; }
    bool IsWeaponInfoButtonShown() const;
    bool IsLastRewardPinned() const;

private:
    Platform::CTask<> FollowShownPointsAtEndOfFrame();
    Platform::CTask<> ScrollToRewardAsync(Platform::CRef<CLiveEventProgressRewardCard> card, float duration);
    void LayOutCards();
    void OnClaimed();
    Platform::CObject& PinnedRoot() const;
    int ShownPoints() const;

    /// The event points counter, which flying points land on.
    Platform::CRef<CCurrencyFieldParticleTarget> _particlesField;
    Platform::CRef<CLiveEventProgressRewardCard> _cardTemplate;
    Platform::CRef<CLiveEventProgressRewardCard> _lastRewardCardInstance;
    Platform::CRef<CLiveEventProgressRewardCard> _lastRewardCardStaticInstance;
    /// What comes and goes with the pinned card (its frame with it); the card itself when not authored.
    Platform::COptionalRef<Platform::CObject> _pinnedRoot;
    Platform::CRef<Platform::CObject> _weaponRewardInfoButtonWrapper;
    Platform::CRef<OrvaneEngine::CUiButton> _lastRewardTagButton;
    Platform::CRef<Platform::CScrollRect> _scrollRect;
    float _visibilityOffset = 40;
    /// Room after the last card, so that it can be scrolled clear of the pinned copy.
    float _contentEndPadding = 40;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CUser> _user;

    std::vector<Platform::CRef<CLiveEventProgressRewardCard>> _activeCards;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _cardsPool;
    bool _followPending = false;
    int _scrollTargetIndex = -1;
    float _scrollTargetX = 0;

    AUTHORED_FIELDS_EXTEND(CLiveEventProgressionRewardsPanel, CMonoPanel, _particlesField, _cardTemplate, _lastRewardCardInstance,
                           _lastRewardCardStaticInstance, _pinnedRoot, _weaponRewardInfoButtonWrapper, _lastRewardTagButton, _scrollRect,
                           _visibilityOffset, _contentEndPadding)
};

} // namespace Morvik
