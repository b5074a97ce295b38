#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/mission/targets/MissionTarget.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeDeactivatedSignal;

/// Every target the running mission spawned, in the order they came: counts the dead among those that decide the
/// mission and announces each change of that count with CAgentCountChangedSignal.
class CMissionTargetCollection final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMissionTargetCollection(OrvaneEngine::IEventBus& eventBus);
    ~CMissionTargetCollection() override;

    void Initialize() override;

    /// Registers the targets in order and announces the count. The collection keeps them until it is cleared.
    void AddTarget(std::span<const std::shared_ptr<IMissionTarget>> targets);
    void AddTarget(std::shared_ptr<IMissionTarget> target);
    /// (dead, total) over the required enemies.
    std::pair<int, int> GetTargetCount() const;
    /// The living alertable targets within range of the position.
    std::vector<IAlertable*> GetTargetsAliveInRange(Platform::vec3 position, float range) const;
    /// The first living alertable target, in list order, that passes the test and is within range of the position.
    /// The test is asked first, so it should be cheap; nothing is gathered on the way.
    template <class Test>
    IAlertable* FindTargetAliveInRange(Platform::vec3 position, float range, Test&& test) const
    {
        for (const SAlertableTarget& entry : _alertables)
        {
            if (!entry.Target->Health().IsDead() && test(*entry.Alertable) && IsInRange(*entry.Alertable, position, range))
            {
                return entry.Alertable;
            }
        }
        return nullptr;
    }
    /// The living targets of that type, in list order.
    template <class T>
    std::vector<T*> GetMissionTargetsAlive() const
    {
        std::vector<T*> alive;
        for (IMissionTarget* target : Alive())
        {
            if (auto* typed = dynamic_cast<T*>(target))
            {
                alive.push_back(typed);
            }
        }
        return alive;
    }
    /// Releases every target and forgets them; announces nothing.
    void Clear();
    std::size_t Count() const { return _targets.size(); }

    /// Debug: kills every enemy target.
    void KillActiveTargetsEditor();

private:
    /// A target that can be alerted, cast once when it joins.
    struct SAlertableTarget
    {
        IMissionTarget* Target;
        IAlertable* Alertable;
    };

    static bool IsInRange(const IAlertable& target, Platform::vec3 position, float range);
    std::vector<IMissionTarget*> Alive() const;
    void AnnounceCount();
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    std::vector<std::shared_ptr<IMissionTarget>> _targets;
    /// The alertable ones among `_targets`, in the same order: agents look for alerted neighbours every step.
    std::vector<SAlertableTarget> _alertables;
    /// Owns the death subscriptions, so that a clear ends them all at once.
    struct SSubscriptionScope final : Platform::CLifetimeOwner
    {
    };
    std::unique_ptr<SSubscriptionScope> _deathSubscriptions = std::make_unique<SSubscriptionScope>();
};

} // namespace Morvik
