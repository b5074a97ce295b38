#pragma once

#include "platform/json/Json.h"
#include "engine/meshkit/KitMesh.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

class CPalette;

/// The parameters of one part as authored: typed reads with defaults, colours through the palette, and an error
/// with file and line for a value of the wrong kind or a parameter the part does not know.
class CPartParams final
{
public:
    /// A map of parameters; any other value is read as the one parameter named by shortKey ("box: [1, 2, 1]").
    CPartParams(const Platform::CJson& values, std::string file, const CPalette& palette, std::string_view shortKey = "size");

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key, std::string_view fallback) const;
    vec2 Vec2(std::string_view key, vec2 fallback) const;
    vec3 Vec3(std::string_view key, vec3 fallback) const;
    /// A size given as three numbers, or as one for a cube.
    vec3 Size(std::string_view key, vec3 fallback) const;
    std::vector<float> Floats(std::string_view key) const;
    std::vector<vec2> Points2(std::string_view key) const;
    std::vector<vec3> Points3(std::string_view key) const;
    /// A colour by palette name or "#RRGGBB", as linear albedo with alpha 1.
    vec4 Color(std::string_view key, std::string_view fallback) const;
    /// Each map of a list, as parameters of their own ("openings" of a wall).
    std::vector<CPartParams> List(std::string_view key) const;

    /// Throws for any parameter that nothing read.
    void CheckAllRead(std::string_view part) const;
    [[noreturn]] void Fail(const std::string& what) const;
    /// file:line of the parameters.
    std::string Where() const;
    const CPalette& Palette() const { return _palette; }

private:
    const Platform::CJson* Find(std::string_view key) const;
    [[noreturn]] void FailAt(std::string_view key, const std::string& what) const;

    Platform::CJson _values;
    std::string _file;
    const CPalette& _palette;
    mutable std::set<std::string, std::less<>> _read;
};

} // namespace OrvaneEngine
