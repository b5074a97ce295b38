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
/// or unreadable text logs an error and gives A.
class CAssignedServerInstanceProvider final : public IAssignedServerInstanceProvider
{
public:
    /// Reads the text resource "serversettings".
    explicit CAssignedServerInstanceProvider(OrvaneEngine::ITextFileReader& resources);
    explicit CAssignedServerInstanceProvider(std::string_view serverSettingsText);

    ServerData::EServerInstance Instance() const override { return _instance; }
    void SetInstance(ServerData::EServerInstance instance) override { _instance = instance; }

private:
    void Read(std::string_view text);

    ServerData::EServerInstance _instance = ServerData::EServerInstance::A;
};

} // namespace Morvik
