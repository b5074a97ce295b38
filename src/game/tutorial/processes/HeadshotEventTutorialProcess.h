#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace OrvaneEngine
{
class IMenuManager;
}

namespace Morvik
{

class CGameModeHudManager;
class CUserFakeEvents;
class IGameModeManager;

/// The headshot event's first meeting on the map: the spotter announces it, the hand points at the event's tray icon
/// until the player opens the event, and the event's explanation comes over its menu. A mission that starts loading
/// meanwhile ends the run, which then counts as done, as the event is shown by its own pop-up from then on.
class CHeadshotEventTutorialProcess final : public CBaseTutorialProcess
{
public:
    static constexpr const char* CommentatorKey = "Tutorial.HeadshotEventCommentator";
    /// The pointers on the headshot icon of the map's tray column, near the screen's left edge with its wide plate
    /// below it: the frame takes in the icon and the plate without leaving the screen, and the hand comes in from the
    /// right onto the icon, clear of the plate.
    static constexpr STutorialPointers TrayIconPointers{
        .HighlightSizeOffset = {110, 66}, .HighlightOffset = {12, -24}, .HandOffset = {40, 16}, .HandRotation = -75};

    /// The HUD and menu managers are optional: without them no menu is in the way and no HUD shows another tab.
    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, CGameModeHudManager* gameModeHudManager, CUserFakeEvents& userFakeEvents, IGameModeManager& gameModeManager,
                OrvaneEngine::IMenuManager* menuManager);

    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void QueueScript() override;
    bool CanCancel(const OrvaneEngine::IEventBusSignal* signal) override;
    void Cancel() override;

private:
    void ShowCommentator();
    void TargetHandOnTrayIcon();
    void FinishAndOpenExplanationMenu();
    bool IsEventActive() const;

    ETutorialStateId _state = ETutorialStateId::None;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CUserFakeEvents> _userFakeEvents;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    bool _isCommentatorShown = false;
    bool _isHandShown = false;
};

} // namespace Morvik
