#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <utility>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRenderTarget;
}

namespace Morvik
{

struct CArmoryCameraResetRenderTextureSignal;
struct CArmoryCameraStartedRendererSignal;

/// The image in the Armoury tab that shows what the viewer's camera draws; it tells the camera its size in screen
/// pixels whenever that changes, so the picture is drawn at the size it is shown.
class CArmorySceneRendererImage final : public Platform::CComponent,
                                        public Platform::IRectChangeListener,
                                        public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;
    void OnRectChanged() override;

    /// The rectangle's size in screen pixels, each side to the nearest whole pixel.
    std::pair<int, int> PixelSize() const;
    bool ShowsTexture() const { return static_cast<bool>(_texture); }

private:
    void OnCameraStartedRenderer(const CArmoryCameraStartedRendererSignal& signal);
    void OnCameraResetRenderTexture(const CArmoryCameraResetRenderTextureSignal& signal);
    void ReportPixelSize();
    void Show(std::shared_ptr<Platform::CRenderTarget> texture);
    Platform::CRectTransform& Rect();
    Platform::CUiImage& RawImage();

    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::COptionalRef<Platform::CUiImage> _rawImage;

    std::shared_ptr<Platform::CRenderTarget> _texture;
    std::pair<int, int> _lastBroadcastPixelSize{0, 0};
    bool _isInitialized = false;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmorySceneRendererImage, _rectTransform, _rawImage)
};

} // namespace Morvik
