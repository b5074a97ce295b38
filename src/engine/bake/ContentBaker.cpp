/*
 * Plans a bake from the content folder and runs it, skipping the steps whose outputs are still
 * fresh. Run first lets the rifle tables generate sources, then PlanSteps lists the content and
 * turns it into steps. The steps run phase by phase, in parallel within a phase, and each is
 * checked against the cache before running and recorded in it afterwards. Workers share the
 * counters and the failure list, each behind its own mutex. A failing step is collected rather
 * than stopping the bake, and the cache is saved after the last phase.
 */
#include "engine/bake/ContentBaker.h"

#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/device/Files.h"
#include "engine/bake/BakeCache.h"
#include "engine/bake/BakeSteps.h"
#include "engine/bake/RifleTables.h"
#include "engine/bake/WorkerPool.h"

#include <chrono>
#include <future>
#include <mutex>

namespace OrvaneEngine
{

namespace
{

/// A step's version with the baking program's bytes folded in, for a step whose output follows its code.
std::uint32_t VersionWithProgram(std::uint32_t version, std::uint64_t program)
{
    // The multiplication carries low bits upwards and the line below folds the upper half back
    // into the lower, so all 64 bits of the program's hash bear on the 32-bit version.
    const std::uint64_t mixed = (program ^ version) * 1099511628211ull;
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

} // namespace

CContentBaker::CContentBaker(SBakeSettings settings) : _settings(std::move(settings)) {}

std::vector<SBakeStep> CContentBaker::PlanSteps() const
{
    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_settings.Content))
    {
        if (entry.is_regular_file())
        {
            // Names are relative and use forward slashes on every platform; the planners' prefix
            // tests such as "models/" depend on that.
            std::string name = std::filesystem::relative(entry.path(), _settings.Content).generic_string();
            // Editor leftovers and hidden files are no content.
            if (name.find("/.") == std::string::npos && !name.starts_with(".") && !name.ends_with("~"))
            {
                sources.push_back(std::move(name));
            }
        }
    }
    // Directory iteration has no set order. Sorting keeps the plan stable, and with it the bundle
    // versions, which hash their files in order; otherwise an unchanged bundle could look changed.
    std::sort(sources.begin(), sources.end());
    std::vector<SBakeStep> steps;
    for (const auto& source : sources)
    {
        PlanStepsFor(source, _settings, steps);
    }
    AddWholeContentSteps(sources, _settings, steps);
    // The extra planners come last, with the same sorted sources, and add to the same list of
    // steps.
    for (const auto& planner : _settings.Planners)
    {
        planner(sources, _settings, steps);
    }
    return steps;
}

