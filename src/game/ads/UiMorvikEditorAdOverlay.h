#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class CUiButton;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
class CEditorAds;
class IAdsProvider;
struct CAdStartedSignal;
} // namespace Tessaro

namespace Morvik
{

class CInputLock;

/// The game's stand-in for an ad inside the engine's editor: shown on every started ad, holding the ad layer's
/// input lock, its three buttons end the ad as a success, a failure or a close. Outside the editor it stays hidden.
class CUiMorvikEditorAdOverlay final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiMorvikEditorAdOverlay();
    ~CUiMorvikEditorAdOverlay() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, Tessaro::IAdsProvider& adsProvider, OrvaneEngine::CEventSystem& eventSystem);
    void Initialize() override;

    void button_Success();
    void button_Fail();
    void button_Close();

private:
    void OnAdStarted(const Tessaro::CAdStartedSignal& signal);
    void Show();
    void Hide();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<Tessaro::CEditorAds> _editorAds;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _lock;
    bool _lockHeld = false;
    Platform::CRef<OrvaneEngine::CUiButton> _successButton;
    Platform::CRef<OrvaneEngine::CUiButton> _failButton;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;

    AUTHORED_FIELDS(CUiMorvikEditorAdOverlay, _successButton, _failButton, _closeButton)
};

} // namespace Morvik
