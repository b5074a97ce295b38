#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

enum class ETutorialShootHelperState : int;

/// The first mission's hints on how to aim and shoot.
// PENDING: the hints per state come with the tutorials; until then it keeps the state it shows.
class CTutorialShootHelperMenu final : public CMorvikMenu<CTutorialShootHelperMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::TutorialShootHelper; }
    void SetState(ETutorialShootHelperState state) { _state = state; }
    ETutorialShootHelperState HelperState() const { return _state; }

private:
    ETutorialShootHelperState _state{};
};

} // namespace Morvik
