#pragma once

namespace OrvaneEngine::OrvaneFramework
{

class COrvaneFramework;

/// Makes sure the framework object exists. Every installer, the scene installers and the connecting screen call
/// it when they start, so the framework is there before the first scene's components need it.
class COrvaneFrameworkInvoker final
{
public:
    /// The active framework of the loaded scenes; else a copy of the built-in template "ProjectOrvaneFramework",
    /// with its stored script order; else a new object of that name with an empty framework.
    static COrvaneFramework& EnsureExistence();
};

} // namespace OrvaneEngine::OrvaneFramework
