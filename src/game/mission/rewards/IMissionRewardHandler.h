#pragma once

#include "platform/core/lifetime/Ref.h"

#include <memory>
#include <vector>

namespace Platform
{
class CObject;
}

namespace ServerData
{
class CConsumableValueEntity;
class IValueEntity;
enum class EEntityModificationSource : int;
enum class EValueEntity : int;
} // namespace ServerData

namespace Morvik
{

/// The UI element a reward's fly-to particles start from; may be empty.
using SParticleSource = Platform::CRef<Platform::CObject>;

/// The four places the particles of a claimed mission reward start from.
struct SRewardParticleSources
{
    SParticleSource Main;
    SParticleSource Boss;
    /// The league's stars.
    SParticleSource League;
    SParticleSource Build;
};

/// Keeps a mission's rewards until the player claims them, and books them then.
class IMissionRewardHandler
{
public:
    virtual ~IMissionRewardHandler() = default;
    virtual bool HasUnclaimedReward() const = 0;
    virtual std::vector<std::shared_ptr<ServerData::IValueEntity>> GetUnclaimedRewards() const = 0;
    virtual void ClaimReward(const SRewardParticleSources& sources) = 0;
    virtual void ClaimRewardWithMultiplier(const SRewardParticleSources& sources, float multiplier) = 0;
};

} // namespace Morvik
