#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CUser;

/// Hands a subscriber the premium rifle of the chapter being played, as the subscription's pop-up promises: at once
/// when the subscription is bought, and again in each chapter the subscriber reaches. The rifle is the player's to
/// equip; the one in hand stays, with the upgrades the missions ask of it. It also completes a subscriber's standing
/// that a save brings without the no-ads tag, which the subscription did not give when that player bought it.
class CPremiumRifleGrants final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CPremiumRifleGrants(OrvaneEngine::IEventBus& eventBus, CUser& user, const ServerData::CWeaponsConfigBase& weaponsConfig)
        : _eventBus(eventBus), _user(user), _weaponsConfig(weaponsConfig)
    {
    }

    void Initialize() override;
    /// Gives the premium rifle of the current chapter's tier to a subscriber who lacks it at the current tier.
    void GrantDueRifle();
    /// Gives the no-ads tag to a subscriber who lacks it; nothing for anyone else.
    void GrantMissingNoAds();

private:
    void CompleteStanding();

    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
};

} // namespace Morvik
