/*
 * Build records what a canvas walk finds as a list of states and stops there if the list equals
 * the previous one. Otherwise Collect turns the visible states into items, OrderForBatching sorts
 * each run of items between nested canvases, and Emit writes their triangles and merges neighbours
 * into batches. Items point into _last, so that list must stay untouched from Collect until the
 * last Emit.
 */
#include "platform/ui/draw/CanvasBatcher.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/graphics/UiMaterial.h"

#include <algorithm>

namespace Platform
{

namespace
{

// The result is an upright box, so a rotated shape gets bounds larger than itself. Overlap tests
// on it may then report a contact that is not there, which costs a batch but never breaks the
// drawing order.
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

std::uint32_t PackColor(const vec4& color)
{
    return SColor(color).ToRgba8();
}

} // namespace

bool CCanvasBatcher::Build(const CCanvas& canvas, SCanvasDrawList& out)
{
    _states.clear();
    canvas.VisitElements(
        [this](CUiGraphic& graphic, const SCanvasInherited& inherited)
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
                _states.push_back({&graphic, nullptr, section, version, transformVersion, alpha, inherited.Clipped, inherited.Clip});
            }
        },
        [this](CCanvas& nested) { _states.push_back({nullptr, &nested}); });
    float scale = canvas.ScaleFactor();
    // Scale is compared too, because pixel snapping in Emit depends on it. The version test makes
    // the first build run even for an empty canvas, whose states would equal the empty _last.
    if (_states == _last && scale == _lastScale && out.Version != 0)
    {
        return false;
    }
    // From here on _last holds the walk just made, and the old list's memory serves the next walk.
    std::swap(_states, _last);
    _lastScale = scale;

    Collect();
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= _items.size(); ++i)
    {
        // The loop goes one step past the end to close the last run, and the index test comes
        // first so that no item is read there. For items A, B, nested, C the runs are [0, 2) and
        // [3, 4), so the nested canvas keeps its place.
        if (i == _items.size() || _items[i].State->Nested)
        {
            OrderForBatching(runStart, i);
            runStart = i + 1;
        }
    }
    out.Vertices.clear();
    out.Indices.clear();
    out.Batches.clear();
    for (const auto& item : _items)
    {
        Emit(item, scale, out);
    }
    ++out.Version;
    return true;
}

void CCanvasBatcher::Collect()
{
    // Leave out what cannot be seen, then find where each remaining item lies.
    _items.clear();
    for (const SState& state : _last)
    {
        SItem item;
        item.State = &state;
        if (state.Graphic)
        {
            CUiGraphic& graphic = *state.Graphic;
            const CUiMesh& mesh = graphic.Mesh();
            const SUiMeshSection& section = mesh.Sections[state.Section];
            if (section.IndexCount == 0 || state.Alpha * graphic.Color().a * graphic.Tint().a <= 0.001f)
            {
                continue;
            }
            item.World = &graphic.Object().Transform().LocalToWorld();
            item.Bounds = TransformedBounds(mesh.Bounds(), *item.World);
            if (state.Clipped && !state.Clip.Overlaps(item.Bounds))
            {
                continue;
            }
            item.Texture = section.Texture.get();
            item.Material = graphic.Material().get();
        }
        item.Order = _items.size();
        _items.push_back(item);
    }
}

bool CCanvasBatcher::SameKey(const SItem& a, const SItem& b)
{
    // The rectangles count only when both items are clipped; an unclipped item's clip has no
    // effect on what is drawn.
    return a.Texture == b.Texture && a.Material == b.Material && a.State->Clipped == b.State->Clipped &&
           (!a.State->Clipped || a.State->Clip == b.State->Clip);
}

