#pragma once

#include "platform/ui/RectTransform.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Morvik
{

/// Two arrows on either side of the play button that show while the rifle in hand is ready for the chosen mission.
class CWeaponReadyPanel final : public CMonoPanel
{
public:
private:
    Platform::CRef<Platform::CRectTransform> _leftArrow;
    Platform::CRef<Platform::CRectTransform> _rightArrow;

    AUTHORED_FIELDS_EXTEND(CWeaponReadyPanel, CMonoPanel, _leftArrow, _rightArrow)
};

} // namespace Morvik
