#pragma once

#include "game/messages/ui/HintType.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// Explains one feature of the game with a picture and a few lines.
// PENDING: the hints' pictures and texts come with the explanation menu; until then it keeps what it was opened with.
class CExplanationMenu final : public CMorvikMenu<CExplanationMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::ExplanationMenu; }
    void SetHintType(EHintType hintType) { _hintType = hintType; }
    EHintType HintType() const { return _hintType; }

private:
    EHintType _hintType{};
};

} // namespace Morvik
