#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class CUiButton;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{

class CEditorAds;
class IAdsProvider;
struct CAdStartedSignal;

/// Inside the engine's editor, stands in for an ad: shown on every started ad, its three buttons end the ad as a
/// success, a failure or a close. Outside the editor it stays hidden.
class CUiEditorAdOverlay : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IAdsProvider& adsProvider);
    void Initialize() override;

    void button_Success();
    void button_Fail();
    void button_Close();

private:
    void OnAdStarted(const CAdStartedSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CEditorAds> _editorAds;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _successButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _failButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _closeButton;

    AUTHORED_FIELDS(CUiEditorAdOverlay, _successButton, _failButton, _closeButton)
};

} // namespace Tessaro
