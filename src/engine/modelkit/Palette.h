#pragma once

#include "engine/meshkit/LightBaker.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

class CContentFiles;

/// A location's colours by name and its light, read from content/palettes/<name>.yaml. A palette may include
/// others and override their colours; a model names colours ("mud", "olive") and gets them from its palettes.
class CPalette final
{
public:
    /// Reads the palettes in order, each overriding the ones before.
    void Load(CContentFiles& files, std::string_view name, std::string_view where);

    /// A colour by name, or a literal "#RRGGBB", as linear albedo; throws CContentError naming where it was asked.
    vec3 Color(std::string_view name, std::string_view where) const;
    bool Has(std::string_view name) const { return _colors.contains(std::string(name)); }
    const SBakeLight& Light() const { return _light; }

    /// "#RRGGBB" or "#RRGGBBAA" to a linear colour with alpha; nullopt when the text is not one.
    static std::optional<vec4> ParseHex(std::string_view text);

private:
    std::map<std::string, vec3, std::less<>> _colors;
    SBakeLight _light;
};

} // namespace OrvaneEngine
