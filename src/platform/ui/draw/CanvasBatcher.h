#pragma once

#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace Platform
{

class CCanvas;
class CUiGraphic;
class CUiMaterial;
class CUiTexture;

/// A vertex as the GPU gets it: canvas units of the root canvas, colour as four bytes.
struct SUiGpuVertex
{
    vec2 Position{0};
    vec2 Uv{0};
    std::uint32_t Color = 0xFFFFFFFF;
    vec2 Uv1{0};
    float Grey = 0;
};

/// One draw call: a run of triangles that share a texture, a material and a clip rectangle, or a nested canvas
/// drawn at this point with its own buffer.
struct SUiBatch
{
    std::shared_ptr<CUiTexture> Texture;
    std::shared_ptr<const CUiMaterial> Material;
    /// Whether any of its vertices is greyed.
    bool Greyed = false;
    bool Clipped = false;
    SRect Clip;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    CCanvas* Nested = nullptr;
};

/// What a canvas draws, ready for the GPU: one vertex buffer, one index buffer and the batches over them.
struct SCanvasDrawList
{
    std::vector<SUiGpuVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<SUiBatch> Batches;
    /// Bumped on every rebuild, so the renderer uploads only what changed.
    std::uint64_t Version = 0;
};

/// Turns a canvas's graphics into a draw list with few draw calls. Elements that do not overlap may be drawn in
/// another order than the hierarchy's, so that all elements of one texture join one batch; overlapping ones
/// always keep their order. Nothing is rebuilt while no fade or clip has changed, nor a graphic or transform where a
/// fade lets it be seen. Its lists are kept from one build to the next: the HUD's markers follow the soldiers and
/// rebuild its canvas in most frames.
class CCanvasBatcher final
{
public:
    /// Rebuilds the draw list when anything that it shows has changed; returns whether it did.
    bool Build(const CCanvas& canvas, SCanvasDrawList& out);

private:
    /// One section of one graphic, or a nested canvas, as the canvas walk found it, with what decides whether it
    /// looks as it did.
    struct SState
    {
        CUiGraphic* Graphic = nullptr;
        CCanvas* Nested = nullptr;
        std::size_t Section = 0;
        std::uint64_t Version = 0;
        std::uint64_t TransformVersion = 0;
        float Alpha = 0;
        bool Clipped = false;
        SRect Clip;
        friend bool operator==(const SState&, const SState&) = default;
    };
    /// A state that shows, where it lies, and how it sorts among the others of its run.
    struct SItem
    {
        const SState* State = nullptr;
        const mat4* World = nullptr;
        const CUiTexture* Texture = nullptr;
        const CUiMaterial* Material = nullptr;
        SRect Bounds;
        int Depth = 0;
        int KeyRank = 0;
        std::size_t Order = 0;
    };

    /// The states that show, with where they lie, in the walk's order.
    void Collect();
    static bool SameKey(const SItem& a, const SItem& b);
    /// Orders one run of items (between nested canvases) for batching.
    void OrderForBatching(std::size_t begin, std::size_t end);
    /// Appends an item's vertices and indices, joining the last batch where it can.
    void Emit(const SItem& item, float scale, SCanvasDrawList& out);

    std::vector<SState> _states;
    std::vector<SState> _last;
    float _lastScale = 0;
    std::vector<SItem> _items;
    /// Scratch of OrderForBatching: the first item of each key met.
    std::vector<const SItem*> _ranks;
    /// Scratch of Emit: where each vertex of the mesh at hand went in the draw list.
    std::vector<std::uint32_t> _remap;
};

} // namespace Platform
