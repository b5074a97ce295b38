#pragma once

namespace Platform
{
class CCamera;
class CRenderTarget;
class CRenderer;
} // namespace Platform

namespace Morvik
{

/// Snapshots of a camera, as the gameplay camera takes its still frame.
class CCameraExtensions final
{
public:
    /// Draws the camera once into the texture at a render scale of 1. Afterwards, also when drawing throws, the
    /// camera has no target of its own and the previous render scale is back.
    static void RenderToTexture(Platform::CRenderer& renderer, Platform::CCamera& camera, Platform::CRenderTarget& texture);
};

} // namespace Morvik
