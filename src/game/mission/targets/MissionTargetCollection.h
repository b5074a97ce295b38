#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/mission/targets/MissionTarget.h"
#include "platform/core/Lifetime.h"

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
    /// Debug: every alertable enemy target tries an alert.
    void AlertTargetsEditor();

private:
    std::vector<IMissionTarget*> Alive() const;
    void AnnounceCount();
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    std::vector<std::shared_ptr<IMissionTarget>> _targets;
    /// Owns the death subscriptions, so that a clear ends them all at once.
    struct SSubscriptionScope final : Platform::CLifetimeOwner
    {
    };
    std::unique_ptr<SSubscriptionScope> _deathSubscriptions = std::make_unique<SSubscriptionScope>();
};

} // namespace Morvik
