#pragma once

#include "platform/content/Fields.h"

#include <memory>
#include <string_view>

namespace Platform
{

class CPassMaterial;
class CRenderTarget;

/// Blurs a picture by halving it step by step and growing it back, each step a small blur of its own: soft
/// reflections and shadows for little work. Authored as a part of the component that uses it.
class CBlurTexture final
{
public:
    static constexpr std::string_view BlurTextureName = "Blur";
    static constexpr std::string_view PixelOffsetHash = "_PixelOffset";

    CBlurTexture();
    ~CBlurTexture();
    CBlurTexture(const CBlurTexture& other);
    CBlurTexture& operator=(const CBlurTexture& other);

    /// Makes the blur's material; Apply makes it too when needed.
    void Construct();
    bool Enabled() const { return _enabled; }
    /// The input blurred, the size of the input rounded down to a multiple of two to the number of steps. The
    /// blur keeps the result until the next Apply or a release.
    std::shared_ptr<CRenderTarget> Apply(const CRenderTarget& input);
    void TryReleaseBlurTexture();
    void OnRenderCompleted() { TryReleaseBlurTexture(); }
    const std::shared_ptr<CRenderTarget>& Result() const { return _blurTexture; }

private:
    bool _enabled = true;
    int _iterations = 4;
    float _pixelOffset = 1.5f;
    std::unique_ptr<CPassMaterial> _material;
    std::shared_ptr<CRenderTarget> _blurTexture;

public:
    AUTHORED_FIELDS(CBlurTexture, _enabled, _iterations, _pixelOffset)
};

} // namespace Platform
