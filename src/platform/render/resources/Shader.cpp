/*
 * Turns a pair of GLSL sources into a linked program and sets its uniforms by name. Load reads
 * both files and passes them to the constructor, which puts the defines into each source, compiles
 * the two stages and links them; a failure at any of these steps throws CRenderError. Uniform
 * locations are looked up on first use and kept for the life of the program. Use must come before
 * Set, because the glUniform calls write to whichever program is current.
 */
#include "platform/render/resources/Shader.h"

#include "platform/device/Files.h"
#include "platform/render/resources/Gpu.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace Platform
{

namespace
{

std::string ReadShaderFile(const std::filesystem::path& file)
{
    auto text = ReadFile(file);
    if (!text)
    {
        throw CRenderError("cannot read the shader " + file.string());
    }
    return std::move(*text);
}

/// Puts the variant's defines after the version line, which must stay first.
std::string WithDefines(std::string_view source, std::string_view defines)
{
    std::size_t lineEnd = source.find('\n');
    if (!source.starts_with("#version") || lineEnd == std::string_view::npos)
    {
        throw CRenderError("a shader must begin with its #version line");
    }
    std::string out(source.substr(0, lineEnd + 1));
    out += defines;
    // Without this line break a define that lacks one would run into the #line directive.
    if (!defines.empty() && !defines.ends_with('\n'))
    {
        out += '\n';
    }
    out += "#line 2\n";
    out += source.substr(lineEnd + 1);
    return out;
}

/// What the driver said of a shader that did not compile or a program that did not link.
template <class TLength, class TLog>
std::string InfoLog(GLuint object, TLength length, TLog log)
{
    GLint size = 0;
    length(object, GL_INFO_LOG_LENGTH, &size);
    // GL counts the closing null in this length and gives 0 when there is no log, so the buffer
    // holds at least one byte.
    std::string text(static_cast<std::size_t>(std::max(size, 1)), '\0');
    log(object, size, nullptr, text.data());
    // Going through c_str() cuts the text at the first null, which keeps the terminator out of the
    // string.
    return text.c_str();
}

// The caller owns the returned shader and must delete it; on failure it is deleted here, after its
// log has been read.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw CRenderError("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + " does not compile: " + log);
    }
    return shader;
}

} // namespace

CShaderProgram::CShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines, std::string name)
    : _name(std::move(name))
{
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, WithDefines(vertexSource, defines), _name);
    GLuint fragment = 0;
    try
    {
        fragment = CompileStage(GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines), _name);
    }
    catch (...)
    {
        // The destructor does not run for a constructor that throws, so the vertex shader has to
        // be released here.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // A shader that is still attached is only marked for deletion; it goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        const std::string log = InfoLog(_program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(_program);
        throw CRenderError("shader " + _name + " does not link: " + log);
    }
}

CShaderProgram::~CShaderProgram()
{
    glDeleteProgram(_program);
}

std::unique_ptr<CShaderProgram> CShaderProgram::Load(const std::filesystem::path& vertexFile, const std::filesystem::path& fragmentFile,
                                                     std::string_view defines)
{
    std::string name = vertexFile.filename().string() + "+" + fragmentFile.filename().string();
    return std::make_unique<CShaderProgram>(ReadShaderFile(vertexFile), ReadShaderFile(fragmentFile), defines, std::move(name));
}

void CShaderProgram::Use() const
{
    glUseProgram(_program);
}

int CShaderProgram::Location(std::string_view uniform) const
{
    // Names the program lacks are kept too, as -1, so they ask the driver only once. A std::string
    // is built only on a miss, where GL needs a null-terminated name.
    auto found = _locations.find(uniform);
    if (found != _locations.end())
    {
        return found->second;
    }
    std::string name(uniform);
    int location = glGetUniformLocation(_program, name.c_str());
    _locations.emplace(std::move(name), location);
    return location;
}

void CShaderProgram::Set(std::string_view uniform, int value) const
{
    // GL ignores a location of -1, so setting a uniform that the compiler dropped does nothing.
    glUniform1i(Location(uniform), value);
}

void CShaderProgram::Set(std::string_view uniform, float value) const
{
    glUniform1f(Location(uniform), value);
}

void CShaderProgram::Set(std::string_view uniform, vec2 value) const
{
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void CShaderProgram::Set(std::string_view uniform, vec3 value) const
{
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void CShaderProgram::Set(std::string_view uniform, vec4 value) const
{
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void CShaderProgram::Set(std::string_view uniform, const glm::mat3& value) const
{
    // No transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void CShaderProgram::Set(std::string_view uniform, const mat4& value) const
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void CShaderProgram::BindBlock(const std::string& block, unsigned int binding) const
{
    GLuint index = glGetUniformBlockIndex(_program, block.c_str());
    // A variant may lack the block, and then nothing happens. The binding is stored in the
    // program, so this needs no Use beforehand.
    if (index != GL_INVALID_INDEX)
    {
        glUniformBlockBinding(_program, index, binding);
    }
}

} // namespace Platform
