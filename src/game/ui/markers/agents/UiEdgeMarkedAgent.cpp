/*
 * Keeps at most one mark on for a marker, apart from a switch, when the old and the new mark
 * overlap for a frame. OnSetup clears what an earlier use left behind, and SetPosition then picks
 * the mark for the actor's place, starts a switch if it differs and retires the old one. That last
 * step depends on SetPosition being called again on a later frame, as nothing else here drives it.
 * The ally's marker passes setup and visibility on to its health bar too.
 */
#include "game/ui/markers/agents/UiEdgeMarkedAgent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiAlly);
REGISTER_COMPONENT(CUiKeyDrone);

void CUiEdgeMarkedAgent::Awake()
{
    CUiAgent::Awake();
    // The order matches EUiAgentPosition, Center 0 to Bottom 4, because SetPosition uses the
    // position as an index.
    _marks = {&Mark(), _leftMark.Get(), _rightMark.Get(), _topMark.Get(), _bottomMark.Get()};
}

void CUiEdgeMarkedAgent::OnSetup()
{
    Mark().Setup();
    ResetMarks();
    for (auto* mark : {_leftMark.Get(), _rightMark.Get(), _topMark.Get(), _bottomMark.Get()})
    {
        mark->Setup();
    }
}

void CUiEdgeMarkedAgent::ResetMarks()
{
    _pendingHideMark = nullptr;
    _activeMark = nullptr;
    for (auto* mark : _marks)
    {
        mark->ParentObject().SetActive(false);
    }
}

void CUiEdgeMarkedAgent::OnVisibilityChanged()
{
    for (auto* mark : _marks)
    {
        mark->SetVisibility(Visibility);
    }
}

void CUiEdgeMarkedAgent::OnLateUpdate(float deltaTime)
{
    for (auto* mark : _marks)
    {
        mark->OnLateUpdate(deltaTime);
    }
}

vec2 CUiEdgeMarkedAgent::GetEdgeClampSize(CUiAgentMark& mark) const
{
    return mark.RectTransform().Rect().Size;
}

void CUiEdgeMarkedAgent::SetPosition(EUiAgentPosition position)
{
    CUiAgentMark* target = _marks[static_cast<std::size_t>(position)];
    bool isEdge = target != &Mark();
    if (isEdge && !UseEdgeMarks())
    {
        target = nullptr;
    }
    if (Visibility == EUiEnemyVisibility::NotVisible && !ShowWhenNotVisible())
    {
        target = nullptr;
    }
    if (target != _activeMark)
    {
        SwitchActiveMark(target);
    }
    // On the frame of a switch EngineFrame() equals _markSwitchFrame, so the old mark stays on
    // until a later frame's call.
    TryHidePendingMark();
    if (target && target != &Mark())
    {
        vec2 size = GetEdgeClampSize(*target);
        FixPosition(size.x, size.y, position);
    }
}

void CUiEdgeMarkedAgent::SwitchActiveMark(CUiAgentMark* target)
{
    // Two switches in one frame, say Left to Top to Center, find Left still waiting: it goes off
    // here before Top takes the single waiting slot. A target that is itself the waiting mark
    // stays on.
    if (_pendingHideMark && _pendingHideMark != target)
    {
        _pendingHideMark->ParentObject().SetActive(false);
    }
    _pendingHideMark = _activeMark != target ? _activeMark : nullptr;
    _markSwitchFrame = EngineFrame();
    _activeMark = target;
    if (target)
    {
        target->ParentObject().SetActive(true);
    }
}

void CUiEdgeMarkedAgent::TryHidePendingMark()
{
    if (_pendingHideMark && EngineFrame() > _markSwitchFrame)
    {
        _pendingHideMark->ParentObject().SetActive(false);
        _pendingHideMark = nullptr;
    }
}

void CUiAlly::OnSetup()
{
    CUiEdgeMarkedAgent::OnSetup();
    _allyHealthBar->Setup();
}

void CUiAlly::OnVisibilityChanged()
{
    CUiEdgeMarkedAgent::OnVisibilityChanged();
    _allyHealthBar->SetVisibility(Visibility);
}

} // namespace Morvik
