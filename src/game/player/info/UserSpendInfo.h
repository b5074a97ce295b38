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
                             public ServerData::CSpendInfoValues
{
public:
    explicit CUserSpendInfo(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Follows the server's answers, which bring new amounts with a purchase it found valid.
    void Initialize() override;
    void Setup(const ServerData::ISpendInfoData* data) { Sync(data); }
    /// Takes the six amounts; without data nothing changes.
    void Sync(const ServerData::ISpendInfoData* data);

    /// The total and three of the periods, a line each, for a diagnostic view.
    std::string GetSpendTextFormattedLineByLine() const;

private:
    void OnServerHitsProcessed(const CServerHitsProcessedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
