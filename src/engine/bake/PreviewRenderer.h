#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{

struct SPreviewSettings
{
    std::filesystem::path Content;
    std::filesystem::path Out;
    /// What to draw, below content/ or as given on the command line: a model, a clip or a layout.
    std::string Source;
    std::filesystem::path Png;
    int Width = 720;
    int Height = 720;
    /// Degrees around the model (0 looks along +z at its front) and above it; the source's preview otherwise.
    std::optional<float> Yaw;
    std::optional<float> Pitch;
    /// For a clip: the model it moves, and the moment shown.
    std::string Model;
    float Time = 0;
    /// For a tree with an animator: the state it starts in instead of its graph's default.
    std::string State;
    /// Animator parameters set before it plays, "Name=value": true or false for a bool, a number for a float.
    std::vector<std::string> Parameters;
    /// "low", "medium" or "high": the quality the picture is drawn at.
    std::string Quality = "low";
};

/// Draws one model, clip or layout to a PNG with the game's renderer, offscreen: the model framed on a patch of
/// ground under its palette's sun, in the pose its source's preview asks for.
void RenderPreview(const SPreviewSettings& settings);

} // namespace OrvaneEngine
