#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class CBakeCache;
struct SBakeSettings;
struct SBakeStep;

/// Adds steps that the engine cannot plan by itself, as they follow the game's own rules; it is handed every source.
using CBakeStepPlanner =
    std::function<void(const std::vector<std::string>& sources, const SBakeSettings& settings, std::vector<SBakeStep>& steps)>;

struct SBakeSettings
{
    /// The sources: the repository's content/.
    std::filesystem::path Content;
    /// Where baked files go: build/content/.
    std::filesystem::path Out;
    /// Bakes everything, whatever the cache says.
    bool Force = false;
    /// Names each step as it runs.
    bool Verbose = false;
    /// The program's own steps (the game's walkable surfaces), planned after the engine's.
    std::vector<CBakeStepPlanner> Planners;
};

/// One output of the bake and how to make it.
struct SBakeStep
{
    /// Unique: the kind and the source ("model:models/props/crate.yaml").
    std::string Id;
    /// The source file below content/.
    std::string Source;
    /// Raised when the step's code makes different output from the same sources.
    std::uint32_t Version = 1;
    /// Files it writes, below the output folder.
    std::vector<std::string> Outputs;
    /// Later phases run after earlier ones: validation reads what the asset steps wrote.
    int Phase = 0;
    /// Runs on every bake, whatever the cache says: a step that can only fail.
    bool Always = false;
    /// Its output follows the baking program's own code as well as its sources (the component classes a check
    /// knows, the game's tables), so a baker built from other code makes it again.
    bool ReadsProgram = false;
    /// Bakes, and returns every source file (below content/) the output depends on; outputs known only once
    /// baked (an atlas's pages) are added to the list.
    std::function<std::set<std::string>(const SBakeSettings& settings, std::vector<std::string>& outputs)> Run;
};

/// The content pipeline: finds every source under content/, decides which step makes what from it (models to
/// glTF, sound recipes to WAV, SVG icons to atlases; layouts and scenes validated; the rest copied), runs the
/// steps whose sources changed on all cores, and reports every failure with its file and line.
class CContentBaker final
{
public:
    explicit CContentBaker(SBakeSettings settings);

    /// The steps for the sources as they are now.
    std::vector<SBakeStep> PlanSteps() const;
    /// Runs the bake; returns the failures (empty when all went well), each "file:line: what".
    std::vector<std::string> Run();

    /// How many steps ran and how many were up to date in the last Run.
    std::size_t Baked() const { return _baked; }
    std::size_t Skipped() const { return _skipped; }

private:
    SBakeSettings _settings;
    std::size_t _baked = 0;
    std::size_t _skipped = 0;
};

} // namespace OrvaneEngine
