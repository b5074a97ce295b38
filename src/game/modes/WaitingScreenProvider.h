#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/menus/IWaitingScreen.h"

namespace Platform
{
class CComponent;
}

namespace Morvik
{

/// Stands for the waiting screen before one is there: forwards show and hide to the real one once it is set.
class CWaitingScreenProvider final : public OrvaneEngine::IWaitingScreen
{
public:
    /// A screen that is a scene component is forgotten once it is destroyed.
    void SetWaitingScreen(OrvaneEngine::IWaitingScreen* waitingScreen);
    void Show() override;
    void Hide() override;

private:
    OrvaneEngine::IWaitingScreen* Current() const;

    Platform::CServiceRef<OrvaneEngine::IWaitingScreen> _waitingScreen;
    Platform::CRef<Platform::CComponent> _component;
};

} // namespace Morvik
