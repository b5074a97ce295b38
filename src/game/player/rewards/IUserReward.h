#pragma once

#include <memory>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// One reward of a list the player claims piece by piece (event rewards, daily rewards).
class IUserReward
{
public:
    virtual ~IUserReward() = default;
    virtual std::shared_ptr<ServerData::IValueEntity> Entity() const = 0;
    virtual bool IsClaimed() const = 0;
};

} // namespace Morvik
