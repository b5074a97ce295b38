#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/math/Math.h"
#include "platform/render/postprocess/PostProcess.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CCamera;
class CPassMaterial;
class CRenderTarget;
class CRenderer;
class CScreenMesh;
struct SScreenVertex;

/// A shallow focus: two bands of the picture, one along the top and one along the bottom, are blurred and laid
/// back over it with a soft inner edge, so the middle of the screen looks in focus and its edges do not. It runs
/// after the colour grade, at the qualities that post-process.
class CDepthOfFieldRenderFeature final : public CComponent
{
public:
    /// One band: its distance from its screen edge and its height, both as fractions of the screen's height.
    class CDofConfigRecordData
    {
    public:
        float Offset() const { return _offset; }
        float Size() const { return _size; }

        float _offset = 0;
        float _size = 0.1f;

        AUTHORED_FIELDS(CDofConfigRecordData, _offset, _size)
    };

    class CData
    {
    public:
        float Downsample() const { return _downsample; }
        int BlurIterations() const { return _blurIterations; }
        float PixelOffset() const { return _pixelOffset; }
        const CDofConfigRecordData& Up() const { return _up; }
        const CDofConfigRecordData& Bottom() const { return _bottom; }

        float _downsample = 1.0f;
        int _blurIterations = 3;
        float _pixelOffset = 1.8f;
        CDofConfigRecordData _up;
        CDofConfigRecordData _bottom;

        AUTHORED_FIELDS(CData, _downsample, _blurIterations, _pixelOffset, _up, _bottom)
    };

    ~CDepthOfFieldRenderFeature() override;

    /// Makes the pass from the settings; the pass then runs over every frame that post-processes.
    void Create();
    /// Hands the pass to the renderer for a camera that shows the game with post-processing on; other cameras
    /// (mirrored views, pictures of single models) get none.
    void AddRenderPasses(CRenderer& renderer, const CCamera& camera);
    void Dispose();

    CData& Settings() { return _settings; }
    class CDepthOfFieldRenderPass* Pass() const { return _renderPass.get(); }

protected:
    void Awake() override { Create(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Dispose(); }

private:
    CData _settings;
    std::unique_ptr<CDepthOfFieldRenderPass> _renderPass;
    /// Ends the pass's place in the renderer's chain when it goes.
    class CRegistration final : public CLifetimeOwner
    {
    public:
        ~CRegistration() { Lifetime().End(); }
    };
    std::unique_ptr<CRegistration> _registration;

    AUTHORED_FIELDS(CDepthOfFieldRenderFeature, _settings)
};

/// The work of the depth of field over one frame: a pyramid of half-size steps over the two bands only, then a
/// blend of the blurred bands over the picture by the band mesh's alpha.
class CDepthOfFieldRenderPass final : public IPostPass
{
public:
    static constexpr int MaxPyramidSize = 16;
    static constexpr std::string_view PixelOffsetHash = "_PixelOffset";

    explicit CDepthOfFieldRenderPass(const CDepthOfFieldRenderFeature::CData& data);
    ~CDepthOfFieldRenderPass() override;

    void Render(const CPostPassContext& context) override;

    /// The eight vertices of the two bands in clip space; the alpha is 1 at each band's screen edge and 0 at its
    /// inner edge.
    static std::vector<SScreenVertex> BandVertices(const CDepthOfFieldRenderFeature::CData& data, bool swapBands, bool uvFromTop);
    static const std::vector<std::uint16_t>& BandIndices();
    /// The size the pyramid starts from for a target: the downsampled size, each side raised to an even number.
    static glm::ivec2 DescriptorSize(float downsample, glm::ivec2 target);
    /// The size of every step, down and then up.
    static std::vector<glm::ivec2> PyramidSizes(glm::ivec2 descriptor, int iterations);

private:
    void BlitBands(const CTexture& source, CRenderTarget* destination, int width, int height, int pass) const;
    CRenderTarget& Reallocate(std::shared_ptr<CRenderTarget>& handle, glm::ivec2 size);

    const CDepthOfFieldRenderFeature::CData& _data;
    std::unique_ptr<CPassMaterial> _material;
    std::unique_ptr<CScreenMesh> _dofBlitMesh;
    std::array<std::shared_ptr<CRenderTarget>, MaxPyramidSize> _downPyramid;
    std::array<std::shared_ptr<CRenderTarget>, MaxPyramidSize> _upPyramid;
};

} // namespace Platform
