#pragma once

namespace Platform
{

/// Smooth two-dimensional gradient noise, about 0 to 1 (clamped to it), the same on every machine. Whole-number points
/// all give 0.5, so sample between them.
float PerlinNoise(float x, float y);

/// A colour component from the gamma (sRGB) curve to linear light.
float GammaToLinearSpace(float value);

} // namespace Platform
