#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/PooledViewDataProvider.h"
#include "game/ui/widgets/MonoPanel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine
{
class CEventSystem;
class CHorizontalPooledViewPositionProvider;
class CPooledViewItemProvider;
class CScrollRectPooledView;
class ICtsProvider;
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotEvent2PersonalReward;
class CHeadshotEvent2PersonalRewardData;
class CHeadshotManiaPersonalRewards;
class CInputLock;
class CPlayerTopBar;
class CUserFakeEvents;
struct CHeadshotEventPersonalRewardCancelClaimSignal;
struct CHeadshotEventPersonalRewardClaimedSignal;
struct CUiRewardParticleFinishedSignal;

/// The headshot event menu's strip of milestones, from the first unclaimed one on: it scrolls to the milestone due
/// after a claim or a refusal, shows the top bar while a claimed reward flies into it, and keeps each card drawn over
/// the one after it so that a full bar reaches across.
class CHeadshotEvent2PersonalRewardsManager final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float ScrollDuration = 0.2f;
    /// Closer than this to its place, the strip does not move.
    static constexpr float ScrollTolerance = 20;

    CHeadshotEvent2PersonalRewardsManager();
    ~CHeadshotEvent2PersonalRewardsManager() override;

    /// The top bar is optional: a scene without one has nothing to show a claim in.
    void Inject(CUserFakeEvents& fakeEvents, CPlayerTopBar* playerTopBar, OrvaneEngine::CEventSystem& eventSystem,
                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// Back to the strip's start with fresh milestones.
    void Repaint();
    void RefreshRewardsData();
    void RepaintRewardCards();
    std::shared_ptr<CHeadshotEvent2PersonalRewardData> BuildData(int tier) const;
    /// Brings the tier's card to the strip's start, then runs the action (at once when it is there already).
    void ScrollToCard(int tier, std::function<void()> onComplete);
    CHeadshotManiaPersonalRewards& PersonalRewards() const;

    const std::vector<std::shared_ptr<CHeadshotEvent2PersonalRewardData>>& RewardsData() const { return _rewardsData; }
    /// The card in use that shows the tier, or null.
    CHeadshotEvent2PersonalReward* CardOfTier(int tier) const;
    /// The content's x that puts the tier's card at the strip's start.
    float CardOffset(int tier) const;

private:
    Platform::CTask<> ScrollToCardAsync(int tier, std::function<void()> onComplete);
    void OnRewardClaimed(const CHeadshotEventPersonalRewardClaimedSignal& signal);
    void OnRewardParticleFinished(const CUiRewardParticleFinishedSignal& signal);
    void OnCancelClaim(const CHeadshotEventPersonalRewardCancelClaimSignal& signal);
    void OnScrolled(Platform::vec2 position);
    void OrderCards();

    Platform::CRef<OrvaneEngine::CScrollRectPooledView> _pooledView;
    Platform::CRef<OrvaneEngine::CPooledViewItemProvider> _itemsProvider;
    Platform::CRef<OrvaneEngine::CHorizontalPooledViewPositionProvider> _positionProvider;
    Platform::CRef<Platform::CRectTransform> _rewardsContainer;

    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CRef<CPlayerTopBar> _playerTopBar;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    std::vector<std::shared_ptr<CHeadshotEvent2PersonalRewardData>> _rewardsData;
    std::unique_ptr<OrvaneEngine::CPooledViewDataProvider> _dataProvider;
    std::unique_ptr<CInputLock> _inputLock;
    bool _listening = false;

    AUTHORED_FIELDS_EXTEND(CHeadshotEvent2PersonalRewardsManager, CMonoPanel, _pooledView, _itemsProvider, _positionProvider,
                           _rewardsContainer)
};

} // namespace Morvik
