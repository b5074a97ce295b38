#pragma once

#include "data/net/TcpEndPoint.h"

#include <string_view>

namespace OrvaneEngine
{
class ITextFileReader;
}

namespace Morvik
{

/// Which instance of the production server this installation talks to.
class IAssignedServerInstanceProvider
{
public:
    virtual ~IAssignedServerInstanceProvider() = default;

    virtual ServerData::EServerInstance Instance() const = 0;
    virtual void SetInstance(ServerData::EServerInstance instance) = 0;
};

/// Starts from the build's server settings text, JSON with ServerVersion.Version and ServerVersion.Instance; a missing
/// or unreadable text logs an error and gives A. A build without text resources at all has no such text to miss, and
/// takes A.
class CAssignedServerInstanceProvider final : public IAssignedServerInstanceProvider
{
public:
    static constexpr const char* SettingsName = "serversettings";

    /// Reads the text resource "serversettings" when there are resources; a missing or unreadable one means A.
    explicit CAssignedServerInstanceProvider(OrvaneEngine::ITextFileReader* resources);

    ServerData::EServerInstance Instance() const override { return _instance; }
    void SetInstance(ServerData::EServerInstance instance) override { _instance = instance; }

    /// Takes the instance from a server settings text.
    void Read(std::string_view text);

private:
    ServerData::EServerInstance _instance = ServerData::EServerInstance::A;
};

} // namespace Morvik
