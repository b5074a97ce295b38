/*
 * Gathers the version macros of the build into one shared object and answers version questions
 * from it. The defaults below fill in for macros that are not defined, so the code compiles either
 * way.
 */
#include "engine/build/ConfigVersion.h"

#include "platform/core/text/Format.h"
#include "platform/di/Container.h"
#include "engine/build/Platform.h"

// The build passes these in; a build that does not still compiles and reports itself as unversioned.
#ifndef MORVIK_VERSION
#define MORVIK_VERSION "0.0.0"
#endif
#ifndef MORVIK_BUILD_NUMBER
#define MORVIK_BUILD_NUMBER 0
#endif
#ifndef MORVIK_BUNDLE_VERSION
#define MORVIK_BUNDLE_VERSION 0
#endif

namespace OrvaneEngine
{

CConfigVersion::CConfigVersion(std::string version, int buildNumber, int androidBundleVersion, int iOsBundleVersion)
    : _version(std::move(version)),
      _buildNumber(buildNumber),
      _androidBundleVersion(androidBundleVersion),
      _iOsBundleVersion(iOsBundleVersion)
{
}

const CConfigVersion& CConfigVersion::Instance()
{
    // Built on the first call and kept until the program ends. The single bundle version is passed
    // twice, so Android and iOS report the same code for this instance.
    static const CConfigVersion instance(MORVIK_VERSION, MORVIK_BUILD_NUMBER, MORVIK_BUNDLE_VERSION, MORVIK_BUNDLE_VERSION);
    return instance;
}

int CConfigVersion::BundleVersion() const
{
    return CPlatform::IsAndroidPlatform ? _androidBundleVersion : _iOsBundleVersion;
}

void InstallVersionProvider(Platform::CContainer& container)
{
    container.Bind<IApplicationVersionProvider>().To<CVersionProvider>().AsSingle();
}

std::string CConfigVersion::FullVersion() const
{
    // With none of the macros defined, the shared instance gives "0.0.0 (0)".
    return Platform::Format("{0} ({1})", _version, BundleVersion());
}

} // namespace OrvaneEngine
