#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace Morvik
{

class IGameModeManager;
struct CMissionStartSignal;

/// In a mission, the second pinch since the mission started freezes the game and a small commentator recommends
/// playing with one finger; closing it resumes the game and ends the tutorial.
class COneFingerRecommendedTutorialProcess final : public CBaseTutorialProcess
{
public:
    static constexpr const char* ShowDialogStep = "Show dialog";

    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, IGameModeManager& gameModeManager);

    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override;
    bool IsMainMenuTutorial() const override { return false; }
    void Initialize() override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void QueueScript() override;

private:
    void OnMissionStart(const CMissionStartSignal& signal);
    void OnMenuCloseEndSignal();

    ETutorialStateId _state = ETutorialStateId::None;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    std::int32_t _countDoubleTouches = 0;
};

} // namespace Morvik
