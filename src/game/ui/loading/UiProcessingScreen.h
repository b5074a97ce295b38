#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/loading/CircleLoadingProgress.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;
struct CSetProcessingVisibleTask;

/// A see-through overlay with spinning dots that blocks input while the game waits for something the player must
/// not interrupt (a purchase, a server request). Shown and hidden by CSetProcessingVisibleTask; not counted.
class CUiProcessingScreen final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiProcessingScreen();
    ~CUiProcessingScreen() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Show();
    void Hide();
    bool IsShowing() const { return _showing; }

protected:
    void OnDestroy() override;

private:
    void OnSetProcessingVisible(const CSetProcessingVisibleTask& task);

    Platform::CRef<CCircleLoadingProgress> _loadingProgress;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _showing = false;

    AUTHORED_FIELDS(CUiProcessingScreen, _loadingProgress, _canvasGroup)
};

} // namespace Morvik
