#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeLoadStartedSignal;
struct CHideTutorialArrowSignal;
struct CShowTutorialArrowSignal;

/// The tutorial arrow: it follows a target every frame, pointing down at it or left at it.
class CUiTutorialArrow final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    bool IsShown() const { return _root && _root->ActiveSelf(); }

protected:
    void LateUpdate() override;

private:
    void ShowTutorialArrow(const CShowTutorialArrowSignal& signal);
    void HideTutorialArrow(const CHideTutorialArrowSignal& signal);
    /// Above every screen, the loading curtain too; what it points at goes with the screen that a load replaces.
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal&) { SetShown(false); }
    void SetShown(bool shown);

    Platform::CRef<Platform::CObject> _root;
    Platform::CRef<Platform::CRectTransform> _rootRectTransform;
    Platform::CRef<Platform::CRectTransform> _rotatorRectTransform;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<ITutorialGraphicsTarget> _target;

    AUTHORED_FIELDS(CUiTutorialArrow, _root, _rootRectTransform, _rotatorRectTransform)
};

} // namespace Morvik
