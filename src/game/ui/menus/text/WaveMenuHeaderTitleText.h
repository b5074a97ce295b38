#pragma once

#include "engine/menus/IMenuPart.h"
#include "engine/widgets/TextWaveAnim.h"
#include "game/ui/menus/text/MenuHeaderTitle.h"

namespace Morvik
{

/// A menu title that appears a moment after its menu starts to open, with a wave running along its letters.
class CWaveMenuHeaderTitleText final : public CMenuHeaderTitle, public OrvaneEngine::IMenuOpenStart
{
public:
    void OnMenuOpenStart() override;

private:
    Platform::CTask<> PlayWaveAnimation();

    Platform::CRef<OrvaneEngine::CTextWaveAnim> _textWaveAnim;
    float _startTimeDelay = 0.1f;
    Platform::CTask<> _running;

    AUTHORED_FIELDS_EXTEND(CWaveMenuHeaderTitleText, CMenuHeaderTitle, _textWaveAnim, _startTimeDelay)
};

} // namespace Morvik
