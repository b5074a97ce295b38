#pragma once

#include "platform/core/tasks/Task.h"
#include "data/net/ClientEndPoints.h"

#include <optional>
#include <string>

namespace Tessaro
{
class IRemoteDatabase;
}

namespace Morvik
{

/// Reads this application version's server endpoint record from the remote database, at "ServerConfig" / version key.
class CServerConfigFetch final
{
public:
    CServerConfigFetch(Tessaro::IRemoteDatabase& remoteDatabase, std::string applicationVersion)
        : _remoteDatabase(remoteDatabase), _applicationVersion(std::move(applicationVersion))
    {
    }

    /// No record for an empty answer; throws for a text that is not a record (bad JSON, wrong kinds).
    Platform::CTask<std::optional<ServerData::CRemoteServerConfig>> FetchServerConfig();
    /// The version with every "." replaced by "_": 4.12.0 is looked up as 4_12_0.
    std::string GetVersionInFirebaseFormat() const;

    /// Maps the record's JSON text field by field; absent keys keep their zero values.
    static ServerData::CRemoteServerConfig ParseRecord(const std::string& text);

private:
    Tessaro::IRemoteDatabase& _remoteDatabase;
    std::string _applicationVersion;
};

} // namespace Morvik
