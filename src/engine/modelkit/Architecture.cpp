/*
 * Builds walls, windows, doors and battlements as meshes from the settings of a part, and enters
 * them in the part catalog. BuildWall turns its list of openings into a grid of cells, leaves out
 * the cells inside openings, lines the cuts, and then calls AddFittings for each opening.
 * BuildWindow and BuildDoor call the same AddFittings without a wall, so a change to the fittings
 * shows in both uses. Lengths run along x, y is up from the foot and the front faces -z.
 */
#include "engine/meshkit/Shapes.h"
#include "engine/modelkit/Palette.h"
#include "engine/modelkit/PartCatalog.h"
#include "engine/modelkit/PartParams.h"

#include <algorithm>
#include <set>

namespace OrvaneEngine
{

namespace
{

/// An opening in a wall, in the wall's face: x across from the wall's centre, y up from its foot.
struct SOpening
{
    enum class EKind
    {
        Window,
        Door,
        Hole,
    };
    EKind Kind = EKind::Window;
    float X = 0;
    float Y = 0;
    vec2 Size{1, 1};
};

// The centre is the middle of the box on all three axes: the half-height shift counts on
// Shapes::Box standing its box on y = 0. Using a separate piece also leaves the colour set on the
// target mesh alone.
void AddBoxAt(CKitMesh& mesh, vec4 color, vec3 centre, vec3 size, float bevel)
{
    CKitMesh piece;
    piece.SetColor(color);
    Shapes::Box(piece, size, bevel);
    mesh.Append(piece, glm::translate(mat4(1), centre - vec3(0, size.y * 0.5f, 0)));
}

/// A window's or door's fittings set into an opening whose front face is at z = front (facing -z): frame, glass
/// or leaf set back by the inset, sill, lintel and shutters as asked.
void AddFittings(CKitMesh& mesh, const CPartParams& p, SOpening::EKind kind, vec2 size, vec3 centreBottom, float front, float wallDepth)
{
    float w = size.x;
    float h = size.y;
    vec3 base = centreBottom;
    // The default goes at most halfway into the wall: 0.12 in a wall 0.3 thick, but 0.05 in one
    // 0.1 thick.
    float inset = p.Float("inset", std::min(0.12f, wallDepth * 0.5f));
    float frameWidth = p.Float("frameWidth", 0.07f);
    std::string frameName = p.Text("frame", "frame");
    bool framed = frameName != "none";
    // "none" is not a colour name, so the palette is asked only when there is a frame. The zero
    // colour is never drawn with.
    vec4 frame = framed ? vec4(p.Palette().Color(frameName, p.Where()), 1) : vec4(0);
    float paneZ = front + inset;
    if (kind == SOpening::EKind::Window)
    {
        vec4 glass = p.Color("glass", "glass");
        AddBoxAt(mesh, glass, base + vec3(0, h * 0.5f, paneZ), vec3(w, h, 0.03f), 0);
        if (framed)
        {
            float d = 0.06f;
            AddBoxAt(mesh, frame, base + vec3(0, frameWidth * 0.5f, paneZ - d * 0.5f), vec3(w, frameWidth, d), 0.01f);
            AddBoxAt(mesh, frame, base + vec3(0, h - frameWidth * 0.5f, paneZ - d * 0.5f), vec3(w, frameWidth, d), 0.01f);
            AddBoxAt(mesh, frame, base + vec3(-w * 0.5f + frameWidth * 0.5f, h * 0.5f, paneZ - d * 0.5f), vec3(frameWidth, h, d), 0.01f);
            AddBoxAt(mesh, frame, base + vec3(w * 0.5f - frameWidth * 0.5f, h * 0.5f, paneZ - d * 0.5f), vec3(frameWidth, h, d), 0.01f);
            vec2 bars = p.Vec2("bars", vec2(1, 1));
            // Bars divide the pane evenly: in a window 0.8 wide, two upright bars stand at -0.133
            // and 0.133. A count of 0 skips the loop and gives a plain pane.
            for (int i = 1; i <= static_cast<int>(bars.x); ++i)
            {
                float x = -w * 0.5f + w * static_cast<float>(i) / (bars.x + 1);
                AddBoxAt(mesh, frame, base + vec3(x, h * 0.5f, paneZ - 0.02f), vec3(frameWidth * 0.6f, h, 0.03f), 0);
            }
            for (int i = 1; i <= static_cast<int>(bars.y); ++i)
            {
                float y = h * static_cast<float>(i) / (bars.y + 1);
                AddBoxAt(mesh, frame, base + vec3(0, y, paneZ - 0.02f), vec3(w, frameWidth * 0.6f, 0.03f), 0);
            }
        }
        if (p.Bool("sill", true))
        {
            vec4 sill = p.Color("sillColor", framed ? frameName : "trim");
            AddBoxAt(mesh, sill, base + vec3(0, -0.04f, front - 0.04f), vec3(w + 0.16f, 0.08f, inset + 0.12f), 0.015f);
        }
        if (p.Bool("shutters", false))
        {
            vec4 shutter = p.Color("shutterColor", "shutter");
            for (float side : {-1.0f, 1.0f})
            {
                // Each shutter is half the opening's width and hangs just outside it: with w = 0.8
                // it covers 0.42 to 0.82 from the middle, so the pair clears the glass.
                AddBoxAt(mesh, shutter, base + vec3(side * (w * 0.75f + 0.02f), h * 0.5f, front - 0.03f), vec3(w * 0.5f, h, 0.04f), 0.01f);
            }
        }
    }
    else if (kind == SOpening::EKind::Door)
    {
        vec4 leaf = p.Color("leaf", "door");
        AddBoxAt(mesh, leaf, base + vec3(0, h * 0.5f, paneZ + 0.02f), vec3(w, h, 0.05f), 0.01f);
        // Planks: shallow ribs across the leaf.
        int planks = p.Int("planks", std::max(2, static_cast<int>(w / 0.22f)));
        // Starting at 1 puts ribs only between planks. A door 0.9 wide gets 4 planks by default,
        // hence 3 ribs at -0.225, 0 and 0.225.
        for (int i = 1; i < planks; ++i)
        {
            float x = -w * 0.5f + w * static_cast<float>(i) / static_cast<float>(planks);
            AddBoxAt(mesh, leaf * vec4(0.8f, 0.8f, 0.8f, 1), base + vec3(x, h * 0.5f, paneZ - 0.005f), vec3(0.025f, h * 0.96f, 0.02f), 0);
        }
        vec4 metal = p.Color("handle", "metal");
        AddBoxAt(mesh, metal, base + vec3(w * 0.35f, h * 0.47f, paneZ - 0.02f), vec3(0.05f, 0.05f, 0.04f), 0.01f);
        if (framed)
        {
            float d = inset + 0.04f;
            AddBoxAt(mesh, frame, base + vec3(-w * 0.5f + frameWidth * 0.5f, h * 0.5f, front + d * 0.5f - 0.03f), vec3(frameWidth, h, d),
                     0.01f);
            AddBoxAt(mesh, frame, base + vec3(w * 0.5f - frameWidth * 0.5f, h * 0.5f, front + d * 0.5f - 0.03f), vec3(frameWidth, h, d),
                     0.01f);
        }
    }
    if (p.Bool("lintel", kind != SOpening::EKind::Hole))
    {
        vec4 lintel = p.Color("lintelColor", "wood");
        AddBoxAt(mesh, lintel, base + vec3(0, h + 0.07f, front - 0.01f), vec3(w + 0.3f, 0.14f, 0.12f), 0.02f);
    }
}

void BuildWall(const CPartParams& p, SPartContext& c)
{
    float length = p.Float("length", 4);
    float height = p.Float("height", 2.6f);
    float thickness = p.Float("thickness", 0.3f);
    // Written as a negated test so that NaN, which fails every such comparison, is refused as
    // well.
    if (!(length > 0 && height > 0 && thickness > 0))
    {
        p.Fail("a wall needs a length, a height and a thickness above zero");
    }
    std::vector<SOpening> openings;
    std::vector<CPartParams> fittings;
    for (const CPartParams& o : p.List("openings"))
    {
        SOpening opening;
        std::string kind = o.Text("type", "window");
        if (kind == "window")
        {
            opening.Kind = SOpening::EKind::Window;
        }
        else if (kind == "door")
        {
            opening.Kind = SOpening::EKind::Door;
        }
        else if (kind == "hole")
        {
            opening.Kind = SOpening::EKind::Hole;
        }
        else
        {
            o.Fail("an opening's type is window, door or hole");
        }
        opening.Size = o.Vec2("size", opening.Kind == SOpening::EKind::Door ? vec2(0.9f, 2.0f) : vec2(0.8f, 0.9f));
        opening.X = o.Float("x", 0);
        opening.Y = o.Float("y", opening.Kind == SOpening::EKind::Door ? 0.0f : 1.0f);
        int count = o.Int("count", 1);
        float spacing = o.Float("spacing", opening.Size.x * 2);
        // Copies spread evenly about X: count 3 and spacing 1.5 with X = 0 give -1.5, 0 and 1.5.
        // The default spacing leaves a gap one opening wide.
        for (int i = 0; i < count; ++i)
        {
            SOpening copy = opening;
            copy.X = opening.X + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
            // At least 0.05 of wall must remain at both ends and above, while Y = 0 is allowed so
            // a door can reach the ground. In a wall 4 long, an opening 0.8 wide can sit no
            // further out than 1.55.
            if (copy.X - copy.Size.x * 0.5f < -length * 0.5f + 0.05f || copy.X + copy.Size.x * 0.5f > length * 0.5f - 0.05f || copy.Y < 0 ||
                copy.Y + copy.Size.y > height - 0.05f)
            {
                o.Fail("the opening does not fit in the wall");
            }
            openings.push_back(copy);
            // One entry for each copy keeps fittings[i] matched to openings[i] in the loop below.
            fittings.push_back(o);
        }
    }

    // The faces are cut into cells along every opening's edges; cells inside an opening are left out.
    std::set<float> xs{-length * 0.5f, length * 0.5f};
    // A row along the foot, so the baked shade of the ground's corner stays near the ground.
    std::set<float> ys{0.0f, std::min(0.6f, height * 0.3f), height};
    for (const auto& o : openings)
    {
        xs.insert(o.X - o.Size.x * 0.5f);
        xs.insert(o.X + o.Size.x * 0.5f);
        ys.insert(o.Y);
        ys.insert(o.Y + o.Size.y);
    }
    std::vector<float> xv(xs.begin(), xs.end());
    std::vector<float> yv(ys.begin(), ys.end());
    float front = -thickness * 0.5f;
    float back = thickness * 0.5f;
    CKitMesh& m = c.Mesh;
    m.SetColor(c.Color);
    for (std::size_t i = 0; i + 1 < xv.size(); ++i)
    {
        for (std::size_t j = 0; j + 1 < yv.size(); ++j)
        {
            vec2 centre((xv[i] + xv[i + 1]) * 0.5f, (yv[j] + yv[j + 1]) * 0.5f);
            // Since every opening edge is also a cut, no cell straddles an edge and its centre
            // decides for the whole of it. One window of 0.8 by 0.9 at y = 1 in the default wall
            // cuts x at -2, -0.4, 0.4, 2 and y at 0, 0.6, 1, 1.9, 2.6: twelve cells, of which the
            // one centred on (0, 1.45) is left out.
            bool open = std::any_of(openings.begin(), openings.end(), [&](const SOpening& o)
                                    { return std::abs(centre.x - o.X) < o.Size.x * 0.5f && centre.y > o.Y && centre.y < o.Y + o.Size.y; });
            if (open)
            {
                continue;
            }
            float x0 = xv[i], x1 = xv[i + 1], y0 = yv[j], y1 = yv[j + 1];
            m.AddQuadFacing(vec3(x0, y0, front), vec3(x0, y1, front), vec3(x1, y1, front), vec3(x1, y0, front), vec3(0, 0, -1));
            m.AddQuadFacing(vec3(x1, y0, back), vec3(x1, y1, back), vec3(x0, y1, back), vec3(x0, y0, back), vec3(0, 0, 1));
        }
    }
    float l = length * 0.5f;
    m.AddQuadFacing(vec3(-l, height, front), vec3(-l, height, back), vec3(l, height, back), vec3(l, height, front), vec3(0, 1, 0));
    if (p.Bool("bottom", false))
    {
        m.AddQuadFacing(vec3(-l, 0, front), vec3(l, 0, front), vec3(l, 0, back), vec3(-l, 0, back), vec3(0, -1, 0));
    }
    if (p.Bool("ends", true))
    {
        m.AddQuadFacing(vec3(-l, 0, back), vec3(-l, height, back), vec3(-l, height, front), vec3(-l, 0, front), vec3(-1, 0, 0));
        m.AddQuadFacing(vec3(l, 0, front), vec3(l, height, front), vec3(l, height, back), vec3(l, 0, back), vec3(1, 0, 0));
    }
    // The reveals: the opening's sides through the wall, a shade darker as they face away from the sky.
    m.SetColor(c.Color * vec4(0.94f, 0.94f, 0.94f, 1));
    for (const auto& o : openings)
    {
        float x0 = o.X - o.Size.x * 0.5f, x1 = o.X + o.Size.x * 0.5f, y0 = o.Y, y1 = o.Y + o.Size.y;
        m.AddQuadFacing(vec3(x0, y0, front), vec3(x0, y0, back), vec3(x0, y1, back), vec3(x0, y1, front), vec3(1, 0, 0));
        m.AddQuadFacing(vec3(x1, y1, front), vec3(x1, y1, back), vec3(x1, y0, back), vec3(x1, y0, front), vec3(-1, 0, 0));
        m.AddQuadFacing(vec3(x0, y1, front), vec3(x0, y1, back), vec3(x1, y1, back), vec3(x1, y1, front), vec3(0, -1, 0));
        // An opening that starts at the foot has no lower reveal: there is no wall beneath it to
        // cover.
        if (y0 > 0)
        {
            m.AddQuadFacing(vec3(x1, y0, front), vec3(x1, y0, back), vec3(x0, y0, back), vec3(x0, y0, front), vec3(0, 1, 0));
        }
    }
    if (float coping = p.Float("coping", 0); coping > 0)
    {
        AddBoxAt(m, c.Color * vec4(1.04f, 1.04f, 1.04f, 1), vec3(0, height + coping, 0), vec3(length + 0.06f, coping, thickness + 0.08f),
                 coping * 0.4f);
    }
    for (std::size_t i = 0; i < openings.size(); ++i)
    {
        AddFittings(m, fittings[i], openings[i].Kind, openings[i].Size, vec3(openings[i].X, openings[i].Y, 0), front, thickness);
    }
    for (const CPartParams& o : fittings)
    {
        // Comes after the fittings are built, since AddFittings reads the remaining settings of
        // each opening.
        o.CheckAllRead("an opening");
    }
}

/// A window or door set onto any face: its fittings in front of a dark recess, facing -z, standing on y = 0.
void BuildWindow(const CPartParams& p, SPartContext& c)
{
    vec2 size = p.Vec2("size", vec2(0.8f, 0.9f));
    // The pane stands a hair proud of the face it is set on, so the two never fight for the same pixels.
    float recess = std::min(p.Float("recess", 0.06f), 0.12f);
    // With the default inset, which equals the recess here, the pane's plane lands at z = -0.01
    // whatever the recess is. The cap of 0.12 matters: a deeper recess would exceed the largest
    // default inset and push the pane away from the face.
    AddFittings(c.Mesh, p, SOpening::EKind::Window, size, vec3(0), -0.01f - recess, recess * 2);
}

void BuildDoor(const CPartParams& p, SPartContext& c)
{
    vec2 size = p.Vec2("size", vec2(0.9f, 2.0f));
    float recess = std::min(p.Float("recess", 0.06f), 0.12f);
    AddFittings(c.Mesh, p, SOpening::EKind::Door, size, vec3(0), -0.04f - recess, recess * 2);
}

/// Merlons along the top of a wall or tower: a row of teeth.
void BuildBattlement(const CPartParams& p, SPartContext& c)
{
    float length = p.Float("length", 4);
    vec3 tooth = p.Size("tooth", vec3(0.35f, 0.35f, 0.3f));
    float gap = p.Float("gap", 0.3f);
    // n teeth need n widths and n - 1 gaps, hence the extra gap in the sum. Length 4 with the
    // default sizes gives 4.3 / 0.65, so 6 teeth spanning 3.6 and centred, with 0.2 free at each
    // end. A length too short for one tooth still gets one.
    int count = std::max(1, static_cast<int>((length + gap) / (tooth.x + gap)));
    float span = static_cast<float>(count) * tooth.x + static_cast<float>(count - 1) * gap;
    for (int i = 0; i < count; ++i)
    {
        float x = -span * 0.5f + tooth.x * 0.5f + static_cast<float>(i) * (tooth.x + gap);
        CKitMesh piece;
        piece.SetColor(c.Color);
        Shapes::Box(piece, tooth, p.Float("bevel", 0.04f), vec2(0.9f, 1));
        c.Mesh.Append(piece, glm::translate(mat4(1), vec3(x, 0, 0)));
    }
}

} // namespace

void AddArchitectureParts(CPartCatalog& catalog)
{
    // The names are the keys that CModelWalker::WalkEntry looks up, so renaming one breaks the
    // model files that use it.
    catalog.Add("wall", BuildWall, "length");
    catalog.Add("window", BuildWindow, "size", false);
    catalog.Add("door", BuildDoor, "size", false);
    catalog.Add("battlement", BuildBattlement, "length");
}

} // namespace OrvaneEngine
