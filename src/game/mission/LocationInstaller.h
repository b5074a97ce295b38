#pragma once

#include "engine/lifecycle/BaseDiInstaller.h"

namespace Morvik
{

/// The location scene's installer: waypoints, shot bounds, reflections and the scene activator.
class CLocationInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
