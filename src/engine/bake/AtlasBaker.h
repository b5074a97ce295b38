#pragma once

#include "platform/math/Math.h"
#include "engine/bake/ModelIcon.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace OrvaneEngine
{

/// One picture of an atlas, as its source asks for it.
struct SAtlasSprite
{
    std::string Name;
    /// Below content/.
    std::string File;
    /// Pixels; 0 takes the picture's own size (or follows the other side's proportions).
    int Width = 0;
    int Height = 0;
    /// 9-slice borders in sprite pixels: left, bottom, right, top.
    glm::ivec4 Border{0};
    float PixelsPerUnit = 1;
    /// For a sprite drawn from a model (models/...yaml): where it is seen from.
    SIconView View;
};

/// Packs SVG pictures into atlas pages with a JSON index, from content/atlases/<name>.yaml:
///
///     page: 1024
///     padding: 2
///     sprites:
///       - {files: icons/*.svg, size: 96}                 # named icons/<file>, 96 pixels high
///       - {file: ui/panel.svg, size: [96, 96], border: [32, 32, 32, 32]}
///       - {files: layouts/samples/sprites/*.svg, prefix: samples/, pixelsPerUnit: 2}
///       - {files: models/rifles/made/*.yaml, prefix: weapons/, size: [320, 128], view: {yaw: 90, pitch: 10}}
///
/// A model source is built and drawn as an icon (RenderModelIcon) at the size given, which it must give. The bake
/// writes atlases/<name>_<page>.<hash>.png and then atlases/<name>.json, which names them (the format is in
/// docs/content.md).
class CAtlasBaker final
{
public:
    CAtlasBaker(std::filesystem::path content, std::filesystem::path out) : _content(std::move(content)), _out(std::move(out)) {}

    /// Bakes one atlas source; returns the files written (below the output folder) and adds each source read to
    /// read. Throws CContentError with the file and line of a fault.
    std::vector<std::string> Bake(const std::string& source, std::set<std::string>& read) const;
    /// The files an atlas source draws its sprites from, its patterns expanded; a source that cannot be read lists
    /// what it can, since its bake reports the fault.
    std::vector<std::string> SourceFiles(const std::string& source) const;

    /// An SVG document with its size set to width by height pixels (keeping its view box), for rasterising.
    static std::string SizedSvg(const std::string& svg, int width, int height, const std::string& where);
    /// The size an SVG document gives itself: its width and height, else its view box.
    static glm::vec2 NaturalSize(const std::string& svg, const std::string& where);

private:
    std::filesystem::path _content;
    std::filesystem::path _out;
};

} // namespace OrvaneEngine
