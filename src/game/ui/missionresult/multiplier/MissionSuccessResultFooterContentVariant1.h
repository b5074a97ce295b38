#pragma once

#include "game/ui/missionresult/multiplier/SliderFooterVariant.h"

namespace Morvik
{

/// The footer with the multiplier slider above a continue button that pops in with it, in a holder of its own; the
/// zone the player stops the pointer on multiplies the rewards.
class CMissionSuccessResultFooterContentVariant1 final : public CSliderFooterVariant
{
protected:
    Platform::CTransform& PopInTransform() const override;

private:
    Platform::CRef<Platform::CRectTransform> _continueButtonHolder;

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant1, CSliderFooterVariant, _continueButtonHolder)
};

} // namespace Morvik
