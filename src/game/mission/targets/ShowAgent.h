#pragma once

#include "platform/core/lifetime/Ref.h"
#include "data/missions/MissionScriptIds.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CAgentSkillHandler;
class CGameCameraController;

/// The HUD marker over an agent, a hostage or a vehicle. The HUD implements it; targets only hold it while they live.
/// The optional faces below are found on the same object by a cast.
class IShowAgent
{
public:
    virtual ~IShowAgent() = default;
    /// Places the marker over the anchor.
    virtual void Setup(CGameCameraController& cameraController, Platform::CRef<Platform::CObject> popUpTransform,
                       bool isMarkAlwaysVisible) = 0;
    virtual void Hide() = 0;
    virtual void ReturnToPool() = 0;
};

/// A marker with a health bar.
class IShowAgentHealth
{
public:
    virtual ~IShowAgentHealth() = default;
    /// The share of health left, 0 to 1.
    virtual void SetValue(float fraction) = 0;
};

/// A marker with an alerted face.
class IShowAgentAlerted
{
public:
    virtual ~IShowAgentAlerted() = default;
    virtual void ShowAlerted() = 0;
    virtual void HideAlerted() = 0;
};

/// A marker with a shooting sign.
class IShowAgentShooting
{
public:
    virtual ~IShowAgentShooting() = default;
    virtual void ShowShooting() = 0;
};

/// A marker that watches the player's aim and tells the skill handler when it comes near.
class IScanAgentTargeted
{
public:
    virtual ~IScanAgentTargeted() = default;
    virtual void Setup(CAgentSkillHandler& skillHandler) = 0;
};

/// A hostage's marker: over the head while the hostage waits, at the hands with a shoot hint once the rescue has
/// started, and a short "saved" look once the rope is cut.
class IShowAgentHostage
{
public:
    virtual ~IShowAgentHostage() = default;
    virtual void Setup(CGameCameraController& cameraController, Platform::CRef<Platform::CObject> headAnchor,
                       Platform::CRef<Platform::CObject> handsAnchor) = 0;
    virtual void SwitchToHandcuffs() = 0;
    virtual void SwitchToSaved() = 0;
};

/// Hands out markers by kind and takes them back.
class IShowAgentProvider
{
public:
    virtual ~IShowAgentProvider() = default;
    /// A marker of the kind, or null when the HUD has none of it.
    virtual IShowAgent* Get(ServerData::EShowAgentType type) = 0;
    virtual void Return(IShowAgent& marker) = 0;
};

} // namespace Morvik
