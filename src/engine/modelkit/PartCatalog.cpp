/*
 * Maps part names to the functions that build them and holds the builders for the basic shapes.
 * The constructor lets each family of parts register itself once, and from then on callers see the
 * catalogue through a const reference. A builder reads its parameters with defaults through
 * CPartParams, refuses input its shape cannot use, then hands the numbers to a Shapes function
 * that writes into c.Mesh.
 */
#include "engine/modelkit/PartCatalog.h"

#include "engine/meshkit/Shapes.h"
#include "engine/modelkit/PartParams.h"

namespace OrvaneEngine
{

CPartCatalog::CPartCatalog()
{
    // The families get the catalogue by reference; calling Instance() from one of them would
    // re-enter the static's own initialisation, which is undefined.
    AddBasicParts(*this);
    AddArchitectureParts(*this);
    AddTerrainParts(*this);
    AddNatureParts(*this);
    AddPropParts(*this);
}

const CPartCatalog& CPartCatalog::Instance()
{
    static const CPartCatalog catalog;
    return catalog;
}

void CPartCatalog::Add(std::string name, FBuild build, std::string shortKey, bool castsShadows)
{
    // A name added twice keeps only the later entry, without an error, so the order of the calls
    // in the constructor decides which wins.
    _entries[std::move(name)] = SEntry{build, std::move(shortKey), castsShadows};
}

const CPartCatalog::SEntry* CPartCatalog::Find(std::string_view name) const
{
    // std::less<> lets the map compare a string_view directly, with no temporary string. The
    // pointer stays good when other entries are added, as map nodes do not move.
    auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

std::vector<std::string> CPartCatalog::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries)
    {
        names.push_back(name);
    }
    return names;
}

namespace
{

void BuildBox(const CPartParams& p, SPartContext& c)
{
    vec3 size = p.Size("size", vec3(1));
    Shapes::Box(c.Mesh, size, p.Float("bevel", 0.04f), p.Vec2("taper", vec2(1)), p.Vec2("lean", vec2(0)));
}

void BuildCylinder(const CPartParams& p, SPartContext& c)
{
    float radius = p.Float("radius", 0.5f);
    // The top follows the radius unless given, so "radius: 0.3" alone makes a straight cylinder
    // with 0.3 at both ends.
    Shapes::Cylinder(c.Mesh, radius, p.Float("height", 1), p.Int("sides", 10), p.Float("bevel", 0.03f), p.Float("top", radius));
}

void BuildCone(const CPartParams& p, SPartContext& c)
{
    Shapes::Cylinder(c.Mesh, p.Float("radius", 0.5f), p.Float("height", 1), p.Int("sides", 10), 0, p.Float("top", 0));
}

void BuildSphere(const CPartParams& p, SPartContext& c)
{
    // "radii" wins over "radius". With both given, "radius" is never read, so CheckAllRead would
    // report it.
    vec3 radii = p.Has("radii") ? p.Vec3("radii", vec3(0.5f)) : vec3(p.Float("radius", 0.5f));
    Shapes::Sphere(c.Mesh, radii, p.Int("sides", 10), p.Int("rings", 6));
}

void BuildExtrude(const CPartParams& p, SPartContext& c)
{
    auto outline = p.Points2("outline");
    // A missing outline comes back empty and fails here too.
    if (outline.size() < 3)
    {
        p.Fail("an extrusion needs an outline of three points or more");
    }
    Shapes::Extrude(c.Mesh, outline, p.Float("depth", 0.1f), p.Float("bevel", 0.01f));
}

void BuildLathe(const CPartParams& p, SPartContext& c)
{
    auto profile = p.Points2("profile");
    if (profile.size() < 2)
    {
        p.Fail("a lathe needs a profile of two points or more, [radius, height] each");
    }
    Shapes::Lathe(c.Mesh, profile, p.Int("sides", 12), p.Bool("capStart", true), p.Bool("capEnd", true));
}

void BuildTube(const CPartParams& p, SPartContext& c)
{
    auto path = p.Points3("path");
    if (path.size() < 2)
    {
        p.Fail("a tube needs a path of two points or more");
    }
    // One number or a list; a missing key and an empty list both end up as the single default
    // 0.04.
    auto radii = p.Floats("radius");
    if (radii.empty())
    {
        radii.push_back(0.04f);
    }
    Shapes::Tube(c.Mesh, path, radii, p.Int("sides", 6), p.Bool("caps", true));
}

void BuildStairs(const CPartParams& p, SPartContext& c)
{
    Shapes::Stairs(c.Mesh, p.Int("steps", 6), p.Float("width", 1.2f), p.Float("height", 1.5f), p.Float("depth", 2),
                   p.Float("bevel", 0.02f));
}

void BuildRoof(const CPartParams& p, SPartContext& c)
{
    static const std::map<std::string, Shapes::ERoofStyle, std::less<>> styles{{"gable", Shapes::ERoofStyle::Gable},
                                                                               {"hip", Shapes::ERoofStyle::Hip},
                                                                               {"flat", Shapes::ERoofStyle::Flat},
                                                                               {"shed", Shapes::ERoofStyle::Shed},
                                                                               {"dome", Shapes::ERoofStyle::Dome}};
    auto style = styles.find(p.Text("style", "gable"));
    // Fail throws, so the iterator is known to be valid when it is dereferenced below.
    if (style == styles.end())
    {
        p.Fail("\"style\" must be gable, hip, flat, shed or dome");
    }
    Shapes::Roof(c.Mesh, style->second, p.Vec2("footprint", vec2(4)), p.Float("height", 1.2f), p.Float("overhang", 0.25f),
                 p.Float("thickness", 0.12f));
}

} // namespace

void AddBasicParts(CPartCatalog& catalog)
{
    // The box keeps the default short key "size"; "stairs: 8" sets steps instead.
    catalog.Add("box", BuildBox);
    catalog.Add("cylinder", BuildCylinder, "radius");
    catalog.Add("cone", BuildCone, "radius");
    catalog.Add("sphere", BuildSphere, "radius");
    catalog.Add("extrude", BuildExtrude, "outline");
    catalog.Add("lathe", BuildLathe, "profile");
    catalog.Add("tube", BuildTube, "path");
    catalog.Add("stairs", BuildStairs, "steps");
    catalog.Add("roof", BuildRoof, "style");
}

} // namespace OrvaneEngine
