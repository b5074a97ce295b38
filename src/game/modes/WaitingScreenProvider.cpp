/*
 * Remembers the waiting screen as the interface to call and, if it is a scene component, also as a
 * reference that tells whether it still exists. Show and Hide look it up on each call and do
 * nothing without one.
 */
#include "game/modes/WaitingScreenProvider.h"

#include "platform/scene/Component.h"

namespace Morvik
{

void CWaitingScreenProvider::SetWaitingScreen(OrvaneEngine::IWaitingScreen* waitingScreen)
{
    _waitingScreen = waitingScreen;
    // Null for no screen or for one that is no component; _component then stays empty.
    auto* component = dynamic_cast<Platform::CComponent*>(waitingScreen);
    _component = component ? Platform::CRef<Platform::CComponent>(component) : Platform::CRef<Platform::CComponent>();
}

OrvaneEngine::IWaitingScreen* CWaitingScreenProvider::Current() const
{
    // A screen that lives in a scene may be gone with it.
    if (_waitingScreen && dynamic_cast<Platform::CComponent*>(_waitingScreen.Get()) && !_component)
    {
        return nullptr;
    }
    return _waitingScreen.Get();
}

void CWaitingScreenProvider::Show()
{
    if (auto* screen = Current())
    {
        screen->Show();
    }
}

void CWaitingScreenProvider::Hide()
{
    if (auto* screen = Current())
    {
        screen->Hide();
    }
}

} // namespace Morvik
