/*
 * Draws a small picture of a model in software, with a dark outline and a soft drop shadow on a
 * transparent ground. The node tree is flattened into world-space triangles, which are projected
 * without perspective, fitted to the image and drawn with a depth buffer at a multiple of the
 * final size. Averaging that down gives a colour and a coverage per pixel. The coverage is then
 * grown into the outline, the outline is shifted to make the shadow, and the layers are blended
 * into the result.
 */
#include "engine/bake/ModelIcon.h"

#include "engine/meshkit/GltfWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrvaneEngine
{

namespace
{

using Platform::CImage;
using Platform::u8vec4;

/// Drawn this many times larger, then averaged down, for smooth edges.
constexpr int Supersample = 3;
// Components run from 0 to 1, like the vertex colours: 0x14 is 20, so red is about 0.078.
const vec3 OutlineColor(0x14 / 255.0f, 0x1A / 255.0f, 0x22 / 255.0f);

// Corners are in world space, the normal has unit length and its side follows the corner order,
// and one flat colour covers the whole face.
struct STriangle
{
    vec3 Corners[3];
    vec3 Normal;
    vec3 Color;
};

// Read from right to left: scale, then rotate, then move. In another order the scale or rotation
// would also act on the position.
mat4 NodeTransform(const CGltfWriter::SNode& node)
{
    return glm::translate(mat4(1), node.Position) * glm::mat4_cast(node.Rotation) * glm::scale(mat4(1), node.Scale);
}

// Adds the triangles of a node and its descendants, handing each child its parent's finished
// transform. The children must form a tree, as a loop among them would never end.
void Collect(const CGltfWriter& model, int index, const mat4& parent, std::vector<STriangle>& out)
{
    const auto& node = model.Nodes().at(static_cast<std::size_t>(index));
    mat4 world = parent * NodeTransform(node);
    // A negative mesh index marks a node that only carries a transform; its children are still
    // visited.
    if (node.Mesh >= 0)
    {
        const auto& vertices = model.Meshes().at(static_cast<std::size_t>(node.Mesh)).Data.Vertices();
        // Vertices come as plain triples without an index list. An incomplete triple at the end is
        // left out: seven vertices give two triangles.
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        {
            STriangle triangle;
            for (std::size_t k = 0; k < 3; ++k)
            {
                triangle.Corners[k] = vec3(world * vec4(vertices[i + k].Position, 1));
            }
            // Taken from the transformed corners, so uneven scaling needs no separate correction
            // of the normals.
            vec3 normal = glm::cross(triangle.Corners[1] - triangle.Corners[0], triangle.Corners[2] - triangle.Corners[0]);
            float length = glm::length(normal);
            // A triangle without area has no direction, and dividing by its length would spoil the
            // normal.
            if (length <= 0)
            {
                continue;
            }
            triangle.Normal = normal / length;
            triangle.Color = (vec3(vertices[i].Color) + vec3(vertices[i + 1].Color) + vec3(vertices[i + 2].Color)) / 3.0f;
            out.push_back(triangle);
        }
    }
    for (int child : node.Children)
    {
        Collect(model, child, world, out);
    }
}

/// The alpha of a mask grown by a disc of the radius, in pixels.
std::vector<float> Grow(const std::vector<float>& alpha, int width, int height, float radius)
{
    // Written to a separate buffer, since reading pixels already grown would spread the mask
    // further than the radius.
    std::vector<float> out(alpha.size(), 0.0f);
    int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            float best = 0;
            // Full coverage cannot be exceeded, so the remaining rows are skipped once it is
            // reached.
            for (int dy = -reach; dy <= reach && best < 1; ++dy)
            {
                for (int dx = -reach; dx <= reach; ++dx)
                {
                    int sx = x + dx;
                    int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                    {
                        continue;
                    }
                    // The disc's rim is soft over one pixel.
                    float edge = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    // With a radius of 1.5 a neighbour at distance 1 counts fully, a diagonal one
                    // at 1.41 counts 0.59 and one at distance 2 counts nothing. Taking the largest
                    // value rather than the sum keeps the result within 0 to 1.
                    best = std::max(best, alpha[static_cast<std::size_t>(sy * width + sx)] * edge);
                }
            }
            out[static_cast<std::size_t>(y * width + x)] = best;
        }
    }
    return out;
}

} // namespace

