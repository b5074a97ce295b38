/*
 * Holds the cooldown rules of one optional skill and answers questions about it for the code that
 * drives the agent. The queries about the kind of skill share one test, which is false when no
 * skill is set. A cooldown falls only through Tick(), and a lock freezes it until it is lifted.
 * The character state is held by reference and must outlive the handler.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"

#include <functional>
#include <optional>

namespace ServerData
{
struct CCharacterConfig;
}

namespace Morvik
{

class CCharacterModel;
class CCharacterState;

enum class ESkillId : int
{
    None = 0,
    Jump = 1,
    BikeShoot = 2,
    MachineGunShoot = 3,
};

/// One skill of an agent, with its cooldown.
struct CAgentSkill
{
    ESkillId SkillId = ESkillId::None;
    float UseCooldown = 0;
    /// Seconds left.
    float Cooldown = 0;
    std::function<bool()> CanUseCheck;

    // An empty check counts as permission, so a skill without one depends on its cooldown alone.
    bool Ready() const { return Cooldown <= 0 && (!CanUseCheck || CanUseCheck()); }
};

/// An agent's one optional skill and its cooldowns. The character tables give no character a skill, so most
/// agents run without one and every query answers false.
class CAgentSkillHandler final
{
public:
    static constexpr float JumpCooldown = 8.0f;
    static constexpr float BikeShootCooldown = 4.0f;
    static constexpr float MachineGunCooldown = 5.0f;
    static constexpr float MachineGunDelayCooldown = 5.0f;

    explicit CAgentSkillHandler(CCharacterState& state) : _state(state) {}

    void Setup(const ServerData::CCharacterConfig& characterConfig, CCharacterModel& model);
    const std::optional<CAgentSkill>& Skill() const { return _skill; }
    void Tick(float deltaTime);
    void LockSkills() { _locked = true; }
    void UnlockSkills() { _locked = false; }
    void DelaySkill();
    void EndOfDrive() { _endOfDrive = true; }
    void OnPointerNearby();
    // Lets go of the model only: the skill and its remaining cooldown stay, but a nearby pointer
    // then does nothing.
    void Clear() { _model.Reset(); }

    bool ShootOnSpecial() const { return Is(ESkillId::BikeShoot) || Is(ESkillId::MachineGunShoot); }
    // The kind is tested first, so the optional is not dereferenced while empty.
    bool ScanForPointing() const { return Is(ESkillId::Jump) && _skill->Ready(); }
    bool LogicAfterSpecial() const { return Is(ESkillId::Jump) || Is(ESkillId::MachineGunShoot); }
    bool NewPointAfterSpecial() const { return Is(ESkillId::Jump); }
    bool IsJump() const { return Is(ESkillId::Jump); }
    bool IsLocked() const { return _locked; }

private:
    bool Is(ESkillId id) const { return _skill && _skill->SkillId == id; }

    CCharacterState& _state;
    Platform::CRef<CCharacterModel> _model;
    std::optional<CAgentSkill> _skill;
    bool _endOfDrive = false;
    bool _locked = false;
};

} // namespace Morvik
