/*
 * Takes the listed HUD graphics off the screen during bullet time by moving them under
 * _parentTransform, and puts them back after. Event handlers lead to SetParentOnGraphicComponents,
 * which does both directions. _previousParents matches _graphicsToHide index for index, and an
 * empty first entry means nothing is moved.
 */
#include "game/ui/gameplay/BulletTimeHudController.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBulletTimeHudController);

void CBulletTimeHudController::Initialize()
{
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    // Sized here because the mover indexes it without checking its length.
    _previousParents.assign(_graphicsToHide.size(), CRef<CObject>());
    _eventBus->Subscribe(this, &CBulletTimeHudController::OnBulletTimeActive);
    _eventBus->Subscribe(this, &CBulletTimeHudController::OnGameModeLoaded);
}

void CBulletTimeHudController::OnBulletTimeActive(const CBulletTimeSignal& signal)
{
    SetParentOnGraphicComponents(signal.IsActive);
}

void CBulletTimeHudController::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // A newly loaded mission takes back graphics still moved when no ending signal has come; other
    // modes leave them alone.
    if (std::dynamic_pointer_cast<CGamePlayMode>(signal.GameMode))
    {
        SetParentOnGraphicComponents(false);
    }
}

void CBulletTimeHudController::SetParentOnGraphicComponents(bool isBulletTimeActive)
{
    if (_graphicsToHide.empty() || (!isBulletTimeActive && !_previousParents.front()))
    {
        return;
    }
    if (isBulletTimeActive)
    {
        for (std::size_t i = 0; i < _graphicsToHide.size(); ++i)
        {
            // A graphic moved already keeps the parent it came from.
            CObject* parent = _graphicsToHide[i]->Object().Parent();
            if (parent != &_parentTransform->Object())
            {
                _previousParents[i] = parent;
            }
        }
    }
    for (std::size_t i = 0; i < _graphicsToHide.size(); ++i)
    {
        CObject* parent = isBulletTimeActive ? &_parentTransform->Object() : _previousParents[i].Get();
        // A graphic with no recorded parent stays where it is.
        if (parent)
        {
            _graphicsToHide[i]->Object().SetParent(parent, true);
        }
    }
    if (!isBulletTimeActive)
    {
        // Emptied again so that a second ending signal stops at the check above.
        _previousParents.assign(_graphicsToHide.size(), CRef<CObject>());
    }
}

} // namespace Morvik
