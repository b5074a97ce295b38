/*
 * Turns a model's YAML into a glTF document with light baked into its vertex colours.
 * CModelWalker::Build loads palettes, camo and skeleton in that order, because the camo looks its
 * colours up in the palettes and the walk needs to know whether there is a skeleton. WalkParts and
 * WalkEntry call each other down the tree of parts, handing on a changed copy of SFrame, and
 * AddShape adds each finished part to a mesh in _nodes. Those meshes stay in the model's space
 * until BakeLight has run over all of them together; Assemble then writes them out.
 */
#include "engine/modelkit/ModelBuilder.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "platform/core/RandomSource.h"
#include "platform/math/Noise.h"
#include "engine/meshkit/LightBaker.h"
#include "engine/modelkit/ContentFiles.h"
#include "engine/modelkit/Palette.h"
#include "engine/modelkit/PartCatalog.h"
#include "engine/modelkit/PartParams.h"
#include "engine/modelkit/Skeleton.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <cctype>
#include <filesystem>

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

namespace
{

// Counts nested included models only, not groups. It turns a model that includes itself, directly
// or in a ring, into an error instead of endless recursion.
constexpr int MaxIncludeDepth = 12;

// "old_stone-wall" becomes "OldStoneWall": separators vanish and raise the next letter, other
// letters keep their case. A stem with nothing but separators gives "Model".
std::string PascalName(std::string_view stem)
{
    std::string out;
    bool upper = true;
    for (char ch : stem)
    {
        if (ch == '_' || ch == '-' || ch == ' ')
        {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        upper = false;
    }
    return out.empty() ? "Model" : out;
}

/// Left and right bones swap in a mirrored copy.
std::string MirrorBoneName(const std::string& name)
{
    if (name.starts_with("Left"))
    {
        return "Right" + name.substr(4);
    }
    if (name.starts_with("Right"))
    {
        return "Left" + name.substr(5);
    }
    return name;
}

// Good for one Build: _nodes, _camo and the palette fill up as it runs and are not reset, and
// Assemble moves meshes out.
class CModelWalker
{
public:
    CModelWalker(CContentFiles& files, std::string name) : _files(files), _name(std::move(name)) {}

    SBuiltModel Build()
    {
        std::string file = "content/" + _name;
        CJson source = _files.LoadYaml(_name, "content/");
        // An unknown key is an error, so a misspelt setting is not silently ignored. "__line" is
        // on the list because entries carry their line number under it, for use in messages.
        static const std::set<std::string, std::less<>> known{"__line", "name", "palette", "lighting", "skeleton", "occlusion",
                                                              "detail", "seed", "parts",   "preview",  "shadows",  "camo"};
        for (const auto& [key, value] : source.AsObject())
        {
            if (!known.contains(key))
            {
                throw CContentError(Platform::WithLine(file, source) + ": a model has no setting \"" + key + "\"");
            }
        }
        SBuiltModel built;
        built.Name = source.GetString("name", PascalName(std::filesystem::path(_name).stem().string()));
        if (const CJson* preview = source.Find("preview"))
        {
            built.Preview = *preview;
        }
        LoadPalettes(source, file);
        LoadCamo(source, file);
        std::string lighting = source.GetString("lighting", "baked");
        if (lighting != "baked" && lighting != "lit")
        {
            throw CContentError(Platform::WithLine(file, source) + ": \"lighting\" is baked or lit");
        }
        // A skeleton overrides the lighting setting: the model is written as lit whatever it asked
        // for, and the bake is limited to occlusion. _skinned has to be set before the walk, since
        // WalkEntry and AddShape branch on it.
        if (const CJson* skeleton = source.Find("skeleton"))
        {
            _skeleton.Load(_files, skeleton->AsString(), Platform::WithLine(file, source));
            _skinned = true;
            built.Skeleton = skeleton->AsString();
            lighting = "lit";
        }
        _seed = static_cast<std::uint64_t>(source.GetInt("seed", 1));

        // Node 0 is the model itself, at the origin and without a parent. A fresh SFrame points at
        // it, so parts outside any node land in its mesh.
        _nodes.push_back({built.Name, mat4(1), -1});
        const CJson* parts = source.Find("parts");
        if (!parts || !parts->IsArray())
        {
            throw CContentError(Platform::WithLine(file, source) + ": a model needs a list of parts");
        }
        SFrame root;
        root.File = file;
        WalkParts(*parts, root, 0);

        BakeLight(source, file, lighting == "baked");
        Assemble(built, lighting == "baked");
        return built;
    }

private:
    // What an entry passes down to the entries inside it. It is copied at each level, so a colour
    // or bone set in one group does not leak to its neighbours.
    struct SFrame
    {
        mat4 Transform{1};
        std::string Bone;
        bool Mirrored = false;
        int Node = 0;
        std::string Color = "white";
        float Jitter = 0;
        std::string File;
    };
    // World leads from the node's space to the model's, Local to the parent's. Mesh holds vertices
    // in the model's space, not the node's. Parent is an index in _nodes, -1 for the root, and
    // lower than the node's own because a node is added before its contents are walked.
    struct SNodeInfo
    {
        std::string Name;
        mat4 World;
        int Parent;
        mat4 Local{1};
        CKitMesh Mesh;
    };

    /// A pattern of blotches that takes the place of one palette colour wherever a part is painted in it.
    struct SCamo
    {
        // The colour's name as a part writes it: AddShape compares names, so another name with the
        // same value is not covered.
        std::string On;
        std::vector<vec3> Colors;
        float Scale = 0.05f;
        /// The facets' size as a share of the blotches': coarser facets draw the same pattern with blockier edges.
        float Split = 0.45f;
    };

    void LoadCamo(const CJson& source, const std::string& file)
    {
        const CJson* camo = source.Find("camo");
        if (!camo)
        {
            return;
        }
        if (!camo->IsArray())
        {
            throw CContentError(Platform::WithLine(file, *camo) + ": \"camo\" is a list of {on, colors, scale, split}");
        }
        for (const CJson& entry : camo->AsArray())
        {
            std::string where = Platform::WithLine(file, entry);
            const CJson* colors = entry.IsObject() ? entry.Find("colors") : nullptr;
            if (!colors || !colors->IsArray() || colors->AsArray().size() < 2 || !entry.Contains("on"))
            {
                throw CContentError(where + ": a camo names the colour it covers (on) and two or more colours");
            }
            SCamo pattern;
            pattern.On = entry.Find("on")->AsString();
            for (const CJson& color : colors->AsArray())
            {
                pattern.Colors.push_back(_palette.Color(color.AsString(), where));
            }
            pattern.Scale = static_cast<float>(entry.GetNumber("scale", 0.05));
            if (!(pattern.Scale > 0.001f))
            {
                throw CContentError(where + ": a camo's scale is above a millimetre");
            }
            pattern.Split = static_cast<float>(entry.GetNumber("split", pattern.Split));
            if (!(pattern.Split >= 0.1f && pattern.Split <= 2.0f))
            {
                throw CContentError(where + ": a camo's split is from 0.1 to 2 of its scale");
            }
            _camo.push_back(std::move(pattern));
        }
    }

    /// Splits the part's facets to a fraction of the pattern's size and paints each by the noise at its centre, in
    /// the model's space, so the blotches run on across neighbouring parts.
    static void PaintCamo(CKitMesh& mesh, const SCamo& camo, const mat4& transform, float shade)
    {
        // Facets are split before painting because each gets a single colour. The defaults aim for
        // 0.05 * 0.45 = 0.0225.
        mesh.Subdivide(camo.Scale * camo.Split);
        auto& vertices = mesh.Vertices();
        const float count = static_cast<float>(camo.Colors.size());
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        {
            vec3 centre = vec3(transform * vec4((vertices[i].Position + vertices[i + 1].Position + vertices[i + 2].Position) / 3.0f, 1));
            // Dividing by the scale makes a blotch about one unit of noise wide. The offset moves
            // round coordinates off the lattice points, where Perlin noise takes the same value
            // everywhere and would show as a flat patch.
            vec3 p = centre / camo.Scale + vec3(0.37f, 0.61f, 0.13f);
            float noise = 0.5f * (Platform::PerlinNoise(p.x + 0.71f * p.z, p.y - 0.29f * p.z) +
                                  Platform::PerlinNoise(p.z - 0.43f * p.y, p.x * 0.83f + p.y));
            // The sum of two noises gathers about its middle: stretch it so each colour covers a like share.
            float spread = glm::clamp((noise - 0.5f) * 2.6f + 0.5f, 0.0f, 0.9999f);
            // With three colours, a noise of 0.6 spreads to 0.76, and 0.76 * 3 = 2.28 picks the
            // third colour. The cap of 0.9999 keeps the index in range: 1 times 3 would read past
            // the end.
            vec3 color = camo.Colors[static_cast<std::size_t>(spread * count)] * shade;
            for (std::size_t k = 0; k < 3; ++k)
            {
                vertices[i + k].Color = vec4(color, vertices[i + k].Color.a);
            }
        }
    }

    void LoadPalettes(const CJson& source, const std::string& file)
    {
        const CJson* palette = source.Find("palette");
        if (!palette)
        {
            _palette.Load(_files, "base", Platform::WithLine(file, source));
            return;
        }
        std::vector<std::string> names;
        if (palette->IsString())
        {
            names.push_back(palette->AsString());
        }
        else if (palette->IsArray())
        {
            for (const CJson& item : palette->AsArray())
            {
                names.push_back(item.AsString());
            }
        }
        for (const auto& name : names)
        {
            _palette.Load(_files, name, Platform::WithLine(file, source));
        }
    }

    static mat4 LocalTransform(const CJson& entry, const std::string& where)
    {
        auto vec = [&](std::string_view key, vec3 fallback)
        {
            const CJson* value = entry.Find(key);
            if (!value)
            {
                return fallback;
            }
            if (value->IsNumber() && key == "scale")
            {
                return vec3(value->AsFloat());
            }
            if (!value->IsArray() || value->Size() != 3)
            {
                throw CContentError(where + ": \"" + std::string(key) + "\" must be three numbers");
            }
            return vec3(value->At(0).AsFloat(), value->At(1).AsFloat(), value->At(2).AsFloat());
        };
        vec3 at = vec("at", vec3(0));
        vec3 rotate = vec("rotate", vec3(0));
        vec3 scale = vec("scale", vec3(1));
        // Read from the right: scale, then rotate, then move. With scale 2 and at [1, 0, 0], the
        // point (1, 0, 0) ends at (3, 0, 0); if the move came first, the scale would stretch the
        // offset too.
        return glm::translate(mat4(1), at) * glm::mat4_cast(Platform::EulerToQuat(rotate)) * glm::scale(mat4(1), scale);
    }

    /// The copies an entry asks for: each repeat step, and each again mirrored when asked.
    static std::vector<std::pair<mat4, bool>> Copies(const CJson& entry, const std::string& where)
    {
        std::vector<mat4> steps{mat4(1)};
        if (const CJson* repeat = entry.Find("repeat"))
        {
            if (!repeat->IsObject())
            {
                throw CContentError(where + ": \"repeat\" takes count, step and rotate");
            }
            for (const auto& [key, value] : repeat->AsObject())
            {
                if (key != "__line" && key != "count" && key != "step" && key != "rotate")
                {
                    throw CContentError(where + ": \"repeat\" has no setting \"" + key + "\"");
                }
            }
            int count = static_cast<int>(repeat->GetInt("count", 1));
            if (count < 1 || count > 512)
            {
                throw CContentError(where + ": a repeat's count is from 1 to 512");
            }
            vec3 step(0), turn(0);
            if (const CJson* s = repeat->Find("step"))
            {
                step = vec3(s->At(0).AsFloat(), s->At(1).AsFloat(), s->At(2).AsFloat());
            }
            if (const CJson* r = repeat->Find("rotate"))
            {
                turn = vec3(r->At(0).AsFloat(), r->At(1).AsFloat(), r->At(2).AsFloat());
            }
            steps.clear();
            for (int i = 0; i < count; ++i)
            {
                float k = static_cast<float>(i);
                // Step and turn both grow with k from 0, so the first copy stays in place. Each
                // copy is turned about the origin of the enclosing frame and then moved along a
                // straight line. As WalkEntry applies the entry's own transform first, a part at
                // [2, 0, 0] repeated with a turn about y and no step goes round in a circle of
                // radius 2.
                steps.push_back(glm::translate(mat4(1), step * k) * glm::mat4_cast(Platform::EulerToQuat(turn * k)));
            }
        }
        std::vector<std::pair<mat4, bool>> copies;
        bool mirror = false;
        if (const CJson* m = entry.Find("mirror"))
        {
            if (!m->IsBool())
            {
                throw CContentError(where + ": \"mirror\" is true or false");
            }
            mirror = m->AsBool();
        }
        // Mirrored copies follow their originals directly, so count 3 with mirror gives six. The
        // order matters: the position in this list goes into node names and seeds.
        for (const mat4& step : steps)
        {
            copies.emplace_back(step, false);
            if (mirror)
            {
                // The mirror is applied after the step, so the whole row is reflected in the plane
                // x = 0 of the enclosing frame: a copy stepped to x = 1 gets its twin at x = -1.
                copies.emplace_back(glm::scale(mat4(1), vec3(-1, 1, 1)) * step, true);
            }
        }
        return copies;
    }

    void WalkParts(const CJson& parts, const SFrame& frame, int depth)
    {
        if (!parts.IsArray())
        {
            throw CContentError(frame.File + ": \"parts\" must be a list");
        }
        for (const CJson& entry : parts.AsArray())
        {
            WalkEntry(entry, frame, depth);
        }
    }

    void WalkEntry(const CJson& entry, const SFrame& frame, int depth)
    {
        std::string where = Platform::WithLine(frame.File, entry);
        if (!entry.IsObject())
        {
            throw CContentError(where + ": a part must be a map");
        }
        // Settings that can go with an entry of whatever kind. Any other key has to be a part in
        // the catalog, so a new common setting must be added here before a model can use it.
        static const std::set<std::string, std::less<>> common{"__line", "at",   "rotate",  "scale",  "color", "shade",
                                                               "mirror", "bone", "jitter",  "repeat", "node",  "parts",
                                                               "model",  "seed", "comment", "shadows"};
        std::string shape;
        for (const auto& [key, value] : entry.AsObject())
        {
            if (common.contains(key))
            {
                continue;
            }
            if (!CPartCatalog::Instance().Find(key))
            {
                throw CContentError(where + ": \"" + key + "\" is not a part of the kit");
            }
            if (!shape.empty())
            {
                throw CContentError(where + ": one entry makes one part, not " + shape + " and " + key);
            }
            shape = key;
        }
        bool group = entry.Contains("parts");
        bool include = entry.Contains("model");
        if (static_cast<int>(!shape.empty()) + static_cast<int>(group) + static_cast<int>(include) != 1)
        {
            throw CContentError(where + ": an entry is a part of the kit, a list of parts, or a model");
        }
        if (entry.Contains("node") && !group)
        {
            throw CContentError(where + ": a node holds a list of parts");
        }
        mat4 local = LocalTransform(entry, where);
        // Colour, bone and jitter are inherited until an entry sets its own, which replaces the
        // inherited value rather than combining with it.
        SFrame inner = frame;
        if (const CJson* color = entry.Find("color"))
        {
            inner.Color = color->AsString();
        }
        if (const CJson* bone = entry.Find("bone"))
        {
            inner.Bone = bone->AsString();
        }
        if (const CJson* jitter = entry.Find("jitter"))
        {
            inner.Jitter = jitter->AsFloat();
        }
        float shade = static_cast<float>(entry.GetNumber("shade", 1.0));
        auto copies = Copies(entry, where);
        for (std::size_t copy = 0; copy < copies.size(); ++copy)
        {
            auto [placement, mirrored] = copies[copy];
            SFrame here = inner;
            here.Transform = frame.Transform * placement * local;
            if (mirrored)
            {
                here.Mirrored = !frame.Mirrored;
                // A limb mirrored across the body moves with the other side's bone; a part mirrored within
                // something carried (a bipod's two legs on a rifle in the right hand) stays on its carrier's bone.
                if (entry.Contains("bone"))
                {
                    here.Bone = MirrorBoneName(here.Bone);
                }
            }
            if (group)
            {
                // A skinned model is one mesh whose moving parts are bones: nodes of included models (a rifle's
                // bolt) become plain groups in it.
                if (const CJson* node = entry.Find("node"); node && !_skinned)
                {
                    // Copies need names of their own: a node "wheel" with two copies gives
                    // "wheel.0" and "wheel.1", a single one stays "wheel".
                    std::string name = node->AsString() + (copies.size() > 1 ? "." + std::to_string(copy) : "");
                    // Local is what remains after taking the parent node's transform away, so the
                    // parent's World * Local gives this World. Plain groups between the two nodes
                    // are folded into it.
                    _nodes.push_back({name, here.Transform, frame.Node,
                                      glm::inverse(_nodes[static_cast<std::size_t>(frame.Node)].World) * here.Transform});
                    here.Node = static_cast<int>(_nodes.size()) - 1;
                }
                WalkParts(*entry.Find("parts"), here, depth);
            }
            else if (include)
            {
                if (depth >= MaxIncludeDepth)
                {
                    throw CContentError(where + ": models include each other too deeply");
                }
                std::string name = entry.Find("model")->AsString();
                CJson included = _files.LoadYaml(name, where);
                // Of an included model only the parts are used: its palette, camo, lighting and
                // skeleton settings are not read, and its parts are painted with the outer model's
                // palette. Colour, bone and jitter reach it through the frame.
                const CJson* parts = included.Find("parts");
                if (!parts)
                {
                    throw CContentError(where + ": " + name + " has no parts");
                }
                // From here on messages name the included file, to which the line numbers of its
                // entries belong. The suffix follows the same rule as LoadYaml.
                here.File = "content/" + name + (name.ends_with(".yaml") ? "" : ".yaml");
                WalkParts(*parts, here, depth + 1);
            }
            else
            {
                AddShape(shape, entry, here, shade, where, copy);
            }
        }
    }

    void AddShape(const std::string& shape, const CJson& entry, const SFrame& frame, float shade, const std::string& where,
                  std::size_t copy)
    {
        const auto* part = CPartCatalog::Instance().Find(shape);
        // A plain value ("box: [1, 2, 1]") carries no line of its own; errors then point at the entry.
        CJson values = *entry.Find(shape);
        if (!values.IsObject())
        {
            CJson withLine = CJson::MakeObject();
            withLine.Set("__line", entry.GetInt("__line", 0));
            withLine.Set(part->ShortKey, values);
            values = std::move(withLine);
        }
        CPartParams params(values, frame.File, _palette, part->ShortKey);
        vec3 color = _palette.Color(frame.Color, where) * shade;
        // The copies of one entry get different seeds, yet the same files give the same seeds
        // again, so a bake can be repeated. Parts inside a repeated group look alike in each copy
        // of the group, since only the entry's own copy number counts. Moving a part to another
        // line of its file changes its seed, and with it its random details.
        std::uint64_t seed = _seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(entry.GetInt("__line", 0)) * 7919u +
                             static_cast<std::uint64_t>(entry.GetInt("seed", 0)) * 104729u + copy * 31u;
        // Mixing in the file's name sets apart entries on equal lines of two files. Overflow is
        // expected here: unsigned arithmetic wraps.
        for (char ch : frame.File)
        {
            seed = (seed ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        }
        Platform::CRandomSource random(seed);
        CKitMesh mesh;
        mesh.SetColor(vec4(color, 1));
        SPartContext context{mesh, vec4(color, 1), random};
        part->Build(params, context);
        params.CheckAllRead(shape);
        for (const SCamo& camo : _camo)
        {
            if (camo.On == frame.Color)
            {
                PaintCamo(mesh, camo, frame.Transform, shade);
            }
        }
        // After the camo, because PaintCamo overwrites the colours and would wipe out the jitter.
        mesh.JitterColors(frame.Jitter, seed);
        if (!entry.GetBool("shadows", part->CastsShadows))
        {
            mesh.SetCastsShadows(false);
        }
        if (_skinned)
        {
            if (frame.Bone.empty())
            {
                throw CContentError(where + ": every part of a skinned model names its bone");
            }
            int bone = _skeleton.Find(frame.Bone);
            if (bone < 0)
            {
                throw CContentError(where + ": the skeleton " + _skeleton.Name() + " has no bone \"" + frame.Bone + "\"");
            }
            // The whole part follows a single bone, so nothing bends within a part.
            mesh.SetAllSkins(SKitSkin::Rigid(bone));
        }
        else if (!frame.Bone.empty())
        {
            throw CContentError(where + ": only a model with a skeleton has bones");
        }
        // The vertices go in at their place in the model, not in the node, which lets BakeLight
        // join all nodes without further transforms.
        _nodes[static_cast<std::size_t>(frame.Node)].Mesh.Append(mesh, frame.Transform);
    }

    void BakeLight(const CJson& source, const std::string& file, bool baked)
    {
        SBakeOptions options;
        options.Mode = baked ? SBakeOptions::EMode::Full : SBakeOptions::EMode::Occlusion;
        options.Shadows = source.GetBool("shadows", true);
        if (const CJson* occlusion = source.Find("occlusion"))
        {
            for (const auto& [key, value] : occlusion->AsObject())
            {
                if (key != "__line" && key != "rays" && key != "distance" && key != "strength")
                {
                    throw CContentError(Platform::WithLine(file, *occlusion) + ": \"occlusion\" has no setting \"" + key + "\"");
                }
            }
            options.OcclusionRays = std::clamp(static_cast<int>(occlusion->GetInt("rays", options.OcclusionRays)), 0, 64);
            options.OcclusionDistance = static_cast<float>(occlusion->GetNumber("distance", options.OcclusionDistance));
            options.OcclusionStrength = static_cast<float>(occlusion->GetNumber("strength", options.OcclusionStrength));
        }
        // Baked light lives in the corners, so long facets are split: a wall gets a darker foot and a lit top.
        float detail = static_cast<float>(source.GetNumber("detail", baked ? 3.0 : 0.0));
        // Every node's triangles take part, so one part shades another across nodes.
        CKitMesh all;
        std::vector<std::size_t> counts;
        for (auto& node : _nodes)
        {
            if (detail > 0)
            {
                node.Mesh.Subdivide(detail);
            }
            // Counted after Subdivide, which adds vertices; the counts are used to cut the joined
            // mesh apart again.
            counts.push_back(node.Mesh.Vertices().size());
            all.Append(node.Mesh);
        }
        // The copy back below relies on the bake leaving the number and order of vertices as they
        // are.
        BakeLighting(all, _palette.Light(), options);
        std::size_t at = 0;
        for (std::size_t n = 0; n < _nodes.size(); ++n)
        {
            auto& vertices = _nodes[n].Mesh.Vertices();
            for (std::size_t i = 0; i < counts[n]; ++i)
            {
                // With nodes of 300 and 120 vertices, the second reads from 300 to 419. Only the
                // colours return; the rest of each node's mesh stays as it was.
                vertices[i].Color = all.Vertices()[at + i].Color;
            }
            at += counts[n];
        }
    }

    void Assemble(SBuiltModel& built, bool baked)
    {
        CGltfWriter& gltf = built.Gltf;
        auto lighting = baked ? CGltfWriter::ELighting::Baked : CGltfWriter::ELighting::Lit;
        std::vector<int> written;
        for (std::size_t n = 0; n < _nodes.size(); ++n)
        {
            SNodeInfo& info = _nodes[n];
            CGltfWriter::SNode node;
            node.Name = info.Name;
            if (info.Parent >= 0)
            {
                vec3 skew;
                vec4 perspective;
                glm::vec3 scale;
                glm::quat rotation;
                glm::vec3 translation;
                glm::decompose(info.Local, scale, rotation, translation, skew, perspective);
                node.Position = translation;
                node.Rotation = rotation;
                node.Scale = scale;
            }
            if (!info.Mesh.IsEmpty() && !_skinned)
            {
                // Undoes the node's World so that a viewer, applying the node transforms, puts the
                // vertices back: for a node at x = 5, a vertex at 5.2 is stored as 0.2.
                CKitMesh local;
                local.Append(info.Mesh, glm::inverse(info.World));
                node.Mesh = gltf.AddMesh({info.Name, std::move(local), lighting, false});
            }
            int index = gltf.AddNode(node);
            written.push_back(index);
            if (info.Parent >= 0)
            {
                gltf.Node(written[static_cast<std::size_t>(info.Parent)]).Children.push_back(index);
            }
        }
        gltf.AddRoot(written[0]);
        if (_skinned)
        {
            // The skin: one node a bone, parents first, unrotated in the bind pose; the body mesh beside them.
            CGltfWriter::SSkin skin;
            skin.Name = _skeleton.Name();
            std::vector<int> boneNodes;
            for (std::size_t b = 0; b < _skeleton.Bones().size(); ++b)
            {
                const auto& bone = _skeleton.Bones()[b];
                CGltfWriter::SNode node;
                node.Name = bone.Name;
                node.Position = _skeleton.LocalPosition(static_cast<int>(b));
                int index = gltf.AddNode(node);
                boneNodes.push_back(index);
                int parent = bone.Parent >= 0 ? boneNodes[static_cast<std::size_t>(bone.Parent)] : written[0];
                gltf.Node(parent).Children.push_back(index);
                skin.Joints.push_back(index);
                // bone.Position is in the model's space, and without rotation the inverse of the
                // bind pose is just the opposite move: a vertex at height 1.5 on a bone at 1.4
                // ends up 0.1 above the bone.
                skin.InverseBind.push_back(glm::translate(mat4(1), -bone.Position));
            }
            int skinIndex = gltf.AddSkin(std::move(skin));
            CGltfWriter::SNode body;
            body.Name = built.Name + "Body";
            // Node 0 holds every part of a skinned model, since WalkEntry makes no other nodes for
            // one. The mesh is moved out, so nothing may read it afterwards.
            body.Mesh = gltf.AddMesh({built.Name, std::move(_nodes[0].Mesh), CGltfWriter::ELighting::Lit, true});
            body.Skin = skinIndex;
            int bodyIndex = gltf.AddNode(body);
            gltf.Node(written[0]).Children.insert(gltf.Node(written[0]).Children.begin(), bodyIndex);
        }
    }

    CContentFiles& _files;
    std::string _name;
    CPalette _palette;
    CSkeleton _skeleton;
    bool _skinned = false;
    std::uint64_t _seed = 1;
    std::vector<SNodeInfo> _nodes;
    std::vector<SCamo> _camo;
};

} // namespace

// A new walker for each call, so nothing carries over between models but the list of read files in
// CContentFiles.
SBuiltModel BuildModel(CContentFiles& files, std::string_view name)
{
    return CModelWalker(files, std::string(name)).Build();
}

} // namespace OrvaneEngine
