#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/records/user/SpendInfoDto.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CServerHitsProcessedSignal;

/// What the player has spent with real money, in total and over recent days, as the server reports it.
class CUserSpendInfo final : public Platform::CLifetimeOwner,
                             public OrvaneEngine::OrvaneFramework::IInitializable,
                             public ServerData::ISpendInfoData
{
public:
    explicit CUserSpendInfo(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Follows the server's answers, which bring new amounts with a purchase it found valid.
    void Initialize() override;
    void Setup(const ServerData::ISpendInfoData* data) { Sync(data); }
    /// Takes the six amounts; without data nothing changes.
    void Sync(const ServerData::ISpendInfoData* data);

    float Total() const override { return _total; }
    float Past7Days() const override { return _past7Days; }
    float Past15Days() const override { return _past15Days; }
    float Past30Days() const override { return _past30Days; }
    float Past60Days() const override { return _past60Days; }
    float Past90Days() const override { return _past90Days; }

    /// The total and three of the periods, a line each, for a diagnostic view.
    std::string GetSpendTextFormattedLineByLine() const;

private:
    void OnServerHitsProcessed(const CServerHitsProcessedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    float _total = 0.0f;
    float _past7Days = 0.0f;
    float _past15Days = 0.0f;
    float _past30Days = 0.0f;
    float _past60Days = 0.0f;
    float _past90Days = 0.0f;
};

} // namespace Morvik
