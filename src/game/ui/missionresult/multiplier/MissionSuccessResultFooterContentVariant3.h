#pragma once

#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/missionresult/multiplier/SliderFooterVariant.h"

namespace Morvik
{

/// The footer with the multiplier slider, its buttons, a continue button and a line saying the multiplied
/// rewards are free with an ad.
class CMissionSuccessResultFooterContentVariant3 final : public CSliderFooterVariant
{
protected:
    Platform::CTransform& PopInTransform() const override;
    void InitializeVariant() override;

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _adRewardText;

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant3, CSliderFooterVariant, _adRewardText)
};

} // namespace Morvik
