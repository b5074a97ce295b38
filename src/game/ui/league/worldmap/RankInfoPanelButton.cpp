/*
 * A press goes to the shared manager, which calls SetVisible back on the panels. No flag records
 * the open state; IsActive reads it from the content's alpha. Until Setup supplies the manager,
 * presses do nothing.
 */
#include "game/ui/league/worldmap/RankInfoPanelButton.h"

#include "platform/content/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/league/worldmap/RankInfoPanelsManager.h"

#include <cmath>

namespace Morvik
{

void CRankInfoPanelButton::Initialize()
{
    _button->SetAction([this] { OnClick(); });
    SetVisible(false);
}

void CRankInfoPanelButton::Setup(CRankInfoPanelsManager& manager)
{
    _manager = Platform::CRef<CRankInfoPanelsManager>(manager);
}

void CRankInfoPanelButton::OnClick()
{
    if (_manager)
    {
        _manager->RefreshActivity(*this, !IsActive());
    }
}

void CRankInfoPanelButton::SetVisible(bool visible)
{
    _content->SetAlpha(visible ? 1.0f : 0.0f);
    // A hidden explanation must not catch the touches meant for the map under it.
    _content->SetBlocksRaycasts(visible);
}

void CRankInfoPanelButton::SetActive(bool active)
{
    _button->SetInteractable(active);
}

bool CRankInfoPanelButton::IsActive() const
{
    // SetVisible writes exactly 1 or 0, so the tolerance covers rounding only; an alpha of 0.5
    // counts as closed.
    return std::fabs(_content->Alpha() - 1.0f) < 0.00001f;
}

REGISTER_COMPONENT(CRankInfoPanelButton);

} // namespace Morvik
