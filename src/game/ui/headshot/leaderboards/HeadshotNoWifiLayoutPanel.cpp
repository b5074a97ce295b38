/*
 * Shows or hides the offline panel together with its button object, which is optional and skipped
 * when none is set.
 */
#include "game/ui/headshot/leaderboards/HeadshotNoWifiLayoutPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotNoWifiLayoutPanel);

void CHeadshotNoWifiLayoutPanel::SetVisible(bool visible)
{
    if (auto* button = _okButton.Get())
    {
        button->SetActive(visible);
    }
    CHeadshotEventMenuPanel::SetVisible(visible);
}

} // namespace Morvik
