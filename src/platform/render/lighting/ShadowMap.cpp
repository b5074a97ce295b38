/*
 * Fits an orthographic box, seen from the sun, around the near part of a camera's view, and
 * prepares the depth texture that casters are drawn into. Fit and ToTextureSpace are pure matrix
 * work, while Begin changes GL state and leaves the map bound for drawing. Fit and Begin need the
 * same size, or the snapping does not match the real texels.
 */
#include "platform/render/lighting/ShadowMap.h"

#include "platform/render/Camera.h"
#include "platform/render/resources/Gpu.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform
{

CShadowMap::~CShadowMap()
{
    // Begin makes both names together, so one test covers both, and a map that was never begun
    // makes no GL calls here.
    if (_framebuffer)
    {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_texture);
    }
}

mat4 CShadowMap::Fit(const CCamera& camera, vec3 sunDirection, float distance, int size)
{
    // Twice the near clip is the least far clip, so a shadow distance of 0 still gives a view with
    // some depth.
    float farClip = std::max(std::min(camera.FarClip(), distance), camera.NearClip() * 2.0f);
    mat4 projection = glm::perspectiveLH_NO(glm::radians(camera.FieldOfView()), camera.Aspect(), camera.NearClip(), farClip);
    mat4 inverse = glm::inverse(projection * camera.ViewMatrix());
    vec3 corners[8];
    vec3 center{0};
    for (int i = 0; i < 8; ++i)
    {
        // The three low bits of i pick the signs of a corner: 5 gives (1, -1, 1).
        vec4 corner = inverse * vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        corners[i] = vec3(corner) / corner.w;
        center += corners[i] / 8.0f;
    }
    float radius = 0;
    for (vec3 corner : corners)
    {
        // A sphere around the corners keeps its size while the view turns, which a tight box would
        // not.
        radius = std::max(radius, glm::length(corner - center));
    }
    // A radius in steps of a sixteenth keeps the texel size steady from frame to frame.
    radius = std::ceil(radius * 16.0f) / 16.0f;
    vec3 direction = glm::normalize(sunDirection);
    // With the sun almost overhead the usual up vector would be parallel to the view direction and
    // the view matrix would break down.
    vec3 up = std::abs(direction.y) > 0.99f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    // Far enough back to catch tall casters between the sun and the shadowed ground.
    float back = radius + 60.0f;
    mat4 view = glm::lookAtLH(center - direction * back, center, up);
    // The range ends at the far side of the sphere: a radius of 20 puts the eye 80 back and the
    // far plane at 100.
    mat4 ortho = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, back + radius);
    mat4 result = ortho * view;
    vec4 origin = result * vec4(0, 0, 0, 1);
    float half = static_cast<float>(size) * 0.5f;
    // The world origin is measured in texels and moved to a whole one: 256.3 becomes 256. As the
    // camera moves, the map then slides by whole texels.
    vec2 texels = vec2(origin) * half;
    vec2 offset = (glm::round(texels) - texels) / half;
    ortho[3][0] += offset.x;
    ortho[3][1] += offset.y;
    return ortho * view;
}

mat4 CShadowMap::ToTextureSpace(const mat4& lightViewProjection)
{
    mat4 bias = glm::translate(mat4(1), vec3(0.5f)) * glm::scale(mat4(1), vec3(0.5f));
    return bias * lightViewProjection;
}

void CShadowMap::Begin(int size)
{
    if (!_framebuffer)
    {
        glGenFramebuffers(1, &_framebuffer);
        glGenTextures(1, &_texture);
    }
    if (size != _size)
    {
        _size = size;
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // Linear filtering with comparison gives each lookup four compared texels: softer edges for free.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
        GLenum none = GL_NONE;
        // There is no colour attachment, so drawing and reading colour are both turned off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        {
            throw CRenderError("the shadow map's framebuffer is incomplete");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // A clear obeys the depth mask and the scissor test, so both are set before it.
    glDepthMask(GL_TRUE);
    if (CGpu::Rasterises())
    {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    CGpu::CheckErrors("starting the shadow map");
}

} // namespace Platform
