/*
 * Declares the installer that keeps references to three objects of the mission scene and gives
 * other code access to them.
 */
#pragma once

#include "engine/lifecycle/BaseDiInstaller.h"
#include "game/mission/scene/MissionFarClipOverride.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/mission/scene/MissionRootRecenter.h"
#include "platform/content/Fields.h"
#include "platform/core/Ref.h"

namespace Morvik
{

/// The mission scene's installer: the scene's own objects the mission needs, and the mission starter.
class CMissionInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override;

    // The accessors return references, so a caller has no null result to test for.
    CMissionRootRecenter& RootRecenter() const;
    CMissionObjectDisabler& ObjectDisabler() const;
    CMissionFarClipOverride& FarClipOverride() const;

private:
    Platform::CRef<CMissionRootRecenter> _missionRootRecenter;
    Platform::CRef<CMissionObjectDisabler> _missionObjectDisabler;
    Platform::CRef<CMissionFarClipOverride> _missionFarClipOverride;

    // Names the three references as the class's authored fields; the list has to follow the
    // members declared above.
    AUTHORED_FIELDS(CMissionInstaller, _missionRootRecenter, _missionObjectDisabler, _missionFarClipOverride)
};

} // namespace Morvik
