#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CAddContractProgressRequest;

/// The player's daily, weekly and event contracts.
// PENDING: the contracts, their generation, progress and rewards are to come; progress requests are accepted and
// dropped so that the features that report progress can run.
class CUserContracts final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CUserContracts(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;
    void Setup() {}

    /// The progress reported so far, summed over every contract id.
    int ReportedProgress() const { return _reportedProgress; }

private:
    void OnAddContractProgress(const CAddContractProgressRequest& request);

    OrvaneEngine::IEventBus& _eventBus;
    int _reportedProgress = 0;
};

} // namespace Morvik
