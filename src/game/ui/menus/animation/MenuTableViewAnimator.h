#pragma once

#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"
#include "game/ui/widgets/ViewContent.h"

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// Pops a menu's central table in (a fade and a scale with overshoot) each time the menu starts to open.
class CMenuTableViewAnimator final : public Platform::CComponent,
                                     public OrvaneEngine::IMenuOpenStart,
                                     public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { CtsProvider = &ctsProvider; }
    void OnMenuOpenStart() override;
    Platform::CTask<> PlayTableAnimation();
    void PrepareVisualForAnimation();

    OrvaneEngine::ICtsProvider* CtsProvider = nullptr;

private:
    SViewContent _tableContent;
    float _startScale = 0.1f;
    float _fadeDuration = 0.32f;
    float _scaleDuration = 0.3f;
    Platform::CTask<> _running;

    AUTHORED_FIELDS(CMenuTableViewAnimator, _tableContent, _startScale, _fadeDuration, _scaleDuration)
};

} // namespace Morvik