CImage RenderModelIcon(const CGltfWriter& model, int width, int height, SIconView view)
{
    std::vector<STriangle> triangles;
    // Finds the roots. Collect reaches children by itself, so starting at one as well would draw
    // it twice, the second time without its parent's transform.
    std::vector<bool> isChild(model.Nodes().size(), false);
    for (const auto& node : model.Nodes())
    {
        for (int child : node.Children)
        {
            isChild.at(static_cast<std::size_t>(child)) = true;
        }
    }
    for (std::size_t n = 0; n < model.Nodes().size(); ++n)
    {
        if (!isChild[n])
        {
            Collect(model, static_cast<int>(n), mat4(1), triangles);
        }
    }

    // The camera's axes: it stands off towards the view direction and looks back at the model.
    float yaw = glm::radians(view.Yaw);
    float pitch = glm::radians(view.Pitch);
    // Yaw turns around the vertical axis and pitch lifts the camera: both at 0 give (0, 0, 1), and
    // a yaw of 90 gives (1, 0, 0).
    vec3 toCamera(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    vec3 forward = -toCamera;
    // The pitch must stay short of straight up or down, where forward is parallel to the vertical
    // axis and the cross product has no direction to normalize.
    vec3 right = glm::normalize(glm::cross(vec3(0, 1, 0), forward));
    vec3 up = glm::cross(forward, right);
    // Light from above and a little behind the viewer's right shoulder.
    vec3 light = glm::normalize(toCamera * 0.8f + up * 0.9f + right * 0.25f);

    // Room for the outline and the shadow below it.
    const float outline = std::max(1.5f, static_cast<float>(height) / 42.0f);
    const int shadowDrop = std::max(2, height / 30);
    // For a height of 128 the outline is about 3.05 pixels, the margin 5.05 and the drop 4. The
    // two spare pixels take in the outline's soft rim, which reaches half a pixel past its radius.
    const float margin = outline + 2;
    // The bounds start inside out, so the first corner sets both.
    vec2 low(std::numeric_limits<float>::max());
    vec2 high(-std::numeric_limits<float>::max());
    for (const auto& triangle : triangles)
    {
        for (const vec3& corner : triangle.Corners)
        {
            vec2 p(glm::dot(corner, right), glm::dot(corner, up));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    CImage image(width, height, u8vec4(0));
    // Must come before the bounds are used, which are still inside out when there is no triangle.
    // The image is returned fully transparent.
    if (triangles.empty())
    {
        return image;
    }
    // A flat model seen edge on has no extent on one axis; the floor avoids dividing by zero and
    // leaves the scale to the other axis.
    vec2 extent = glm::max(high - low, vec2(1e-4f));
    // One scale for both axes keeps the proportions. In a 128 by 128 icon, a model 2 wide and 1
    // high allows about 59 pixels per unit across and 114 up, so 59 is used. The image must be
    // larger than its margins, or the scale is no longer positive.
    float scale = std::min((static_cast<float>(width) - 2 * margin) / extent.x,
                           (static_cast<float>(height) - 2 * margin - static_cast<float>(shadowDrop)) / extent.y);
    vec2 centre = (low + high) * 0.5f;
    vec2 middle(static_cast<float>(width) * 0.5f, (static_cast<float>(height) - static_cast<float>(shadowDrop)) * 0.5f);

    const int bigWidth = width * Supersample;
    const int bigHeight = height * Supersample;
    std::vector<float> depth(static_cast<std::size_t>(bigWidth * bigHeight), std::numeric_limits<float>::max());
    std::vector<vec3> color(depth.size(), vec3(0));
    std::vector<bool> covered(depth.size(), false);
    for (const auto& triangle : triangles)
    {
        // Back faces are drawn too: thin parts are open on one side.
        float facing = glm::dot(triangle.Normal, toCamera);
        // The normal is turned towards the camera so that a face seen from behind is lit like a
        // front face.
        vec3 normal = facing < 0 ? -triangle.Normal : triangle.Normal;
        // A face turned from the light keeps 0.58 of its colour. The sum can rise to almost 1.2,
        // which is why the shaded colour is clamped.
        float lit = 0.58f + 0.52f * std::max(0.0f, glm::dot(normal, light)) + 0.1f * std::max(0.0f, glm::dot(normal, up));
        vec3 shaded = glm::clamp(triangle.Color * lit, vec3(0), vec3(1));
        vec3 screen[3];
        for (int k = 0; k < 3; ++k)
        {
            const vec3& corner = triangle.Corners[k];
            vec2 p = (vec2(glm::dot(corner, right), glm::dot(corner, up)) - centre) * scale + middle;
            // Rows run from the top.
            screen[k] = vec3(p.x * Supersample, (static_cast<float>(height) - p.y) * Supersample, glm::dot(corner, forward));
        }
        // Twice the signed area; the sign tells the winding on screen. Dividing the weights by it
        // makes them positive inside for both windings, so no face is lost to its corner order.
        float area = (screen[1].x - screen[0].x) * (screen[2].y - screen[0].y) - (screen[2].x - screen[0].x) * (screen[1].y - screen[0].y);
        if (std::abs(area) < 1e-6f)
        {
            continue;
        }
        // The box around the triangle is cut to the buffer, which keeps the pixel index in range.
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({screen[0].x, screen[1].x, screen[2].x}))));
        int x1 = std::min(bigWidth - 1, static_cast<int>(std::ceil(std::max({screen[0].x, screen[1].x, screen[2].x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({screen[0].y, screen[1].y, screen[2].y}))));
        int y1 = std::min(bigHeight - 1, static_cast<int>(std::ceil(std::max({screen[0].y, screen[1].y, screen[2].y}))));
        for (int y = y0; y <= y1; ++y)
        {
            for (int x = x0; x <= x1; ++x)
            {
                vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Each weight is 1 at its own corner and 0 on the opposite edge, and the three add
                // up to 1.
                float w0 = ((screen[1].x - p.x) * (screen[2].y - p.y) - (screen[2].x - p.x) * (screen[1].y - p.y)) / area;
                float w1 = ((screen[2].x - p.x) * (screen[0].y - p.y) - (screen[0].x - p.x) * (screen[2].y - p.y)) / area;
                float w2 = 1 - w0 - w1;
                // A point exactly on an edge counts as inside, so neighbouring triangles leave no
                // gap along it.
                if (w0 < 0 || w1 < 0 || w2 < 0)
                {
                    continue;
                }
                // Without perspective, depth changes linearly across the screen, so plain
                // weighting is exact. Smaller is nearer, and at equal depth the triangle drawn
                // first stays.
                float z = w0 * screen[0].z + w1 * screen[1].z + w2 * screen[2].z;
                auto index = static_cast<std::size_t>(y * bigWidth + x);
                if (z < depth[index])
                {
                    depth[index] = z;
                    color[index] = shaded;
                    covered[index] = true;
                }
            }
        }
    }

    // Averaged down: the colour of what is covered, and how much is.
    std::vector<float> alpha(static_cast<std::size_t>(width * height), 0.0f);
    std::vector<vec3> fill(alpha.size(), vec3(0));
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            int count = 0;
            vec3 sum(0);
            for (int sy = 0; sy < Supersample; ++sy)
            {
                for (int sx = 0; sx < Supersample; ++sx)
                {
                    auto index = static_cast<std::size_t>((y * Supersample + sy) * bigWidth + x * Supersample + sx);
                    if (covered[index])
                    {
                        ++count;
                        sum += color[index];
                    }
                }
            }
            auto index = static_cast<std::size_t>(y * width + x);
            // With 6 of the 9 samples covered, alpha is 0.67 and the colour is the mean of those 6
            // alone, so empty samples do not darken the edge.
            alpha[index] = static_cast<float>(count) / (Supersample * Supersample);
            fill[index] = count > 0 ? sum / static_cast<float>(count) : vec3(0);
        }
    }

    // The grown mask includes the model's own area, so the outline lies beneath the model and
    // shows through its partly covered edge pixels.
    std::vector<float> rim = Grow(alpha, width, height, outline);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            auto index = static_cast<std::size_t>(y * width + x);
            // The shadow is the outlined shape moved down at 30 percent strength. The first rows
            // have no source row above them and get none.
            float shadow = y >= shadowDrop ? rim[static_cast<std::size_t>((y - shadowDrop) * width + x)] * 0.3f : 0.0f;
            // Painted back to front: the shadow, the outline over it, the model over both.
            float a = shadow;
            vec3 c(0);
            a = rim[index] + a * (1 - rim[index]);
            // The shadow is black and adds only to the alpha. With a rim of 0.5 over a shadow of
            // 0.3, a is 0.65 and the colour is 0.5 / 0.65 of the outline's, as the image stores
            // colour not multiplied by alpha.
            c = a > 0 ? (OutlineColor * rim[index]) / a : vec3(0);
            float over = alpha[index];
            float total = over + a * (1 - over);
            // The colour beneath is weighted by its alpha again for the blend, then the sum is
            // divided by the total. Where the total is zero the pixel stays clear.
            c = total > 0 ? (fill[index] * over + c * a * (1 - over)) / total : vec3(0);
            image.Set(x, y,
                      u8vec4(static_cast<std::uint8_t>(std::lround(c.r * 255)), static_cast<std::uint8_t>(std::lround(c.g * 255)),
                             static_cast<std::uint8_t>(std::lround(c.b * 255)), static_cast<std::uint8_t>(std::lround(total * 255))));
        }
    }
    return image;
}

} // namespace OrvaneEngine
