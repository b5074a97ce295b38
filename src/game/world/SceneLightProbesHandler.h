#pragma once

namespace Morvik
{

/// Switches the light probes of each loaded level in.
// PENDING: the renderer lights objects without probes for now; the probes are to come with the levels' lighting.
class CSceneLightProbesHandler final
{
};

} // namespace Morvik
