#pragma once

#include "data/values/ETutorialType.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace Morvik
{

/// A tutorial of a feature the game does not have yet: it knows its type and its stored state, and never starts.
// PENDING: each of these gets its own script, start and cancel rules with the feature that it teaches.
template <ServerData::ETutorialType TType>
class CPendingTutorialProcess : public CBaseTutorialProcess
{
public:
    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override { return TType; }
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal*) override { return false; }

protected:
    void SetState(ETutorialStateId state) override { _state = state; }

private:
    ETutorialStateId _state = ETutorialStateId::None;
};

// clang-format off
class CContractsTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::Contracts> {};
class CDuelTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::Duel> {};
class CLeagueTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::League> {};
class CPerksTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::Perks> {};
class CCrossPromoUnlockTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::CrossPromoUnlock> {};
class CSideJobTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::SideJob> {};
class CDioramaTutorialProcess final : public CPendingTutorialProcess<ServerData::ETutorialType::Diorama> {};
// clang-format on

} // namespace Morvik
