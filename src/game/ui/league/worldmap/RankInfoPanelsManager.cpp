/*
 * One reference to the open panel drives the state: buttons change it through RefreshActivity, a
 * background touch clears it through ResetState, and both switch the background to match.
 */
#include "game/ui/league/worldmap/RankInfoPanelsManager.h"

#include "platform/content/Template.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/league/worldmap/RankInfoPanelButton.h"

namespace Morvik
{

void CRankInfoPanelsManager::Initialize()
{
    for (auto& panel : _panels)
    {
        panel->Setup(*this);
    }
    _background->SetAction([this] { ResetState(); });
    SetActiveBackground(false);
}

void CRankInfoPanelsManager::RefreshActivity(CRankInfoPanelButton& panel, bool active)
{
    if (auto* open = _openPanel.Get())
    {
        // The caller works out the new state before this runs, so hiding the very panel that was
        // pressed cannot turn its close into an open.
        open->SetVisible(false);
    }
    _openPanel = &panel;
    panel.SetVisible(active);
    if (!active)
    {
        _openPanel = nullptr;
    }
    SetActiveBackground(active);
}

void CRankInfoPanelsManager::ResetState()
{
    if (auto* open = _openPanel.Get())
    {
        open->SetVisible(false);
    }
    _openPanel = nullptr;
    SetActiveBackground(false);
}

void CRankInfoPanelsManager::SetActiveBackground(bool active)
{
    _background->SetInteractable(active);
    // Without this the image would go on catching touches meant for the map, even with its button
    // disabled.
    _backgroundImage->SetRaycastTarget(active);
}

REGISTER_COMPONENT(CRankInfoPanelsManager);

} // namespace Morvik
