#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Platform
{

/// A drawing resource that could not be made or used: a shader that does not compile, an unreadable image,
/// a model that is not valid glTF. The message names the file where there is one.
class CRenderError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What a frame cost the GPU: what the driver's perf command reports and the budget is checked against.
struct SRenderStats
{
    int DrawCalls = 0;
    int Triangles = 0;
};

/// How a vertex attribute's components are stored in its buffer.
enum class EVertexComponents
{
    /// 32-bit floats.
    Float,
    /// Bytes that the shader reads as floats from 0 to 1 (colours, weights).
    UnitBytes,
    /// Bytes that the shader reads as unsigned integers (joint indices).
    IntegerBytes,
};

/// One attribute of an interleaved vertex: its shader location, how many components it has, and where it starts.
struct SVertexAttribute
{
    unsigned Location;
    int Count;
    EVertexComponents Components;
    std::size_t Offset;
};

/// Facts about the current OpenGL ES context and the counters every draw call adds to.
/// All of it needs the window's context to be current.
class CGpu final
{
public:
    /// GL_RENDERER of the context, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    static std::string RendererName();
    /// True for Mesa's software rasterisers, which are bound by triangles and count as a weak GPU.
    static bool IsSoftwareRenderer(std::string_view rendererName);

    /// Counters of the frame under way; the renderer resets them once a frame is drawn or left undrawn.
    static SRenderStats& FrameCounters();
    static void CountDraw(int triangles)
    {
        FrameCounters().DrawCalls += 1;
        FrameCounters().Triangles += triangles;
    }

    /// Whether draw calls and clears reach the driver. The renderer leaves them out over a frame whose picture nobody
    /// reads; every other call of the frame (uploads, state, programs) goes through, and the counters count alike.
    static bool Rasterises() { return Rasterising(); }
    /// Lets draw calls and clears through or leaves them out, and gives what it was before.
    static bool SetRasterising(bool rasterising) { return std::exchange(Rasterising(), rasterising); }

    /// Points the bound vertex array's attributes into the bound array buffer, whose vertices are `stride` bytes
    /// apart, and enables them.
    static void SetVertexLayout(std::size_t stride, std::initializer_list<SVertexAttribute> attributes);

    /// Draws the triangle of shaders/fullscreen.vert, which covers the viewport, with the program in use.
    static void DrawFullScreenTriangle();

    /// Throws CRenderError naming the step when the context reports an error, so a fault is found where it happens.
    static void CheckErrors(std::string_view step);

private:
    static bool& Rasterising();
};

} // namespace Platform
