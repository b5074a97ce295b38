#pragma once

namespace Morvik
{

/// Applies the render settings of the graphics quality to each loaded scene.
// PENDING: the renderer takes the quality directly for now; the per-scene settings are to come with the graphics settings.
class CRenderSettingsHandler final
{
};

} // namespace Morvik
