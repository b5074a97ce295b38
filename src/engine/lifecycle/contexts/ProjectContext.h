#pragma once

#include "engine/lifecycle/contexts/Context.h"

#include <string_view>

namespace OrvaneEngine
{

class CEngineHost;

/// The project's dependency context: the root container, with no scene name, filled by the installers on the
/// context's object. It exists once, in the persistent scene, and lives as long as the process.
class CProjectContext final : public CContext
{
public:
    static constexpr std::string_view ObjectName = "ProjectContext";

    /// The project context: found in the loaded scenes, else copied from the built-in template of its name,
    /// else made empty. It is moved to the persistent scene either way.
    static CProjectContext& Ensure(CEngineHost& host);
    /// Makes the root container and installs the project's bindings, once; builds nothing yet.
    void EnsureInstalled();
    /// Builds the non-lazy objects and performs the queued injections.
    void ResolveRoots();

private:
    bool _installed = false;
};

} // namespace OrvaneEngine
