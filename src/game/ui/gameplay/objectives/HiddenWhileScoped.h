#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CLoadingScreenHiddenSignal;
struct CScopeLensSignal;
struct CZoomSwitchSignal;

/// Steps a branch of the HUD aside while the player looks through the scope: the start banners and the later waves'
/// strip stand where the top of the lens comes up, so they fade out as the scope rises and back in once the lens has
/// gone. The banners keep their own fades and times beneath this group; each mission starts with it shown.
class CHiddenWhileScoped final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    float Alpha() const { return _canvasGroup->Alpha(); }

private:
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void OnScopeLens(const CScopeLensSignal& signal);
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    Platform::CTask<> Fade(float target);

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    float _fadeDuration = 0.15f;
    bool _lensUp = false;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CTask<> _fade;

    AUTHORED_FIELDS(CHiddenWhileScoped, _canvasGroup, _fadeDuration)
};

} // namespace Morvik
