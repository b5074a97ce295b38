#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
// Complete, for the container that deduces the injection from the signature.
#include "platform/input/InputSystem.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace Morvik
{

class CCampaignPathContent;
class CGameModeHudManager;
enum class ETutorialRect : int;

/// The first visit to the main menu with no campaign mission won: the map scrolls from the chapter's boss down to
/// the next mission, then a hand and a highlight point at the play button, the only thing that takes a touch, until
/// the mission is loading. The scroll takes no touch, but a touch hurries it to its end, so a tap is never met by
/// nothing.
class CMainMenuPlayButtonTutorialProcess final : public CBaseTutorialProcess
{
public:
    static constexpr float ScrollDelaySeconds = 0.6f;
    static constexpr float ScrollSeconds = 2.0f;
    static constexpr const char* ClickPlayStep = "ClickPlay";

    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, CGameModeHudManager* hudManager, Platform::CInputSystem* inputSystem);

    void Initialize() override;
    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void QueueScript() override;
    bool CanCancel(const OrvaneEngine::IEventBusSignal* signal) override;
    void Cancel() override;

private:
    void ScrollPathContent();
    void OnScrollEnded();
    /// A touch the lock refuses while the map scrolls: the map is there at once, and so is the hand on the play button.
    void OnPointer(const Platform::SPointerInput& pointer);
    void TargetOnMainMenuPlayButton(ETutorialRect rect);

    ETutorialStateId _state = ETutorialStateId::None;
    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CServiceRef<Platform::CInputSystem> _inputSystem;
    /// The path whose scroll from the boss down to the next mission is under way, while it is.
    Platform::CRef<CCampaignPathContent> _scrollingPath;
    /// The play button was pressed during this run.
    bool _playPressed = false;
};

} // namespace Morvik
