/*
 * Keeps named floats and textures in one process-wide store, so that one pass can set a value and
 * a later one read it by name. Setters overwrite an existing entry or add a new one, and getters
 * never add. Values stay until replaced or until Clear() empties both maps.
 */
#include "platform/render/ShaderGlobals.h"

#include "platform/render/resources/Texture.h"

#include <map>
#include <string>

namespace Platform
{

namespace
{

struct SShaderGlobalValues
{
    // The transparent std::less<> lets find() compare a string_view directly, so a std::string key
    // is built only when a name is first added.
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, std::shared_ptr<CTexture>, std::less<>> Textures;
};

SShaderGlobalValues& Values()
{
    static SShaderGlobalValues values;
    return values;
}

} // namespace

void CShaderGlobals::SetFloat(std::string_view name, float value)
{
    auto& floats = Values().Floats;
    if (auto found = floats.find(name); found != floats.end())
    {
        found->second = value;
    }
    else
    {
        floats.emplace(std::string(name), value);
    }
}

float CShaderGlobals::Float(std::string_view name, float fallback)
{
    const auto& floats = Values().Floats;
    auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

void CShaderGlobals::SetTexture(std::string_view name, std::shared_ptr<CTexture> texture)
{
    auto& textures = Values().Textures;
    auto found = textures.find(name);
    if (!texture)
    {
        // Null for a name that was never set does nothing, so the map holds no null textures.
        if (found != textures.end())
        {
            textures.erase(found);
        }
    }
    else if (found != textures.end())
    {
        found->second = std::move(texture);
    }
    else
    {
        textures.emplace(std::string(name), std::move(texture));
    }
}

std::shared_ptr<CTexture> CShaderGlobals::Texture(std::string_view name)
{
    const auto& textures = Values().Textures;
    auto found = textures.find(name);
    // The caller gets its own reference, which keeps the texture alive even if Clear() runs
    // afterwards.
    return found == textures.end() ? nullptr : found->second;
}

void CShaderGlobals::Clear()
{
    Values().Floats.clear();
    Values().Textures.clear();
}

} // namespace Platform
