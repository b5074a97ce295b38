#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/Tweener.h"
#include "game/messages/tutorial/TutorialTargets.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CGameModeLoadStartedSignal;
struct CHideTutorialHandSignal;
struct CShowTutorialHandSignal;

/// The tutorial hand: it moves to a target with an offset, a rotation and an optional mirror, pressing in a loop.
/// A show with a delay blocks every UI touch and the back key until the hand appears or the show is cancelled.
class CUiTutorialHand final : public Platform::CComponent,
                              public OrvaneEngine::OrvaneFramework::IConstructable,
                              public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float BlendTime = 0.2f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;
    void Initialize() override;

    void Hide();
    bool IsShown() const { return IsEnabled(); }
    /// What the hand points at while shown.
    const std::shared_ptr<ITutorialGraphicsTarget>& Target() const { return _target; }

protected:
    void LateUpdate() override;

private:
    void ShowTutorialHand(const CShowTutorialHandSignal& signal);
    void HideTutorialHand(const CHideTutorialHandSignal&) { Hide(); }
    /// Above every screen, the loading curtain too; what it points at goes with the screen that a load replaces.
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal&) { Hide(); }
    void SetActive(bool active);
    Platform::CTask<> ShowAt(std::shared_ptr<ITutorialGraphicsTarget> target, float clockwiseRotation, Platform::vec2 anchoredOffset,
                             bool flip, float delay, Platform::CCancellationToken token);
    void ApplyValues(std::shared_ptr<ITutorialGraphicsTarget> target, float clockwiseRotation, Platform::vec2 anchoredOffset, bool flip);
    void Place();
    Platform::CTween FadeTo(float alpha, float duration);

    Platform::CRef<Platform::CRectTransform> _arrowParent;
    Platform::COptionalRef<OrvaneEngine::CTweener> _arrowAnim;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;

    std::shared_ptr<ITutorialGraphicsTarget> _target;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::unique_ptr<Platform::CCancellationSource> _cts;
    Platform::vec2 _anchoredOffset{0.0f};
    Platform::CTween _fade;

    AUTHORED_FIELDS(CUiTutorialHand, _arrowParent, _arrowAnim, _canvasGroup)
};

} // namespace Morvik
