#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRenderTarget;
class CUiImage;
} // namespace Platform

namespace Morvik
{

struct CGameModeDeactivatedSignal;
struct CSetRenderTextureTask;

/// The still frame the gameplay camera leaves behind while the game is frozen (pause and result screens), shown
/// full screen under the menus; nothing while there is none.
class CSingleFrameImage final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    Platform::CUiImage& RawImage();
    void SetRenderTexture(std::shared_ptr<Platform::CRenderTarget> texture);
    bool IsShowing() const;

private:
    void OnSetRenderTexture(const CSetRenderTextureTask& task);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    Platform::CRef<Platform::CUiImage> _rawImage;
    std::shared_ptr<Platform::CRenderTarget> _texture;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

} // namespace Morvik
