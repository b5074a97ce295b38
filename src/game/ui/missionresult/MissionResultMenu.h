#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

enum class EMissionFailedType : int;
enum class EMissionResultType : int;

/// The screen that closes every mission that is not a duel.
// PENDING: its result states, footers, rewards and reveal come with the result screen itself; until then it keeps
// the result it was opened with.
class CMissionResultMenu final : public CMorvikMenu<CMissionResultMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::MissionResultMenu; }
    bool CanBeClosedByEscape() override { return false; }
    /// Called right before the menu starts to open.
    void SetMissionResult(EMissionResultType resultType, EMissionFailedType failedType);

    EMissionResultType ResultType() const { return _resultType; }
    EMissionFailedType FailedType() const { return _failedType; }

private:
    EMissionResultType _resultType{};
    EMissionFailedType _failedType{};
};

} // namespace Morvik
