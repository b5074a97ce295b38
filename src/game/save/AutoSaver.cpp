#include "game/save/AutoSaver.h"

#include "engine/events/EventBus.h"
#include "game/messages/AccountSignals.h"

namespace Morvik
{

CAutoSaver::CAutoSaver(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.Subscribe(this, &CAutoSaver::OnUserSet);
    eventBus.Subscribe(this, &CAutoSaver::OnLocalSaveRequested);
}

void CAutoSaver::TrySave()
{
    if (_enabled)
    {
        ++_saveCount;
    }
}

void CAutoSaver::OnUserSet(const CUserSetSignal&)
{
    _enabled = true;
    TrySave();
}

void CAutoSaver::OnLocalSaveRequested(const CLocalSaveRequestedSignal&)
{
    TrySave();
}

} // namespace Morvik
