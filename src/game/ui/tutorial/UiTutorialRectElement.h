#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"

namespace Morvik
{

/// Put on a control a tutorial may point at: registers the control's rect under its id when it is initialised.
class CUiTutorialRectElement final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(ITutorialRectsProvider& provider) { _provider = &provider; }
    void Initialize() override;

private:
    ETutorialRect _rectType = ETutorialRect::None;
    Platform::CServiceRef<ITutorialRectsProvider> _provider;

    AUTHORED_FIELDS(CUiTutorialRectElement, _rectType)
};

} // namespace Morvik
