#pragma once

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "engine/bake/ContentBaker.h"
#include "data/campaign/MissionId.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Morvik
{

/// A level as its missions load it: the location's scene, then the mission's, which holds the CPathGraph, and the
/// missions played there.
struct SLevelScenes
{
    std::string Location;
    std::string Mission;
    std::vector<ServerData::EMissionId> Missions;
};

/// What a level's walkable surfaces are built from: each set of colliders its missions' variants leave, in the order
/// the mission's preparation gathers them, and the settings of its graph.
struct SLevelSurfaces
{
    std::vector<Platform::CNavGeometry> Geometries;
    Platform::SNavMeshSettings Settings;
    /// The authored files the scenes were read from, their includes too, as names below the content folder.
    std::set<std::string> FilesRead;
};

/// Loads a level's scenes from a content folder as the game loads them and gathers its surfaces' colliders as the
/// mission's preparation would for each variant. Scenes belong to one thread at a time, so calls wait for each
/// other. Throws when the mission scene holds no CPathGraph.
SLevelSurfaces GatherLevelSurfaces(const SLevelScenes& level, const std::filesystem::path& content);

/// The file of a level's baked surfaces below a content folder: beside the mission scene's file, with the extension
/// `CPathGraph::BakedSurfaceExtension`; empty when the scene has no file. The mission's preparation looks there.
std::filesystem::path WalkableSurfaceFile(const std::filesystem::path& content, const std::string& missionScene);

/// Adds a bake step for each level that builds its walkable surfaces (`GatherLevelSurfaces`) and writes them to its
/// `WalkableSurfaceFile` in the output, building only the surfaces the file lacks. A step runs again when a file its
/// scenes read or a model changes, when a tree or a model is added or removed, or when the program changes.
void AddWalkableSurfaceSteps(const std::vector<SLevelScenes>& levels, const std::vector<std::string>& sources,
                             const OrvaneEngine::SBakeSettings& settings, std::vector<OrvaneEngine::SBakeStep>& steps);

} // namespace Morvik
