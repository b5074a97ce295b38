#pragma once

#include "platform/math/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform
{

/// A linked GLSL ES 3.00 program. Sources begin with "#version 300 es"; the defines of a variant
/// ("#define SKINNED\n") go in right after that line. Vertex attributes use fixed locations (see Mesh.h).
class CShaderProgram final
{
public:
    CShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {}, std::string name = {});
    ~CShaderProgram();
    CShaderProgram(const CShaderProgram&) = delete;
    CShaderProgram& operator=(const CShaderProgram&) = delete;

    /// Reads and links two source files; throws CRenderError with the compiler's log and the file's name.
    static std::unique_ptr<CShaderProgram> Load(const std::filesystem::path& vertexFile, const std::filesystem::path& fragmentFile,
                                                std::string_view defines = {});

    void Use() const;
    /// The uniform's location, or -1 when the program has none by that name (the compiler may drop unused ones).
    int Location(std::string_view uniform) const;
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, vec2 value) const;
    void Set(std::string_view uniform, vec3 value) const;
    void Set(std::string_view uniform, vec4 value) const;
    void Set(std::string_view uniform, const glm::mat3& value) const;
    void Set(std::string_view uniform, const mat4& value) const;
    /// Points a uniform block at a binding point, when the program has the block.
    void BindBlock(const std::string& block, unsigned int binding) const;
    const std::string& Name() const { return _name; }
    unsigned int Handle() const { return _program; }

private:
    std::string _name;
    unsigned int _program = 0;
    /// Looked up by view, so that setting a uniform each draw allocates nothing.
    struct SNameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unordered_map<std::string, int, SNameHash, std::equal_to<>> _locations;
};

} // namespace Platform
