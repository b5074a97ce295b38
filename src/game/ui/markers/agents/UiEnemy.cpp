/*
 * Drives an enemy's marker from setup to hiding and passes each change on to its parts. Visibility
 * and late updates reach all five marks and all five alert signs, whichever mark is on, so an
 * arrow that comes on later already has the current state. SetPosition leaves one mark on at most
 * and, for an enemy on screen, feeds its distance from the camera to the aim watch. Setup and
 * hiding both send CUiEnemyChanged when there is an event bus.
 */
#include "game/ui/markers/agents/UiEnemy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "game/camera/GameCameraController.h"
#include "game/messages/ui/UiSignals.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiEnemy);
REGISTER_COMPONENT(CUiEnemyLesser);

void CUiEnemy::Awake()
{
    CUiAgent::Awake();
    // SetPosition indexes this by EUiAgentPosition, so the centre comes first, then left, right,
    // top and bottom.
    _marks = {&Mark(), _leftMark.Get(), _rightMark.Get(), _topMark.Get(), _bottomMark.Get()};
}

std::array<CUiAgentExclamation*, 5> CUiEnemy::Exclamations() const
{
    return {_exclamation.Get(), _leftExclamation.Get(), _rightExclamation.Get(), _topExclamation.Get(), _bottomExclamation.Get()};
}

void CUiEnemy::OnSetup()
{
    Mark().Setup();
    _enemyHealthBar->Setup();
    // Starts at 1 because entry 0 is the centre mark, set up above.
    for (std::size_t i = 1; i < _marks.size(); ++i)
    {
        _marks[i]->Setup();
    }
    for (auto* exclamation : Exclamations())
    {
        exclamation->Setup();
    }
    // Brings the arrows back to normal size when a marker that stood for the last enemy is set up
    // again.
    SetLast(false);
    SendHiddenChanged();
}

void CUiEnemy::SendHiddenChanged()
{
    if (EventBus)
    {
        EventBus->Send(CUiEnemyChanged{});
    }
}

void CUiEnemy::Hide()
{
    // A repeated call ends here, so one hiding sends one signal.
    if (Hidden)
    {
        return;
    }
    SetVisibility(EUiEnemyVisibility::NotVisible);
    // Set before the signal goes out, so that a listener called during the send already reads the
    // marker as hidden.
    Hidden = true;
    SendHiddenChanged();
}

void CUiEnemy::OnVisibilityChanged()
{
    for (auto* mark : _marks)
    {
        mark->SetVisibility(Visibility);
    }
    _enemyHealthBar->SetVisibility(Visibility);
    for (auto* exclamation : Exclamations())
    {
        exclamation->SetVisibility(Visibility);
    }
}

void CUiEnemy::OnLateUpdate(float deltaTime)
{
    for (auto* mark : _marks)
    {
        mark->OnLateUpdate(deltaTime);
    }
    for (auto* exclamation : Exclamations())
    {
        exclamation->OnLateUpdate(deltaTime);
    }
}

void CUiEnemy::ShowAlerted()
{
    for (auto* exclamation : Exclamations())
    {
        exclamation->ShowAlerted();
    }
}

void CUiEnemy::HideAlerted()
{
    for (auto* exclamation : Exclamations())
    {
        exclamation->HideAlerted();
    }
}

void CUiEnemy::ShowShooting()
{
    for (auto* exclamation : Exclamations())
    {
        exclamation->ShowShooting();
    }
}

void CUiEnemy::SetLast(bool isLast)
{
    _isLast = isLast;
    // An arrow 40 units wide shows 50 wide for the last enemy, and goes back to 40 on
    // SetLast(false).
    vec3 scale(isLast ? 1.25f : 1.0f);
    for (auto* scaler : {_leftArrowScaler.Get(), _rightArrowScaler.Get(), _topArrowScaler.Get(), _bottomArrowScaler.Get()})
    {
        scaler->Object().Transform().SetLocalScale(scale);
    }
}

void CUiEnemy::SetPosition(EUiAgentPosition position)
{
    CUiAgentMark* target = _marks[static_cast<std::size_t>(position)];
    bool shown = Visibility != EUiEnemyVisibility::NotVisible;
    for (auto* mark : _marks)
    {
        if (mark != target)
        {
            mark->ParentObject().SetActive(false);
            continue;
        }
        mark->ParentObject().SetActive(shown);
        if (mark != &Mark())
        {
            vec2 size = mark->RectTransform().Rect().Size;
            FixPosition(size.x, size.y, position);
        }
    }
    // Past an edge there is no aim to watch. The distance runs from the camera to the pop-up
    // transform, so both must be there.
    if (position == EUiAgentPosition::Center && CameraController && PopUpTransform)
    {
        float distance = length(PopUpTransform->Transform().Position() - CameraController->BaseCameraTransform().Position());
        _agentTargeted->TryScan(distance);
    }
}

void CUiEnemyLesser::SetPosition(EUiAgentPosition position)
{
    // Any edge position switches the mark off, as this kind has no arrow to take over.
    Mark().ParentObject().SetActive(position == EUiAgentPosition::Center);
}

} // namespace Morvik
