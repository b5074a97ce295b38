#pragma once

#include "engine/lifecycle/BaseDiInstaller.h"
#include "game/mission/GameTime.h"
#include "platform/content/Fields.h"
#include "platform/core/Ref.h"

namespace Morvik
{

/// The gameplay scene's installer: binds what every mission shares (clock, pools, targets, director, start and
/// end rules, hits, effects) into the scene's container.
class CSnipeInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override;

    CGameTime& GameTime() const;

private:
    Platform::CRef<CGameTime> _gameTime;

    AUTHORED_FIELDS(CSnipeInstaller, _gameTime)
};

} // namespace Morvik
