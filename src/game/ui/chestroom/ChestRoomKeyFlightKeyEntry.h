#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "game/ui/chestroom/ChestRoomKeyEntry.h"

namespace Morvik
{

/// A slot of the mission's key tray: the chest-room key slot, and the sparks it throws when a flying key lands in it.
class CChestRoomKeyFlightKeyEntry final : public Platform::CComponent
{
public:
    void SetOwnedInstant(bool owned) { _keyEntry->SetOwnedInstant(owned); }
    void PlayInsertEffect();

    CChestRoomKeyEntry& KeyEntry() const { return *_keyEntry; }
    Platform::CUiParticleEmitter& InsertParticle() const { return *_insertParticle; }

private:
    Platform::CRef<CChestRoomKeyEntry> _keyEntry;
    Platform::CRef<Platform::CUiParticleEmitter> _insertParticle;

    AUTHORED_FIELDS(CChestRoomKeyFlightKeyEntry, _keyEntry, _insertParticle)
};

} // namespace Morvik
