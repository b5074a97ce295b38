#pragma once

#include "platform/core/lifetime/Ref.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class CEventSystem;
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
} // namespace Platform

namespace Morvik
{

class CInputLock;

/// Lets a toast's card take touches on the main menu, whose HUD holds a lock that keeps all else untouchable: a lock
/// of the same layer that allows the card, held while the card is touchable. It is taken only while locks of that layer
/// rule, as the top bar's is: held alone it would lock the rest of the screen away, and beside a higher layer the card
/// stays as untouchable as everything under that layer.
class CToastTouchLock final
{
public:
    CToastTouchLock();
    ~CToastTouchLock();

    void Attach(OrvaneEngine::CEventSystem& eventSystem, Platform::CObject& card, std::string name);
    void SetHeld(bool held);
    bool IsHeld() const { return _held; }

private:
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _lock;
    bool _held = false;
};

} // namespace Morvik