// Returns one message per failure, sorted, and an empty list when everything succeeded.
std::vector<std::string> CContentBaker::Run()
{
    auto started = std::chrono::steady_clock::now();
    std::vector<std::string> failures;
    std::mutex failuresMutex;
    std::vector<SBakeStep> steps;
    // The rifle tables write sources that the steps below bake like any other, so they come first.
    try
    {
        CRifleTables tables(_settings.Content);
        if (tables.Present())
        {
            tables.Generate();
        }
    }
    catch (const std::exception& failure)
    {
        std::string what = failure.what();
        // A failure here is noted and the bake goes on with the sources as they stand. The prefix
        // is added only if the message does not already name a content file.
        failures.push_back(what.starts_with("content/") ? what : "content/" + std::string(CRifleTables::KitSource) + ": " + what);
    }
    try
    {
        steps = PlanSteps();
    }
    catch (const std::exception& failure)
    {
        return {failure.what()};
    }
    CBakeCache cache(_settings.Content, _settings.Out / ".bake-cache.json");
    // Reading the program takes a moment, so it goes alongside the steps of the sources alone.
    std::shared_future<std::uint64_t> program =
        std::async(std::launch::async, [] { return CBakeCache::HashFile(Platform::ProgramFile()); });
    _baked = 0;
    _skipped = 0;
    std::mutex countMutex;
    int lastPhase = 0;
    for (const auto& step : steps)
    {
        lastPhase = std::max(lastPhase, step.Phase);
    }
    // A phase starts only after the previous one has finished, which is what lets the content
    // check read baked assets and the bundle index read every manifest.
    for (int phase = 0; phase <= lastPhase; ++phase)
    {
        // Holds pointers into steps, so that vector must not grow or be reordered from here on.
        std::vector<const SBakeStep*> todo;
        std::vector<std::uint32_t> versions;
        for (const auto& step : steps)
        {
            if (step.Phase == phase)
            {
                todo.push_back(&step);
                versions.push_back(step.ReadsProgram ? VersionWithProgram(step.Version, program.get()) : step.Version);
            }
        }
        CWorkerPool::Shared().ParallelFor(todo.size(), 1,
                                          [&](std::size_t begin, std::size_t end)
                                          {
                                              for (std::size_t i = begin; i < end; ++i)
                                              {
                                                  const SBakeStep& step = *todo[i];
                                                  std::vector<std::filesystem::path> outputs;
                                                  for (const auto& output : step.Outputs)
                                                  {
                                                      outputs.push_back(_settings.Out / output);
                                                  }
                                                  // Only the planned outputs are passed in; names
                                                  // known only after a run, such as a model's buffer,
                                                  // are covered by those the cache recorded.
                                                  if (!_settings.Force && !step.Always && cache.IsFresh(step.Id, versions[i], outputs))
                                                  {
                                                      std::lock_guard lock(countMutex);
                                                      ++_skipped;
                                                      continue;
                                                  }
                                                  auto stepStarted = std::chrono::steady_clock::now();
                                                  try
                                                  {
                                                      // Starts from the planned outputs, and Run may add
                                                      // to them or replace them: a model appends its
                                                      // buffer, an atlas or a bundle fills in its own
                                                      // list.
                                                      std::vector<std::string> made = step.Outputs;
                                                      std::set<std::string> read = step.Run(_settings, made);
                                                      // Steps such as a plain copy return an empty set, so
                                                      // without this a change to their own source would go
                                                      // unnoticed.
                                                      read.insert(step.Source);
                                                      outputs.clear();
                                                      for (const auto& output : made)
                                                      {
                                                          outputs.push_back(_settings.Out / output);
                                                      }
                                                      // Reached only when Run did not throw, so a failed
                                                      // step never records its new sources as baked. Steps
                                                      // marked Always skip the freshness check and have no
                                                      // use for an entry.
                                                      if (!step.Always)
                                                      {
                                                          cache.Record(step.Id, versions[i], read, outputs);
                                                      }
                                                      std::lock_guard lock(countMutex);
                                                      ++_baked;
                                                  }
                                                  catch (const std::exception& failure)
                                                  {
                                                      std::string what = failure.what();
                                                      // Content errors carry their file; others get the step's source.
                                                      if (!what.starts_with("content/"))
                                                      {
                                                          // For example, "bad key" from a step on
                                                          // "sounds/shot.yaml" becomes
                                                          // "content/sounds/shot.yaml: bad key".
                                                          what = "content/" + step.Source + ": " + what;
                                                      }
                                                      std::lock_guard lock(failuresMutex);
                                                      failures.push_back(std::move(what));
                                                  }
                                                  if (_settings.Verbose)
                                                  {
                                                      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::steady_clock::now() - stepStarted);
                                                      Platform::LogInfo("baked {} in {} ms", step.Id, ms.count());
                                                  }
                                              }
                                          });
    }
    // Must follow the last phase: saving drops entries the bake has not visited and deletes their
    // outputs, so an earlier call would hit steps still waiting to run.
    cache.Save();
    // Workers finish in varying order; sorting gives the same report for the same faults. No lock
    // is needed, as the parallel work is over.
    std::sort(failures.begin(), failures.end());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Platform::LogInfo("content: {} baked, {} up to date, {} failed, in {} ms", _baked, _skipped, failures.size(), ms.count());
    return failures;
}

} // namespace OrvaneEngine