void CCanvasBatcher::OrderForBatching(std::size_t begin, std::size_t end)
{
    // Items of one key gather without any overlapping pair changing order: an item sits one level above every
    // earlier overlapping item of another key.
    _ranks.clear();
    // Suppose A and C share a key, and B, between them, has another and overlaps only A. The
    // depths are 0, 1, 0, so the order becomes A, C, B with two batches instead of three. If C
    // overlapped B, its depth would be 2 and the order would stay. Each item is compared with all
    // earlier ones of its run, so the cost grows with the square of the run's length.
    for (std::size_t i = begin; i < end; ++i)
    {
        SItem& item = _items[i];
        int depth = 0;
        for (std::size_t j = begin; j < i; ++j)
        {
            const SItem& earlier = _items[j];
            if (earlier.Bounds.Overlaps(item.Bounds))
            {
                depth = std::max(depth, earlier.Depth + (SameKey(earlier, item) ? 0 : 1));
            }
        }
        item.Depth = depth;
        auto rank = std::find_if(_ranks.begin(), _ranks.end(), [&](const SItem* other) { return SameKey(*other, item); });
        // Keys are numbered in the order they are first met. The pointers in _ranks refer to
        // places in _items and lose their meaning once the sort below moves the items, hence the
        // fresh start for each run.
        item.KeyRank = static_cast<int>(rank - _ranks.begin());
        if (rank == _ranks.end())
        {
            _ranks.push_back(&item);
        }
    }
    // The walk's order settles ties, so the order is total and sorting needs no buffer.
    std::sort(_items.begin() + static_cast<std::ptrdiff_t>(begin), _items.begin() + static_cast<std::ptrdiff_t>(end),
              [](const SItem& a, const SItem& b) { return std::tie(a.Depth, a.KeyRank, a.Order) < std::tie(b.Depth, b.KeyRank, b.Order); });
}

void CCanvasBatcher::Emit(const SItem& item, float scale, SCanvasDrawList& out)
{
    const SState& state = *item.State;
    if (state.Nested)
    {
        SUiBatch batch;
        batch.Nested = state.Nested;
        out.Batches.push_back(batch);
        return;
    }
    CUiGraphic& graphic = *state.Graphic;
    const CUiMesh& mesh = graphic.Mesh();
    const SUiMeshSection& section = mesh.Sections[state.Section];
    const mat4& world = *item.World;
    vec2 offset{0};
    if (graphic.SnapToPixels() && scale > 0)
    {
        // Whole pixels for the graphic's origin keep glyphs as sharp as they were rasterised.
        vec2 origin = vec2(world[3]) * scale;
        // At scale 2 an origin at 10.3 lies at pixel 20.6 and rounds to 21, which gives a shift of
        // 0.2 canvas units. The whole graphic moves by it, so its shape is kept.
        offset = (glm::round(origin) - origin) / scale;
    }
    vec4 tint = vec4(graphic.BatchColor()) * vec4(graphic.Tint());
    tint.a *= state.Alpha;
    // Only the vertices this section uses, remapped, so sections of one mesh share nothing they do not need.
    constexpr std::uint32_t Unmapped = ~std::uint32_t{0};
    _remap.assign(mesh.Vertices.size(), Unmapped);
    std::uint32_t firstIndex = static_cast<std::uint32_t>(out.Indices.size());
    bool greyed = false;
    for (std::uint32_t k = 0; k < section.IndexCount; ++k)
    {
        std::uint32_t source = mesh.Indices[section.FirstIndex + k];
        std::uint32_t& mapped = _remap[source];
        // A vertex is copied at its first use and later uses repeat its new index: a quad indexed
        // 0 1 2 2 3 0 adds four vertices and six indices.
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
    // Joining needs the same texture, material and clip as well as index ranges that touch. A
    // nested canvas in between prevents it, since its contents must be drawn at that point.
    if (last && !last->Nested && last->Texture.get() == item.Texture && last->Material.get() == item.Material &&
        last->Clipped == state.Clipped && (!last->Clipped || last->Clip == state.Clip) && last->FirstIndex + last->IndexCount == firstIndex)
    {
        last->IndexCount += count;
        last->Greyed = last->Greyed || greyed;
        return;
    }
    SUiBatch batch;
    // The batch shares ownership of its texture and material, so both live at least as long as the
    // draw list refers to them.
    batch.Texture = section.Texture;
    batch.Material = graphic.Material();
    batch.Greyed = greyed;
    batch.Clipped = state.Clipped;
    batch.Clip = state.Clip;
    batch.FirstIndex = firstIndex;
    batch.IndexCount = count;
    out.Batches.push_back(batch);
}

} // namespace Platform
