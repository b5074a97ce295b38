#pragma once

#include <string>

namespace Platform
{
class CContainer;
}

namespace OrvaneEngine
{

/// The application's version: the dotted version, the build number and the store bundle codes, fixed by the build.
class CConfigVersion final
{
public:
    CConfigVersion(std::string version, int buildNumber, int androidBundleVersion, int iOsBundleVersion);

    /// The values this program was built with.
    static const CConfigVersion& Instance();

    const std::string& Version() const { return _version; }
    int BuildNumber() const { return _buildNumber; }
    /// The Android bundle code on Android builds, the iOS one elsewhere.
    int BundleVersion() const;
    /// "1.2.3 (45)": the version and the bundle code.
    std::string FullVersion() const;

private:
    std::string _version;
    int _buildNumber;
    int _androidBundleVersion;
    int _iOsBundleVersion;
};

/// Tells the application's version.
class IApplicationVersionProvider
{
public:
    virtual ~IApplicationVersionProvider() = default;
    virtual std::string GetVersion() const = 0;
};

class CVersionProvider final : public IApplicationVersionProvider
{
public:
    std::string GetVersion() const override { return CConfigVersion::Instance().Version(); }
};

/// Binds IApplicationVersionProvider to CVersionProvider as a single instance.
void InstallVersionProvider(Platform::CContainer& container);

} // namespace OrvaneEngine
