#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// The rewards of a finished mission, kept from the mission's end until the player claims them on the result
/// screen, so that they survive a restart.
class CUnclaimedMissionRewards final
{
public:
    using CRewards = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    explicit CUnclaimedMissionRewards(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// None when nothing is pending.
    const std::optional<CRewards>& UnclaimedMissionRewards() const { return _rewards; }
    bool HasUnclaimedReward() const { return _rewards && !_rewards->empty(); }

    /// A stored reward with entries, already turned into value entities; empty or null means none. Sends nothing.
    void Setup(const CRewards* storedRewards);
    /// Stores the rewards (or none) and announces it.
    void SetRewards(std::optional<CRewards> rewards);

private:
    OrvaneEngine::IEventBus& _eventBus;
    std::optional<CRewards> _rewards;
};

} // namespace Morvik
