#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"

#include <memory>
#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
struct CMenuOpenEndSignal;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EGlobalVariable : int;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CUserGlobalVariables;
struct CFakeEventEndSignal;
struct CFakeEventRefreshSignal;
struct CFakeEventRewardsClaimedSignal;
struct CHeadshotEventPersonalRewardClaimedSignal;
struct CHeadshotEventPlayerKillsChangedSignal;

/// Reports the headshot event to analytics: its start and end once per event, the first visit of its menu, each
/// personal milestone as the player's headshots reach it and as it is claimed, and the claim of the final prize.
class CHeadshotEventAnalytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CHeadshotEventAnalytics(CHeadshotManiaEventHandler& eventHandler, CUserGlobalVariables& globalVariables,
                            OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus)
        : _eventHandler(eventHandler), _globalVariables(globalVariables), _analytics(analytics), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnPersonalRewardClaimed(const CHeadshotEventPersonalRewardClaimedSignal& signal);
    void OnPlayerKillsChanged(const CHeadshotEventPlayerKillsChangedSignal& signal);
    void OnRewardsClaimed(const CFakeEventRewardsClaimedSignal& signal);
    void OnEventRefresh(const CFakeEventRefreshSignal& signal);
    void OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal);
    void OnEventEnd(const CFakeEventEndSignal& signal);

    void TrySendEnd();
    void SendWithTimestamp(std::string_view eventName);
    void SendTier(std::string_view eventName, int tier, const ServerData::IValueEntity* reward);
    bool IsSet(ServerData::EGlobalVariable variable) const;

    CHeadshotManiaEventHandler& _eventHandler;
    CUserGlobalVariables& _globalVariables;
    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CAnalyticsParameters _parameters;
    /// The milestone up to which "reward available" has gone out, so that a tier is reported only once.
    int _lastReachedLoggedTier = 1;
};

} // namespace Morvik
