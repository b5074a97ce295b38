/*
 * Picks the server instance from a settings text at construction and falls back to A when the text
 * is empty, malformed or names an unknown instance. The constructor deals with a missing text,
 * Read with parsing and checking.
 */
#include "game/sync/connection/AssignedServerInstanceProvider.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "engine/services/TextResourceReader.h"

namespace Morvik
{

CAssignedServerInstanceProvider::CAssignedServerInstanceProvider(OrvaneEngine::ITextFileReader* resources)
{
    if (!resources)
    {
        return;
    }
    const std::string text = resources->GetFileContent(SettingsName);
    if (text.empty())
    {
        Platform::LogError("Server settings file not found at: {}. Defaulting to {}.", SettingsName, "A");
        return;
    }
    Read(text);
}

void CAssignedServerInstanceProvider::Read(std::string_view text)
{
    try
    {
        const Platform::CJson settings = Platform::CJson::Parse(text);
        const Platform::CJson* version = settings.Find("ServerVersion");
        const Platform::CJson* instance = version ? version->Find("Instance") : nullptr;
        // A missing ServerVersion ends here as well, since its null is passed on to instance.
        if (!instance)
        {
            throw std::runtime_error("ServerVersion.Instance is missing");
        }
        const auto value = instance->AsInt();
        // Checked before the cast, because static_cast would also accept a number that matches no
        // instance.
        if (value != static_cast<int>(ServerData::EServerInstance::A) && value != static_cast<int>(ServerData::EServerInstance::B))
        {
            throw std::runtime_error("ServerVersion.Instance is not an instance");
        }
        _instance = static_cast<ServerData::EServerInstance>(value);
    }
    catch (const std::exception& error)
    {
        Platform::LogError("Error loading server instance from JSON: {}. Defaulting to {}.", error.what(), "A");
        // Read can be called again later, so a bad text also resets an instance chosen earlier,
        // such as B, to A.
        _instance = ServerData::EServerInstance::A;
    }
}

} // namespace Morvik
