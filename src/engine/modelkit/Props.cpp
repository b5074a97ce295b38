/*
 * Builds fences, sandbag walls, crates, barrels, cables and cloth sheets. Parts that follow a line
 * split it into segments and give each a frame whose z axis runs along the segment, x across it
 * and y up; their pieces are laid out in that frame. The other builders work straight in the
 * part's own space. Small random changes of size, angle and shade come from c.Random, so adding or
 * removing a draw shifts the values of all later ones. AddPropParts at the end puts the builders
 * into the catalogue.
 */
#include "platform/core/RandomSource.h"
#include "engine/meshkit/Loft.h"
#include "engine/meshkit/Shapes.h"
#include "engine/modelkit/PartCatalog.h"
#include "engine/modelkit/PartParams.h"

#include <cmath>
#include <numbers>

namespace OrvaneEngine
{

namespace
{

/// Places a box between two points on the ground plane (x, z), standing on the height y0.
mat4 AlongSegment(vec2 a, vec2 b, float y)
{
    vec2 d = b - a;
    // The arguments are x then z, not the usual order, because the turn must carry local +z onto
    // the direction from a to b. From (0, 0) to (4, 0) the angle is 90 degrees, +z becomes +x, and
    // the frame's origin lies at (2, 0).
    float angle = std::atan2(d.x, d.y);
    vec2 centre = (a + b) * 0.5f;
    return glm::translate(mat4(1), vec3(centre.x, y, centre.y)) * glm::rotate(mat4(1), angle, vec3(0, 1, 0));
}

void AddPiece(CKitMesh& mesh, vec4 color, vec3 size, float bevel, const mat4& placed)
{
    // Built in a mesh of its own so that the transform moves this box alone and not what the part
    // already holds. The colour is set first, as it applies to what is added after it.
    CKitMesh piece;
    piece.SetColor(color);
    Shapes::Box(piece, size, bevel);
    mesh.Append(piece, placed);
}

std::vector<vec2> LineOrLength(const CPartParams& p)
{
    auto points = p.Points2("points");
    if (points.empty())
    {
        float length = p.Float("length", 4);
        // Without points the line is centred on the origin along x: length 4 runs from (-2, 0) to
        // (2, 0). "length" is read only in this case, so giving it together with points leaves it
        // unread.
        points = {{-length * 0.5f, 0}, {length * 0.5f, 0}};
    }
    if (points.size() < 2)
    {
        p.Fail("a line needs two points or more");
    }
    return points;
}

/// A fence along a line: posts and rails, pickets, wire or solid planks.
void BuildFence(const CPartParams& p, SPartContext& c)
{
    auto points = LineOrLength(p);
    float height = p.Float("height", 1.1f);
    // The lower bound keeps the division below away from zero and limits the number of posts.
    float spacing = std::max(p.Float("spacing", 2.0f), 0.2f);
    std::string style = p.Text("style", "rail");
    // Checked before any piece is added; the branches below rely on the style being one of these
    // four.
    if (style != "rail" && style != "picket" && style != "wire" && style != "plank")
    {
        p.Fail("\"style\" must be rail, picket, wire or plank");
    }
    vec4 post = c.Color;
    vec4 rail = p.Has("rail") ? p.Color("rail", "wood") : c.Color;
    float postSize = p.Float("post", 0.1f);
    for (std::size_t s = 0; s + 1 < points.size(); ++s)
    {
        vec2 a = points[s], b = points[s + 1];
        float length = glm::distance(a, b);
        // This counts the bays, and the loop sets one post more. A length of 5 with spacing 2
        // gives ceil(2.5) = 3 bays and 4 posts about 1.67 apart, so the spacing is an upper limit.
        // At least one bay keeps the division valid when two points coincide.
        int posts = std::max(1, static_cast<int>(std::ceil(length / spacing)));
        mat4 frame = AlongSegment(a, b, 0);
        for (int i = 0; i <= posts; ++i)
        {
            // The last post of the segment before already stands on this corner.
            if (i == 0 && s > 0)
            {
                continue;
            }
            float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts);
            float lean = c.Random.Range(-2.0f, 2.0f);
            AddPiece(c.Mesh, post * vec4(vec3(c.Random.Range(0.85f, 1.05f)), 1), vec3(postSize, height * 1.05f, postSize), postSize * 0.2f,
                     frame * glm::translate(mat4(1), vec3(0, 0, z)) * glm::rotate(mat4(1), glm::radians(lean), vec3(1, 0, 0)));
        }
        if (style == "rail" || style == "wire")
        {
            bool wire = style == "wire";
            int rails = wire ? 4 : 2;
            for (int r = 0; r < rails; ++r)
            {
                // Wires hang at 0.2, 0.44, 0.68 and 0.92 of the height, rails at 0.35 and 0.85.
                float y = height * (wire ? 0.2f + 0.24f * static_cast<float>(r) : (r == 0 ? 0.35f : 0.85f));
                vec3 size = wire ? vec3(0.012f, 0.012f, length) : vec3(postSize * 0.4f, postSize * 0.9f, length);
                AddPiece(c.Mesh, wire ? p.Color("wire", "metal") : rail, size, wire ? 0 : 0.01f,
                         frame * glm::translate(mat4(1), vec3(postSize * 0.5f, y, 0)));
            }
        }
        else if (style == "picket" || style == "plank")
        {
            float width = style == "picket" ? 0.09f : 0.2f;
            float gap = style == "picket" ? 0.07f : 0.005f;
            // Only whole boards are used, and the remainder is shared out among the gaps: 2.1 of
            // pickets at 0.16 each gives 13, set about 0.162 apart.
            int count = std::max(1, static_cast<int>(length / (width + gap)));
            // Two backing rails carry the boards. Their outer face is at 0.06 + 0.02 = 0.08, and
            // the boards' inner face at 0.095 - 0.0125 = 0.0825, so the two do not cut into each
            // other.
            AddPiece(c.Mesh, rail, vec3(0.04f, 0.08f, length), 0.01f, frame * glm::translate(mat4(1), vec3(0.06f, height * 0.25f, 0)));
            AddPiece(c.Mesh, rail, vec3(0.04f, 0.08f, length), 0.01f, frame * glm::translate(mat4(1), vec3(0.06f, height * 0.75f, 0)));
            for (int i = 0; i < count; ++i)
            {
                float z = -length * 0.5f + (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count);
                float h = height * c.Random.Range(0.92f, 1.0f);
                AddPiece(c.Mesh, rail * vec4(vec3(c.Random.Range(0.8f, 1.05f)), 1), vec3(0.025f, h, width), 0.008f,
                         frame * glm::translate(mat4(1), vec3(0.095f, 0, z)));
            }
        }
    }
}

/// A wall of sandbags along a line: staggered rows of plump, slightly uneven bags.
void BuildSandbags(const CPartParams& p, SPartContext& c)
{
    auto points = LineOrLength(p);
    int rows = std::clamp(p.Int("rows", 3), 1, 12);
    vec3 bag = p.Size("bag", vec3(0.6f, 0.16f, 0.34f));
    for (std::size_t s = 0; s + 1 < points.size(); ++s)
    {
        vec2 a = points[s], b = points[s + 1];
        float length = glm::distance(a, b);
        mat4 frame = AlongSegment(a, b, 0);
        for (int row = 0; row < rows; ++row)
        {
            // Odd rows start half a bag further along, so bags cover the joints below, and the
            // count allows for the lost length. With length 4 and bags of 0.6 the step is 0.57:
            // even rows hold 7 bags, odd rows 6.
            float offset = row % 2 == 0 ? 0.0f : bag.x * 0.5f;
            int count = std::max(1, static_cast<int>((length - offset) / (bag.x * 0.95f)));
            for (int i = 0; i < count; ++i)
            {
                float z = -length * 0.5f + offset + (static_cast<float>(i) + 0.5f) * bag.x * 0.95f;
                float turn = c.Random.Range(-6.0f, 6.0f);
                vec3 size = bag * vec3(c.Random.Range(0.92f, 1.04f), c.Random.Range(0.9f, 1.1f), c.Random.Range(0.95f, 1.05f));
                // A bag's long side is its x, so the quarter turn lays it along the segment's z.
                // Rows rise by 0.85 of the bag height while the flattest bag keeps 0.9 of it, so
                // no gap opens between rows.
                mat4 placed = frame *
                              glm::translate(mat4(1), vec3(c.Random.Range(-0.02f, 0.02f), static_cast<float>(row) * bag.y * 0.85f, z)) *
                              glm::rotate(mat4(1), glm::radians(90.0f + turn), vec3(0, 1, 0));
                CKitMesh piece;
                piece.SetColor(c.Color * vec4(vec3(c.Random.Range(0.88f, 1.06f)), 1));
                // A big bevel and a waist make a bag read as a pillow, not a brick.
                Shapes::Box(piece, size, size.y * 0.42f, vec2(0.9f, 0.88f));
                c.Mesh.Append(piece, placed);
            }
        }
    }
}

/// A wooden crate: a panelled box with framing boards on every edge.
void BuildCrate(const CPartParams& p, SPartContext& c)
{
    vec3 size = p.Size("size", vec3(0.8f));
    float board = p.Float("board", std::min({size.x, size.y, size.z}) * 0.12f);
    vec4 frame = p.Has("frame") ? p.Color("frame", "wood") : c.Color * vec4(0.78f, 0.78f, 0.78f, 1);
    c.Mesh.SetColor(c.Color);
    // The panels are smaller than the frame and so sit back behind the boards: at size 0.8 the
    // board is 0.096 and the inner box 0.752, which is 0.024 behind on each side.
    Shapes::Box(c.Mesh, size - vec3(board * 0.5f), 0.01f);
    // Centre lines of the edge boards, half a board in from the outside, so that their outer faces
    // end exactly at the size asked for.
    vec3 h = size * 0.5f - vec3(board * 0.5f);
    for (float sx : {-1.0f, 1.0f})
    {
        for (float sz : {-1.0f, 1.0f})
        {
            AddPiece(c.Mesh, frame, vec3(board, size.y, board), 0, glm::translate(mat4(1), vec3(sx * h.x, 0, sz * h.z)));
        }
        for (float sy : {0.0f, 1.0f})
        {
            float y = sy * (size.y - board);
            AddPiece(c.Mesh, frame, vec3(board, board, size.z), 0, glm::translate(mat4(1), vec3(sx * h.x, y, 0)));
            // Here sx serves as the sign of z, so the two passes of the outer loop lay all four
            // edges of both the bottom and the top.
            AddPiece(c.Mesh, frame, vec3(size.x, board, board), 0, glm::translate(mat4(1), vec3(0, y, sx * h.z)));
        }
    }
    if (p.Bool("brace", true))
    {
        // A diagonal brace across the front and back.
        vec2 inner(size.x - 2 * board, size.y - 2 * board);
        float diagonal = glm::length(inner);
        float angle = std::atan2(inner.y, inner.x);
        for (float sz : {-1.0f, 1.0f})
        {
            // Read the transforms from right to left: the brace first drops by half its width,
            // because a box stands on its base, then turns about its own middle and moves to the
            // face. For a crate of 0.8 the opening is 0.608 square, so the brace is about 0.86
            // long at 45 degrees.
            AddPiece(c.Mesh, frame, vec3(diagonal, board * 0.8f, board * 0.5f), 0,
                     glm::translate(mat4(1), vec3(0, size.y * 0.5f, sz * (size.z * 0.5f + board * 0.2f))) *
                         glm::rotate(mat4(1), angle, vec3(0, 0, 1)) * glm::translate(mat4(1), vec3(0, -board * 0.4f, 0)));
        }
    }
}

/// A steel drum: a lathe with two rolled hoops and a rim.
void BuildBarrel(const CPartParams& p, SPartContext& c)
{
    float radius = p.Float("radius", 0.3f);
    float height = p.Float("height", 0.88f);
    int sides = p.Int("sides", 12);
    float r = radius;
    float hoop = radius * 0.06f;
    // Pairs of radius and height from the bottom up. The last two points step down inside the rim
    // and run to the axis, which makes a sunken lid: at height 0.88 it lies at about 0.867.
    std::vector<vec2> profile{{r * 0.9f, 0},       {r, height * 0.03f}, {r, height * 0.3f},          {r + hoop, height * 0.32f},
                              {r, height * 0.34f}, {r, height * 0.66f}, {r + hoop, height * 0.68f},  {r, height * 0.7f},
                              {r, height * 0.97f}, {r * 0.95f, height}, {r * 0.9f, height * 0.985f}, {0, height * 0.985f}};
    c.Mesh.SetColor(c.Color);
    // Only the start needs a cap, since the profile begins away from the axis but ends on it.
    Shapes::Lathe(c.Mesh, profile, sides, true, false);
    // The bung on the lid.
    AddPiece(c.Mesh, c.Color * vec4(0.7f, 0.7f, 0.7f, 1), vec3(radius * 0.18f, 0.02f, radius * 0.18f), 0.004f,
             glm::translate(mat4(1), vec3(radius * 0.5f, height * 0.985f, 0)));
}

/// A cable hanging between two points: a thin tube along its sag.
void BuildCable(const CPartParams& p, SPartContext& c)
{
    vec3 from = p.Vec3("from", vec3(0, 5, 0));
    vec3 to = p.Vec3("to", vec3(10, 5, 0));
    float sag = p.Float("sag", glm::distance(from, to) * 0.05f);
    // Two segments are the least that give a point between the ends; the ends themselves never
    // drop.
    int segments = std::clamp(p.Int("segments", 10), 2, 48);
    std::vector<vec3> path;
    for (int i = 0; i <= segments; ++i)
    {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        // 4t(1 - t) is 0 at both ends and 1 halfway, so sag is the drop at the middle. The default
        // cable of span 10 sags 0.5, from height 5 to 4.5.
        path.push_back(glm::mix(from, to, t) - vec3(0, 4.0f * sag * t * (1 - t), 0));
    }
    Shapes::Tube(c.Mesh, path, {p.Float("radius", 0.02f)}, p.Int("sides", 4), false);
}

/// A sheet of canvas stretched over a frame and sagging in the middle: awnings, tarps, tents.
void BuildSheet(const CPartParams& p, SPartContext& c)
{
    vec2 size = p.Vec2("size", vec2(3, 2));
    float sag = p.Float("sag", 0.15f);
    float slope = p.Float("slope", 0);
    int cells = std::clamp(p.Int("cells", 4), 1, 16);
    auto point = [&](int i, int j)
    {
        float u = static_cast<float>(i) / static_cast<float>(cells);
        float v = static_cast<float>(j) / static_cast<float>(cells);
        // The product is 0 along all four edges and 1 at the centre, so the border stays straight
        // and sag is the deepest drop. With one cell there are only corners, and the sheet stays
        // flat.
        float drop = sag * 16.0f * u * (1 - u) * v * (1 - v);
        // Slope lowers the sheet towards +z: 0.2 over a depth of 2 goes from +0.2 to -0.2.
        return vec3((u - 0.5f) * size.x, -drop - slope * (v - 0.5f) * size.y, (v - 0.5f) * size.y);
    };
    for (int j = 0; j < cells; ++j)
    {
        for (int i = 0; i < cells; ++i)
        {
            vec3 a = point(i, j), b = point(i + 1, j), d = point(i, j + 1), e = point(i + 1, j + 1);
            c.Mesh.SetColor(c.Color * vec4(vec3(c.Random.Range(0.94f, 1.04f)), 1));
            // The same quad is added twice, facing up and then down in a darker shade, so the
            // cloth shows from below as well.
            c.Mesh.AddQuadFacing(a, b, e, d, vec3(0, 1, 0));
            c.Mesh.SetColor(c.Color * vec4(0.8f, 0.8f, 0.8f, 1));
            c.Mesh.AddQuadFacing(a, b, e, d, vec3(0, -1, 0));
        }
    }
}

} // namespace

void AddPropParts(CPartCatalog& catalog)
{
    catalog.Add("fence", BuildFence, "points");
    catalog.Add("sandbags", BuildSandbags, "points");
    catalog.Add("crate", BuildCrate);
    catalog.Add("barrel", BuildBarrel, "radius");
    // The short form gives only the far end, with "from" at its default. Cables cast no baked
    // shadow unless the entry says otherwise.
    catalog.Add("cable", BuildCable, "to", false);
    catalog.Add("sheet", BuildSheet);
}

} // namespace OrvaneEngine
