#pragma once

namespace Platform
{
class CContainer;
}

namespace Tessaro
{

/// The place where the cloud suite's app attestation would be bound. The game asks for no attestation, so it binds
/// nothing.
class CFirebaseAppCheckInstallerExtension final
{
public:
    static void InstallAppCheck(Platform::CContainer&) {}
};

} // namespace Tessaro
