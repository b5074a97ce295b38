#pragma once

#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Platform
{

class CModel;
class CShaderProgram;

/// The renderer's files, by their paths below the content folder ("models/crate.glb", "textures/mark.png",
/// "shaders/mesh.vert"): each loaded once and shared. Paths that leave the content folder are refused.
class CRenderAssets final
{
public:
    explicit CRenderAssets(std::filesystem::path contentFolder, SLodOptions lods = {});
    ~CRenderAssets();

    /// The baked content beside the program (build/bin/../content), else the sources (build/bin/../../content) where
    /// nothing was baked yet, else content/ in the working folder.
    static std::filesystem::path DefaultContentFolder();
    const std::filesystem::path& ContentFolder() const { return _folder; }

    /// Throws CRenderError for a missing or invalid file.
    std::shared_ptr<CModel> Model(std::string_view path);
    std::shared_ptr<CTexture> Texture(std::string_view path, const STextureOptions& options = {});
    /// Fills in the mesh and material that the asset's path names ("models/crate.glb#Lid"). A path that cannot be
    /// loaded is logged as an error once and leaves the asset empty; returns whether it has a mesh now.
    bool Resolve(SMeshAsset& asset);
    /// A program from two files of the shader folder with a variant's defines, compiled once.
    CShaderProgram& Shader(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    /// A white texel, for drawing without a texture.
    const std::shared_ptr<CTexture>& White();

    /// Forgets models and textures that nothing else holds any more.
    void ReleaseUnused();

private:
    std::filesystem::path Locate(std::string_view path) const;

    std::filesystem::path _folder;
    /// Levels of detail are made for every mesh of a model when it loads.
    SLodOptions _lods;
    std::map<std::string, std::shared_ptr<CModel>, std::less<>> _models;
    std::map<std::string, std::shared_ptr<CTexture>, std::less<>> _textures;
    std::map<std::string, std::unique_ptr<CShaderProgram>, std::less<>> _shaders;
    std::set<std::string, std::less<>> _failed;
    std::shared_ptr<CTexture> _white;
};

} // namespace Platform
