#include "platform/render/resources/Gpu.h"

#include "platform/core/text/Format.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>

namespace Platform
{

std::string CGpu::RendererName()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? std::string(name) : std::string();
}

bool CGpu::IsSoftwareRenderer(std::string_view rendererName)
{
    return rendererName.find("llvmpipe") != std::string_view::npos || rendererName.find("softpipe") != std::string_view::npos;
}

SRenderStats& CGpu::FrameCounters()
{
    static SRenderStats counters;
    return counters;
}

bool& CGpu::Rasterising()
{
    static bool rasterising = true;
    return rasterising;
}

void CGpu::SetVertexLayout(std::size_t stride, std::initializer_list<SVertexAttribute> attributes)
{
    auto bytes = static_cast<GLsizei>(stride);
    for (const SVertexAttribute& attribute : attributes)
    {
        const auto* offset = reinterpret_cast<const void*>(attribute.Offset);
        glEnableVertexAttribArray(attribute.Location);
        switch (attribute.Components)
        {
        case EVertexComponents::Float:
            glVertexAttribPointer(attribute.Location, attribute.Count, GL_FLOAT, GL_FALSE, bytes, offset);
            break;
        case EVertexComponents::UnitBytes:
            glVertexAttribPointer(attribute.Location, attribute.Count, GL_UNSIGNED_BYTE, GL_TRUE, bytes, offset);
            break;
        case EVertexComponents::IntegerBytes:
            glVertexAttribIPointer(attribute.Location, attribute.Count, GL_UNSIGNED_BYTE, bytes, offset);
            break;
        }
    }
}

void CGpu::DrawFullScreenTriangle()
{
    // The triangle is made from the vertex index, but drawing still needs a vertex array bound. Vertex arrays are
    // not shared between contexts: one made in an earlier context (an earlier window of the same process) is no name
    // in this one, and binding it would fail.
    static GLuint empty = 0;
    if (!empty || !glIsVertexArray(empty))
    {
        glGenVertexArrays(1, &empty);
    }
    glBindVertexArray(empty);
    if (Rasterises())
    {
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    CountDraw(1);
    glBindVertexArray(0);
}

void CGpu::CheckErrors(std::string_view step)
{
    GLenum error = glGetError();
    if (error == GL_NO_ERROR)
    {
        return;
    }
    // Drain the rest, so the next check reports its own fault.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    // The codes are four hexadecimal digits, as the GL headers write them.
    const std::array<std::uint8_t, 2> code{static_cast<std::uint8_t>(error >> 8), static_cast<std::uint8_t>(error & 0xFF)};
    throw CRenderError(Format("OpenGL error 0x{0} in {1}", ToLowerHex(code), step));
}

} // namespace Platform
