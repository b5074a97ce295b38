#pragma once

#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CLocalSaveRequestedSignal;
struct CUserSetSignal;

/// Writes the save file when asked, once the first player has been announced.
// PENDING: the save file itself is to come with the save work; a save is only counted as requested.
class CAutoSaver final : public Platform::CLifetimeOwner
{
public:
    explicit CAutoSaver(OrvaneEngine::IEventBus& eventBus);

    /// Ignored until the first player was announced.
    void TrySave();
    int SaveCount() const { return _saveCount; }

private:
    void OnUserSet(const CUserSetSignal& signal);
    void OnLocalSaveRequested(const CLocalSaveRequestedSignal& signal);

    bool _enabled = false;
    int _saveCount = 0;
};

} // namespace Morvik
