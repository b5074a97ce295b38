/*
 * Declares two enemy markers on the common CUiAgent base, one with a full set of parts and one
 * with just the centre mark. The full one offers health, alert, scan, shooting and last-enemy
 * support through separate interfaces, so a caller can use one of them without knowing the class.
 * Its public calls mostly forward to child parts held by reference, while the protected overrides
 * handle setup, placement and frame updates. Marks and alert signs come in sets of five, and the
 * arrays made from them keep one order: centre, left, right, top, bottom.
 */
#pragma once

#include "platform/ui/RectTransform.h"
#include "game/ui/markers/agents/UiAgent.h"
#include "game/ui/markers/agents/UiAgentExclamation.h"
#include "game/ui/markers/agents/UiAgentHealthBar.h"
#include "game/ui/markers/agents/UiAgentTargeted.h"

#include <array>

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// The marker over an enemy: its centre mark or an edge arrow when off screen, its health, alert signs that pulse
/// with its shots, the aim watch that lets it dodge, and larger arrows once it is the last one standing.
class CUiEnemy final : public CUiAgent,
                       public IShowAgentHealth,
                       public IShowAgentAlerted,
                       public IScanAgentTargeted,
                       public IShowAgentShooting,
                       public IShowAgentLast
{
public:
    ServerData::EShowAgentType ShowAgentType() const override { return ServerData::EShowAgentType::Enemy; }
    void SetValue(float ratio) override { _enemyHealthBar->SetValue(ratio); }
    void ShowAlerted() override;
    void HideAlerted() override;
    // The aim watch keeps the handler's address and drops it in its OnReturnToPool, so a reused
    // marker has no handler until this is called again. Declaring this overload would hide the
    // base class's Setup by name; the using line below keeps it reachable.
    void Setup(CAgentSkillHandler& skillHandler) override { _agentTargeted->Setup(&skillHandler); }
    using CUiAgent::Setup;
    void ShowShooting() override;
    void SetLast(bool isLast) override;
    void Hide() override;

    CUiAgentHealthBar& HealthBar() const { return *_enemyHealthBar; }
    CUiAgentExclamation& Exclamation() const { return *_exclamation; }

protected:
    // Has to run before the overrides that walk _marks, which holds five null pointers until then.
    void Awake() override;
    void OnLateUpdate(float deltaTime) override;
    void SetPosition(EUiAgentPosition position) override;
    void OnSetup() override;
    void OnVisibilityChanged() override;

private:
    void SendHiddenChanged();
    // Collects the signs from their references on each call, while _marks is filled once. The
    // array has a fixed size and is returned by value, so it needs no heap allocation.
    std::array<CUiAgentExclamation*, 5> Exclamations() const;

    Platform::CRef<CUiAgentHealthBar> _enemyHealthBar;
    Platform::CRef<CUiAgentTargeted> _agentTargeted;
    Platform::CRef<CUiAgentMark> _leftMark;
    Platform::CRef<CUiAgentMark> _rightMark;
    Platform::CRef<CUiAgentMark> _topMark;
    Platform::CRef<CUiAgentMark> _bottomMark;
    Platform::CRef<CUiAgentExclamation> _exclamation;
    Platform::CRef<CUiAgentExclamation> _leftExclamation;
    Platform::CRef<CUiAgentExclamation> _rightExclamation;
    Platform::CRef<CUiAgentExclamation> _topExclamation;
    Platform::CRef<CUiAgentExclamation> _bottomExclamation;
    // SetLast enlarges these and not the marks, because a mark's own scale carries its current
    // visibility and the next fade step would overwrite it.
    Platform::CRef<Platform::CRectTransform> _leftArrowScaler;
    Platform::CRef<Platform::CRectTransform> _rightArrowScaler;
    Platform::CRef<Platform::CRectTransform> _topArrowScaler;
    Platform::CRef<Platform::CRectTransform> _bottomArrowScaler;
    // Plain pointers to the marks referenced above; they own nothing.
    std::array<CUiAgentMark*, 5> _marks{};
    bool _isLast = false;

    AUTHORED_FIELDS_EXTEND(CUiEnemy, CUiAgent, _enemyHealthBar, _agentTargeted, _leftMark, _rightMark, _topMark, _bottomMark, _exclamation,
                           _leftExclamation, _rightExclamation, _topExclamation, _bottomExclamation, _leftArrowScaler, _rightArrowScaler,
                           _topArrowScaler, _bottomArrowScaler)
};

/// The marker over a lesser enemy: a centre mark while on screen, nothing at the edges.
class CUiEnemyLesser final : public CUiAgent
{
public:
    ServerData::EShowAgentType ShowAgentType() const override { return ServerData::EShowAgentType::EnemyLesser; }

protected:
    void SetPosition(EUiAgentPosition position) override;
};

} // namespace Morvik
