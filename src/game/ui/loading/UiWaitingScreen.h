#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/WaitingScreenBase.h"
#include "game/ui/loading/CircleLoadingProgress.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CInputLock;
class CWaitingScreenProvider;

/// The waiting screen of the base scene: a plate with the loading ring and "Please wait" in the middle of the
/// screen, taking every touch below the store's own sheet while an outside service (the store, an advert) has the
/// player's attention. It hands itself to the waiting-screen provider, so whoever waits through IWaitingScreen
/// shows it.
class CUiWaitingScreen final : public OrvaneEngine::CWaitingScreenBase
{
public:
    CUiWaitingScreen();
    ~CUiWaitingScreen() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CEventSystem& eventSystem, CWaitingScreenProvider& provider);
    void Initialize() override;

    void Show() override;
    void Hide() override;
    void HideInstantly() override { Hide(); }
    bool IsShowing() const { return _showing; }

protected:
    void OnDestroy() override;

private:
    Platform::CRef<CCircleLoadingProgress> _loadingProgress;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<CWaitingScreenProvider> _provider;
    std::unique_ptr<CInputLock> _inputLock;
    bool _showing = false;

    AUTHORED_FIELDS(CUiWaitingScreen, _loadingProgress, _canvasGroup)
};

} // namespace Morvik
