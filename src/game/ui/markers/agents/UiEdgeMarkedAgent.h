#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/ui/markers/agents/UiAgent.h"
#include "game/ui/markers/agents/UiAgentHealthBar.h"

#include <array>
#include <cstdint>

namespace Morvik
{

/// A marker with four edge arrows besides its centre mark, switched so that the old mark stays for the frame of a
/// switch and goes the frame after: allies, key drones and hostages.
class CUiEdgeMarkedAgent : public CUiAgent
{
public:
    bool IsCenterMarkActive() const { return _activeMark == &Mark(); }

protected:
    void Awake() override;
    void OnLateUpdate(float deltaTime) override;
    void SetPosition(EUiAgentPosition position) override;
    void OnSetup() override;
    void OnVisibilityChanged() override;

    virtual bool UseEdgeMarks() const { return true; }
    virtual bool ShowWhenNotVisible() const { return false; }
    virtual Platform::vec2 GetEdgeClampSize(CUiAgentMark& mark) const;

    void ResetMarks();

private:
    void SwitchActiveMark(CUiAgentMark* target);
    void TryHidePendingMark();

    Platform::CRef<CUiAgentMark> _leftMark;
    Platform::CRef<CUiAgentMark> _rightMark;
    Platform::CRef<CUiAgentMark> _topMark;
    Platform::CRef<CUiAgentMark> _bottomMark;
    Platform::CRef<CUiAgentMark> _pendingHideMark;
    Platform::CRef<CUiAgentMark> _activeMark;
    std::array<CUiAgentMark*, 5> _marks{};
    std::int64_t _markSwitchFrame = 0;

    AUTHORED_FIELDS_EXTEND(CUiEdgeMarkedAgent, CUiAgent, _leftMark, _rightMark, _topMark, _bottomMark)
};

/// The marker over a friendly actor, with its health.
class CUiAlly final : public CUiEdgeMarkedAgent, public IShowAgentHealth
{
public:
    ServerData::EShowAgentType ShowAgentType() const override { return ServerData::EShowAgentType::Ally; }
    void SetValue(float ratio) override { _allyHealthBar->SetValue(ratio); }

protected:
    void OnSetup() override;
    void OnVisibilityChanged() override;

private:
    Platform::CRef<CUiAgentHealthBar> _allyHealthBar;

    AUTHORED_FIELDS_EXTEND(CUiAlly, CUiEdgeMarkedAgent, _allyHealthBar)
};

/// The marker over a drone the mission needs destroyed.
class CUiKeyDrone final : public CUiEdgeMarkedAgent
{
public:
    ServerData::EShowAgentType ShowAgentType() const override { return ServerData::EShowAgentType::KeyDrone; }
};

} // namespace Morvik
