#include "platform/ui/draw/CanvasBatcher.h"

#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/graphics/UiMaterial.h"

namespace Platform
{

namespace
{

/// One section of one graphic, or a nested canvas, as the canvas walk found it.
struct SBatchItem
{
    CUiGraphic* Graphic = nullptr;
    CCanvas* Nested = nullptr;
    std::size_t Section = 0;
    SCanvasInherited Inherited;
    SRect Bounds;
    std::shared_ptr<CUiTexture> Texture;
    std::shared_ptr<const CUiMaterial> Material;
    int Depth = 0;
    int KeyRank = 0;
    std::size_t Order = 0;
};

bool SameKey(const SBatchItem& a, const SBatchItem& b)
{
    return a.Texture == b.Texture && a.Material == b.Material && a.Inherited.Clipped == b.Inherited.Clipped &&
           (!a.Inherited.Clipped || a.Inherited.Clip == b.Inherited.Clip);
}

SRect TransformedBounds(const SRect& local, const mat4& world)
{
    vec2 corners[4] = {local.Min, {local.Min.x, local.Max().y}, local.Max(), {local.Max().x, local.Min.y}};
    vec2 low = vec2(world * vec4(corners[0], 0, 1));
    vec2 high = low;
    for (const auto& corner : corners)
    {
        vec2 point = vec2(world * vec4(corner, 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return SRect::FromMinMax(low, high);
}

/// Orders one run of items (between nested canvases) so that items of one key gather without any overlapping pair
/// changing order: an item sits one level above every earlier overlapping item of another key.
void OrderForBatching(std::vector<SBatchItem>& items, std::size_t begin, std::size_t end)
{
    std::vector<const SBatchItem*> ranks;
    for (std::size_t i = begin; i < end; ++i)
    {
        auto& item = items[i];
        int depth = 0;
        for (std::size_t j = begin; j < i; ++j)
        {
            const auto& earlier = items[j];
            if (earlier.Bounds.Overlaps(item.Bounds))
            {
                depth = std::max(depth, earlier.Depth + (SameKey(earlier, item) ? 0 : 1));
            }
        }
        item.Depth = depth;
        auto rank = std::find_if(ranks.begin(), ranks.end(), [&](const SBatchItem* other) { return SameKey(*other, item); });
        item.KeyRank = static_cast<int>(rank - ranks.begin());
        if (rank == ranks.end())
        {
            ranks.push_back(&item);
        }
    }
    std::vector<SBatchItem> run(items.begin() + static_cast<std::ptrdiff_t>(begin), items.begin() + static_cast<std::ptrdiff_t>(end));
    StableSort(run,
               [](const SBatchItem& a, const SBatchItem& b) { return a.Depth != b.Depth ? a.Depth < b.Depth : a.KeyRank < b.KeyRank; });
    std::move(run.begin(), run.end(), items.begin() + static_cast<std::ptrdiff_t>(begin));
}

std::uint32_t PackColor(const vec4& color)
{
    return SColor(color).ToRgba8();
}

} // namespace

bool CCanvasBatcher::Build(const CCanvas& canvas, SCanvasDrawList& out)
{
    std::vector<SBatchItem> items;
    std::vector<SState> states;
    canvas.VisitElements(
        [&](CUiGraphic& graphic, const SCanvasInherited& inherited)
        {
            const CUiMesh& mesh = graphic.Mesh();
            float alpha = inherited.Hidden ? 0.0f : inherited.Alpha;
            // What a hidden or transparent group holds changes nothing on screen: an animation going on under a
            // full-screen menu had the screen drawn again every frame for a picture that stayed the same. Its alpha
            // is kept, so it counts again from the moment it shows.
            const bool seen = alpha > 0.001f;
            std::uint64_t version = seen ? graphic.Version() : 0;
            std::uint64_t transformVersion = seen ? graphic.Object().Transform().Version() : 0;
            for (std::size_t section = 0; section < mesh.Sections.size(); ++section)
            {
                states.push_back({&graphic, section, version, transformVersion, alpha, inherited.Clipped, inherited.Clip});
                if (mesh.Sections[section].IndexCount == 0)
                {
                    continue;
                }
                SBatchItem item;
                item.Graphic = &graphic;
                item.Section = section;
                item.Inherited = inherited;
                item.Inherited.Alpha = alpha;
                item.Texture = mesh.Sections[section].Texture;
                item.Material = graphic.Material();
                items.push_back(std::move(item));
            }
        },
        [&](CCanvas& nested)
        {
            states.push_back({&nested, 0, 0, 0, 0, false, {}});
            SBatchItem item;
            item.Nested = &nested;
            items.push_back(std::move(item));
        });
    float scale = canvas.ScaleFactor();
    if (states == _last && scale == _lastScale && out.Version != 0)
    {
        return false;
    }
    _last = std::move(states);
    _lastScale = scale;

    // Leave out what cannot be seen, then find where each remaining item lies.
    std::vector<SBatchItem> visible;
    visible.reserve(items.size());
    for (auto& item : items)
    {
        if (item.Graphic)
        {
            float alpha = item.Inherited.Alpha * item.Graphic->Color().a * item.Graphic->Tint().a;
            if (alpha <= 0.001f)
            {
                continue;
            }
            item.Bounds = TransformedBounds(item.Graphic->Mesh().Bounds(), item.Graphic->Object().Transform().LocalToWorld());
            if (item.Inherited.Clipped && !item.Inherited.Clip.Overlaps(item.Bounds))
            {
                continue;
            }
        }
        item.Order = visible.size();
        visible.push_back(std::move(item));
    }
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= visible.size(); ++i)
    {
        if (i == visible.size() || visible[i].Nested)
        {
            OrderForBatching(visible, runStart, i);
            runStart = i + 1;
        }
    }

    out.Vertices.clear();
    out.Indices.clear();
    out.Batches.clear();
    for (const auto& item : visible)
    {
        if (item.Nested)
        {
            SUiBatch batch;
            batch.Nested = item.Nested;
            out.Batches.push_back(batch);
            continue;
        }
        CUiGraphic& graphic = *item.Graphic;
        const CUiMesh& mesh = graphic.Mesh();
        const SUiMeshSection& section = mesh.Sections[item.Section];
        const mat4& world = graphic.Object().Transform().LocalToWorld();
        vec2 offset{0};
        if (graphic.SnapToPixels() && scale > 0)
        {
            // Whole pixels for the graphic's origin keep glyphs as sharp as they were rasterised.
            vec2 origin = vec2(world[3]) * scale;
            offset = (glm::round(origin) - origin) / scale;
        }
        vec4 tint = vec4(graphic.BatchColor()) * vec4(graphic.Tint());
        tint.a *= item.Inherited.Alpha;
        // Only the vertices this section uses, remapped, so sections of one mesh share nothing they do not need. The
        // map is kept between builds: a menu that animates rebuilds every frame.
        constexpr std::uint32_t Unmapped = ~std::uint32_t{0};
        _remap.assign(mesh.Vertices.size(), Unmapped);
        std::uint32_t firstIndex = static_cast<std::uint32_t>(out.Indices.size());
        bool greyed = false;
        for (std::uint32_t k = 0; k < section.IndexCount; ++k)
        {
            std::uint32_t source = mesh.Indices[section.FirstIndex + k];
            std::uint32_t& mapped = _remap[source];
            if (mapped == Unmapped)
            {
                mapped = static_cast<std::uint32_t>(out.Vertices.size());
                const SUiVertex& vertex = mesh.Vertices[source];
                SUiGpuVertex gpu;
                gpu.Position = vec2(world * vec4(vertex.Position, 0, 1)) + offset;
                gpu.Uv = vertex.Uv;
                gpu.Color = PackColor(vec4(vertex.Color) * tint);
                gpu.Uv1 = vertex.Uv1;
                gpu.Grey = vertex.Grey;
                greyed = greyed || vertex.Grey > 0;
                out.Vertices.push_back(gpu);
            }
            out.Indices.push_back(mapped);
        }
        std::uint32_t count = static_cast<std::uint32_t>(out.Indices.size()) - firstIndex;
        SUiBatch* last = out.Batches.empty() ? nullptr : &out.Batches.back();
        if (last && !last->Nested && last->Texture == item.Texture && last->Material == item.Material &&
            last->Clipped == item.Inherited.Clipped && (!last->Clipped || last->Clip == item.Inherited.Clip) &&
            last->FirstIndex + last->IndexCount == firstIndex)
        {
            last->IndexCount += count;
            last->Greyed = last->Greyed || greyed;
            continue;
        }
        SUiBatch batch;
        batch.Texture = item.Texture;
        batch.Material = item.Material;
        batch.Greyed = greyed;
        batch.Clipped = item.Inherited.Clipped;
        batch.Clip = item.Inherited.Clip;
        batch.FirstIndex = firstIndex;
        batch.IndexCount = count;
        out.Batches.push_back(batch);
    }
    ++out.Version;
    return true;
}

} // namespace Platform
