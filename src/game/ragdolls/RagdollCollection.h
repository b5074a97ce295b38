#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CRagdoll;
class CRagdollPool;
struct CGameModeDeactivatedSignal;

/// Hands out the mission's ragdolls and takes them back; all go back when a game mode ends.
class CRagdollCollection final : public Platform::CLifetimeOwner
{
public:
    CRagdollCollection(CRagdollPool& pool, OrvaneEngine::IEventBus& eventBus);

    CRagdoll& Get();
    /// A ragdoll goes back once; a second return is ignored.
    void Return(CRagdoll& ragdoll);
    void ReturnAll();
    std::size_t InUseCount() const { return _inUse.size(); }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    CRagdollPool& _pool;
    std::vector<Platform::CRef<CRagdoll>> _inUse;
};

} // namespace Morvik
