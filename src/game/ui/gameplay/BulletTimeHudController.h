#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

struct CBulletTimeSignal;
struct CGameModeLoadedSignal;

/// Clears the HUD for the kill camera: the listed graphics move under a hidden parent while it runs and go back to
/// where they were after.
class CBulletTimeHudController final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;
    void SetParentOnGraphicComponents(bool isBulletTimeActive);

private:
    void OnBulletTimeActive(const CBulletTimeSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CRectTransform> _parentTransform;
    std::vector<Platform::CRef<Platform::CRectTransform>> _graphicsToHide;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::vector<Platform::CRef<Platform::CObject>> _previousParents;

    AUTHORED_FIELDS(CBulletTimeHudController, _canvasGroup, _parentTransform, _graphicsToHide)
};

} // namespace Morvik
