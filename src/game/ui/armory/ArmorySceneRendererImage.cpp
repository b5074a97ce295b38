/*
 * Displays the armory camera's render target in a UI image and tells the renderer how many screen
 * pixels that image covers. Size goes out as a signal when the rect changes, and the texture comes
 * back by signal to be wrapped in a sprite. The image stays disabled while there is no texture.
 */
#include "game/ui/armory/ArmorySceneRendererImage.h"

#include "platform/content/Template.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiTexture.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ArmorySignals.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CArmorySceneRendererImage);

Platform::CRectTransform& CArmorySceneRendererImage::Rect()
{
    if (!_rectTransform)
    {
        _rectTransform = Object().RequireComponent<Platform::CRectTransform>();
    }
    return *_rectTransform;
}

Platform::CUiImage& CArmorySceneRendererImage::RawImage()
{
    if (!_rawImage)
    {
        _rawImage = Object().RequireComponent<Platform::CUiImage>();
    }
    return *_rawImage;
}

void CArmorySceneRendererImage::Initialize()
{
    _eventBus->Subscribe(this, &CArmorySceneRendererImage::OnCameraStartedRenderer);
    _eventBus->Subscribe(this, &CArmorySceneRendererImage::OnCameraResetRenderTexture);
    _isInitialized = true;
    // The order matters: with the subscriptions made and the image blanked first, a renderer that
    // answers the size signal at once is heard, and its texture is not wiped afterwards.
    Show(nullptr);
    ReportPixelSize();
}

void CArmorySceneRendererImage::OnRectChanged()
{
    // A rect change that comes before Initialize is ignored; Initialize reports the size itself.
    if (_isInitialized)
    {
        ReportPixelSize();
    }
}

std::pair<int, int> CArmorySceneRendererImage::PixelSize() const
{
    // Rect() caches the component on first use and so is not const, hence the cast.
    const Platform::CRectTransform& rect = const_cast<CArmorySceneRendererImage*>(this)->Rect();
    const Platform::CCanvas* canvas = rect.Canvas();
    if (!canvas)
    {
        return {0, 0};
    }
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 are opposite ends of the rect's diagonal, so their difference on screen
    // gives width and height with the canvas scaling included.
    const Platform::vec2 bottomLeft = canvas->RootCanvas().CanvasToScreen(corners[0]);
    const Platform::vec2 topRight = canvas->RootCanvas().CanvasToScreen(corners[2]);
    // To the nearest pixel, a half to the even one.
    return {static_cast<int>(std::nearbyint(topRight.x - bottomLeft.x)), static_cast<int>(std::nearbyint(topRight.y - bottomLeft.y))};
}

void CArmorySceneRendererImage::ReportPixelSize()
{
    if (!Rect().Canvas())
    {
        return;
    }
    const auto size = PixelSize();
    // Layout can change the rect without changing its pixel size, and a repeat is not sent. A
    // collapsed rect is not remembered either: going from 800x600 to 0x0 and back to 800x600 sends
    // nothing.
    if (size == _lastBroadcastPixelSize || size.first < 1 || size.second < 1)
    {
        return;
    }
    _lastBroadcastPixelSize = size;
    _eventBus->Send(CArmorySceneRendererSizeChangedSignal(size.first, size.second));
}

void CArmorySceneRendererImage::OnCameraStartedRenderer(const CArmoryCameraStartedRendererSignal& signal)
{
    Show(signal.Texture);
}

void CArmorySceneRendererImage::OnCameraResetRenderTexture(const CArmoryCameraResetRenderTextureSignal&)
{
    Show(nullptr);
}

void CArmorySceneRendererImage::Show(std::shared_ptr<Platform::CRenderTarget> texture)
{
    // Holding the shared pointer keeps the render target alive while the sprite below draws from
    // its raw handle.
    _texture = std::move(texture);
    Platform::CUiImage& image = RawImage();
    if (_texture && _texture->Color())
    {
        // Render targets hold their bottom row first.
        auto uiTexture = Platform::CUiTexture::External(_texture->Color()->Handle(), _texture->Width(), _texture->Height(), true);
        image.SetOverrideSprite(std::make_shared<Platform::CSprite>(
            "armory_view", uiTexture,
            Platform::SRect{Platform::vec2(0),
                            Platform::vec2(static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height()))}));
    }
    else
    {
        image.SetOverrideSprite(nullptr);
    }
    image.SetEnabled(static_cast<bool>(_texture));
}

} // namespace Morvik
