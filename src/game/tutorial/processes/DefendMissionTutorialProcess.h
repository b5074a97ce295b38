#pragma once

#include "platform/math/Math.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace Morvik
{

enum class ETutorialHighlightRectType : int;
enum class ETutorialRect : int;

/// The defend-mission tutorial: the first time the player runs short of currency, a small commentator tells of the
/// defence missions, then the hand leads from the shortage menu's mission button to the defence marker on the map and
/// to the play button.
class CDefendMissionTutorialProcess final : public CBaseTutorialProcess
{
public:
    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override;
    void Initialize() override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

protected:
    void SetState(ETutorialStateId state) override { _state = state; }

private:
    void ShowDialog();
    void ShowHandOnMissionButton();
    void TargetOnGpsMarker();
    void TargetOnPlayButton();
    /// Locks the touches onto the rect, highlights it and points the hand at it; nothing when the rect is not there.
    void PointAt(ETutorialRect rect, ETutorialHighlightRectType shape, Platform::vec2 sizeOffset, Platform::vec2 handOffset);

    ETutorialStateId _state = ETutorialStateId::None;
};

} // namespace Morvik
