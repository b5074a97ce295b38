/*
 * Shrinks a picture through a chain of pooled targets and grows it back, with the same blur
 * material at each step. An intermediate target returns to the pool once the next has been drawn
 * from it, and the last stays in _blurTexture until it is released.
 */
#include "platform/render/postprocess/BlurTexture.h"

#include "platform/render/postprocess/Graphics.h"
#include "platform/render/postprocess/RenderTexture.h"
#include "platform/render/resources/RenderTarget.h"

#include <algorithm>

namespace Platform
{

CBlurTexture::CBlurTexture() = default;

CBlurTexture::~CBlurTexture()
{
    // A blur that goes while its result is out gives it back; without a renderer the pool has gone already.
    if (_blurTexture && CRenderTexturePool::TryCurrent())
    {
        TryReleaseBlurTexture();
    }
}

// Just the settings are copied: the material has a single owner, and a shared result would be
// given back twice.
CBlurTexture::CBlurTexture(const CBlurTexture& other)
    : _enabled(other._enabled), _iterations(other._iterations), _pixelOffset(other._pixelOffset)
{
}

CBlurTexture& CBlurTexture::operator=(const CBlurTexture& other)
{
    _enabled = other._enabled;
    _iterations = other._iterations;
    _pixelOffset = other._pixelOffset;
    return *this;
}

void CBlurTexture::Construct()
{
    if (!_material)
    {
        _material = std::make_unique<CPassMaterial>("blit_quad.vert", std::vector<std::string>{"blur_kawase.frag"});
    }
}

std::shared_ptr<CRenderTarget> CBlurTexture::Apply(const CRenderTarget& input)
{
    Construct();
    // The previous result goes back first, so callers must be done with it before they call Apply
    // again.
    TryReleaseBlurTexture();
    _material->SetFloat(PixelOffsetHash, _pixelOffset);
    // With 4 iterations, 1000 x 600 shrinks through 500 x 300, 250 x 150 and 125 x 75 to 62 x 37,
    // then doubles up to 992 x 592.
    int width = std::max(1, input.Width() / 2);
    int height = std::max(1, input.Height() / 2);
    auto current = CRenderTexture::GetTemporary(width, height, 0, 1, BlurTextureName, false);
    CGraphics::Blit(*input.Color(), *current, *_material, 0, true);
    // The first halving is done above, so this starts at 1. With no iterations the result is that
    // one half-size picture.
    for (int i = 1; i < _iterations; ++i)
    {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        auto next = CRenderTexture::GetTemporary(width, height, 0, 1, BlurTextureName, false);
        CGraphics::Blit(*current->Color(), *next, *_material, 0, true);
        CRenderTexture::TryReleaseTemporary(current);
        current = std::move(next);
    }
    for (int i = 0; i < _iterations; ++i)
    {
        width *= 2;
        height *= 2;
        auto next = CRenderTexture::GetTemporary(width, height, 0, 1, BlurTextureName, false);
        CGraphics::Blit(*current->Color(), *next, *_material, 0, true);
        CRenderTexture::TryReleaseTemporary(current);
        current = std::move(next);
    }
    _blurTexture = current;
    return _blurTexture;
}

void CBlurTexture::TryReleaseBlurTexture()
{
    CRenderTexture::TryReleaseTemporary(_blurTexture);
}

} // namespace Platform
