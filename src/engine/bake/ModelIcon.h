#pragma once

#include "platform/render/resources/Image.h"

namespace OrvaneEngine
{

class CGltfWriter;

/// Where an icon looks at its model from: degrees about the up axis (90 looks at the right side, +z pointing
/// right) and above it.
struct SIconView
{
    float Yaw = 90;
    float Pitch = 10;
};

/// Draws a built model as an icon in the style of the drawn ones: the model flat-shaded under a light from above
/// the viewer, filling the picture, with the dark outline round its silhouette and the soft shadow below it. Drawn
/// in software, so any baker thread can make one and the same model always gives the same pixels.
Platform::CImage RenderModelIcon(const CGltfWriter& model, int width, int height, SIconView view = {});

} // namespace OrvaneEngine
