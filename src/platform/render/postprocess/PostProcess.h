#pragma once

#include "platform/math/Math.h"

namespace Platform
{

class CRenderAssets;
class CShaderProgram;
class CTexture;

/// What a post pass works with: the picture so far and where its result goes.
class CPostPassContext final
{
public:
    CPostPassContext(CRenderAssets& assets, const CTexture& source, int width, int height)
        : _assets(assets), _source(source), _width(width), _height(height)
    {
    }

    CRenderAssets& Assets() const { return _assets; }
    const CTexture& Source() const { return _source; }
    /// The size of the destination in pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Draws one screen-covering triangle with the program into the destination, the source bound as "u_source"
    /// and "v_uv" running 0..1 across it. The program's vertex shader is shaders/fullscreen.vert.
    void DrawFullScreen(const CShaderProgram& program) const;

private:
    CRenderAssets& _assets;
    const CTexture& _source;
    int _width;
    int _height;
};

/// One step of the chain that runs over the finished 3D picture, before the UI: each pass reads the result of the
/// one before and the last writes to the screen. Added to the renderer in order; passes that are not active are skipped.
class IPostPass
{
public:
    virtual ~IPostPass() = default;
    virtual bool IsActive() const { return true; }
    virtual void Render(const CPostPassContext& context) = 0;
};

/// The colour grade and vignette that every view gets at qualities with post-processing.
class CColorGradePass final : public IPostPass
{
public:
    struct SSettings
    {
        float Exposure = 1.0f;
        float Contrast = 1.06f;
        float Saturation = 1.08f;
        vec3 Tint{1.0f, 0.99f, 0.97f};
        /// How dark the corners get, 0..1.
        float Vignette = 0.3f;
        /// Distance from the centre where darkening starts.
        float VignetteSize = 0.42f;
    };

    SSettings& Settings() { return _settings; }
    void SetActive(bool active) { _active = active; }
    bool IsActive() const override { return _active; }
    void Render(const CPostPassContext& context) override;

private:
    SSettings _settings;
    bool _active = true;
};

} // namespace Platform
