/*
 * Shows a render target's picture through the image component on the same object, and disables
 * that image when there is no target. Initialize clears the image, then hooks two handlers to the
 * event bus: one takes a new frame, the other drops the frame as a game mode ends. Both go through
 * SetRenderTexture, which changes the held target and the image's sprite together. Inject has to
 * come before Initialize, which uses the bus unchecked.
 */
#include "game/ui/common/SingleFrameImage.h"

#include "platform/content/Template.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiTexture.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

using namespace Platform;

void CSingleFrameImage::Initialize()
{
    SetRenderTexture(nullptr);
    _eventBus->AddTaskHandler(this, &CSingleFrameImage::OnSetRenderTexture);
    _eventBus->Subscribe(this, &CSingleFrameImage::OnGameModeDeactivated);
}

void CSingleFrameImage::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    // A frame of the mode being left would otherwise stand over the next one (and keep its picture alive).
    SetRenderTexture(nullptr);
}

CUiImage& CSingleFrameImage::RawImage()
{
    // Looked up at first use, so SetRenderTexture does not depend on an earlier set-up step.
    if (!_rawImage)
    {
        _rawImage = Object().RequireComponent<CUiImage>();
    }
    return *_rawImage;
}

void CSingleFrameImage::OnSetRenderTexture(const CSetRenderTextureTask& task)
{
    SetRenderTexture(task.RenderTexture);
}

void CSingleFrameImage::SetRenderTexture(std::shared_ptr<CRenderTarget> texture)
{
    // The sprite below gets only the colour texture's handle and size, so this reference is what
    // keeps the target alive while it shows.
    _texture = std::move(texture);
    CUiImage& image = RawImage();
    if (_texture && _texture->Color())
    {
        // The frame is drawn bottom row first, as render targets are.
        auto uiTexture = CUiTexture::External(_texture->Color()->Handle(), _texture->Width(), _texture->Height(), true);
        image.SetOverrideSprite(
            std::make_shared<CSprite>("single_frame", uiTexture,
                                      SRect{vec2(0), vec2(static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height()))}));
    }
    else
    {
        image.SetOverrideSprite(nullptr);
    }
    image.SetEnabled(static_cast<bool>(_texture));
}

bool CSingleFrameImage::IsShowing() const
{
    return _rawImage && _rawImage->IsEnabled();
}

REGISTER_COMPONENT(CSingleFrameImage);

} // namespace Morvik
