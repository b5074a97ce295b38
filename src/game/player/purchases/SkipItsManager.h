#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/text/EnumNames.h"
#include "services/ads/AdTypes.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IConnectionStatusProvider;
class CUserProvider;
class IRemoteConfig;
struct CTrySkipAdRequest;
struct CTrySkipAdResponse;

using Tessaro::EAdUnit;

/// Spends a skip-it in place of an ad, and tells the ad buttons when to offer the skip-it packs instead.
class CSkipItsManager final : public Platform::CLifetimeOwner
{
public:
    static constexpr int MissionCompletedForPopUp = 8;
    static constexpr int PopUpAdTriggers[] = {5, 8};
    static constexpr int PopUpRepeatTrigger = 5;
    static constexpr int TiredPackTrigger = 3;

    CSkipItsManager(IConnectionStatusProvider& connectionStatus, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus,
                    CUserProvider& userProvider)
        : _connectionStatus(connectionStatus), _remoteConfig(remoteConfig), _eventBus(eventBus), _userProvider(userProvider)
    {
    }

    void Initialize();
    bool CanBeSkipped() const;
    bool IsActive() const;
    bool CanShowPack() const;
    bool CanShowTiredPack() const;
    bool CanShowSpecialPack() const;
    /// The 5th, 8th, 13th, 18th ... ad of the day.
    static bool IsTargetAd(int adOfTheDay);

private:
    int AdOfTheDay() const;
    CTrySkipAdResponse OnTrySkipAd(const CTrySkipAdRequest& request);

    IConnectionStatusProvider& _connectionStatus;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
    CUserProvider& _userProvider;
};

} // namespace Morvik
