/*
 * Reads a palette's YAML into linear colours by name plus a sun, sky and ground light, and answers
 * colour lookups from them. Load checks the keys, loads the included palette first and then stores
 * its own entries over the same members, so the including file wins. It clears nothing beforehand,
 * so repeated calls layer palettes in call order. Mistakes are thrown as CContentError with the
 * place they were found, and entries stored before the throw remain.
 */
#include "engine/modelkit/Palette.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "engine/modelkit/ContentFiles.h"

#include <charconv>

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

namespace
{

vec3 ReadLightColor(const CJson& node, vec3 fallback, std::string_view where)
{
    if (!node.IsObject())
    {
        throw CContentError(std::string(where) + ": a light needs a colour and an intensity");
    }
    for (const auto& [key, value] : node.AsObject())
    {
        // "direction" is let through here because Load reads it from the sun's node itself.
        if (key != "__line" && key != "color" && key != "intensity" && key != "direction")
        {
            throw CContentError(std::string(where) + ": unknown light setting \"" + key + "\"");
        }
    }
    vec3 color = fallback;
    if (const CJson* hex = node.Find("color"))
    {
        auto parsed = CPalette::ParseHex(hex->IsString() ? hex->AsString() : "");
        if (!parsed)
        {
            throw CContentError(std::string(where) + ": \"color\" must be written #RRGGBB");
        }
        color = vec3(*parsed);
    }
    // The intensity multiplies the already linear colour, so 2 means twice the light and channels
    // may pass 1: #FF8000 at 2 gives about (2, 0.43, 0).
    return color * static_cast<float>(node.GetNumber("intensity", 1.0));
}

} // namespace

std::optional<vec4> CPalette::ParseHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
    {
        return std::nullopt;
    }
    unsigned value = 0;
    auto parsed = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // from_chars stops without an error at the first character that isn't a hex digit, so
    // "#12G456" is caught only by the check that it reached the end.
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size())
    {
        return std::nullopt;
    }
    if (text.size() == 7)
    {
        // Six digits move up and gain a full alpha, #204060 becoming 0x204060FF, so the shifts
        // below fit both lengths. Alpha is coverage, not colour, and skips the sRGB conversion.
        value = (value << 8) | 0xFF;
    }
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return vec4(SrgbToLinear(channel(24)), SrgbToLinear(channel(16)), SrgbToLinear(channel(8)), channel(0));
}

void CPalette::Load(CContentFiles& files, std::string_view name, std::string_view where)
{
    std::string file = "palettes/" + std::string(name);
    CJson source = files.LoadYaml(file, where);
    std::string here = "content/" + file + ".yaml";
    for (const auto& [key, value] : source.AsObject())
    {
        if (key != "__line" && key != "include" && key != "colors" && key != "light")
        {
            throw CContentError(Platform::WithLine(here, source) + ": unknown key \"" + key + "\" in a palette");
        }
    }
    if (const CJson* include = source.Find("include"))
    {
        // Has to come before the colours and light below, or the included palette would overwrite
        // what this one sets.
        Load(files, include->AsString(), Platform::WithLine(here, source));
    }
    if (const CJson* colors = source.Find("colors"))
    {
        for (const auto& [key, value] : colors->AsObject())
        {
            if (key == "__line")
            {
                continue;
            }
            auto parsed = ParseHex(value.IsString() ? value.AsString() : "");
            if (!parsed)
            {
                throw CContentError(Platform::WithLine(here, *colors) + ": colour \"" + key + "\" must be written #RRGGBB");
            }
            _colors[key] = vec3(*parsed);
        }
    }
    if (const CJson* light = source.Find("light"))
    {
        std::string at = Platform::WithLine(here, *light);
        for (const auto& [key, value] : light->AsObject())
        {
            if (key == "__line")
            {
                continue;
            }
            if (key == "sun")
            {
                // The colour is replaced whole, never merged: a sun with only an intensity of 2
                // becomes white at 2, even if an included palette gave it a tint. A missing
                // direction, in contrast, keeps the earlier one.
                _light.SunColor = ReadLightColor(value, vec3(1), at);
                if (const CJson* direction = value.Find("direction"))
                {
                    if (!direction->IsArray() || direction->Size() != 3)
                    {
                        throw CContentError(at + ": the sun's direction must be three numbers");
                    }
                    vec3 d(direction->At(0).AsFloat(), direction->At(1).AsFloat(), direction->At(2).AsFloat());
                    // Checked before normalizing, which would divide by zero for a null vector.
                    // Written as a negation, the length test also rejects NaN.
                    if (!(glm::length(d) > 0) || d.y >= 0)
                    {
                        throw CContentError(at + ": the sun's direction must point down");
                    }
                    _light.SunDirection = glm::normalize(d);
                }
            }
            else if (key == "sky")
            {
                _light.SkyColor = ReadLightColor(value, vec3(1), at);
            }
            else if (key == "ground")
            {
                _light.GroundColor = ReadLightColor(value, vec3(1), at);
            }
            else
            {
                throw CContentError(at + ": unknown light \"" + key + "\" (sun, sky or ground)");
            }
        }
    }
}

vec3 CPalette::Color(std::string_view name, std::string_view where) const
{
    // Literals are tried first and need no palette entry, so this can succeed for a text that
    // Has() denies. A malformed one such as "#12" falls through to the lookup by name.
    if (auto hex = ParseHex(name))
    {
        return vec3(*hex);
    }
    auto found = _colors.find(name);
    if (found == _colors.end())
    {
        throw CContentError(std::string(where) + ": the palette has no colour \"" + std::string(name) + "\"");
    }
    return found->second;
}

} // namespace OrvaneEngine
