/*
 * Holds the set of input locks and answers, from the locks on the highest layer, whether a touch
 * or the back key gets through. Adding or removing a lock recomputes the cached top layer, which
 * the queries then read. A lock and its event system point at each other, and both pointers change
 * together, so whichever is destroyed first can detach from the other.
 */
#include "engine/input/EventSystem.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/UiEventSystem.h"
#include "engine/input/IInputLock.h"

#include <algorithm>

namespace OrvaneEngine
{

using namespace Platform;

IInputLock::~IInputLock()
{
    if (_heldBy != nullptr)
    {
        // The derived part is already gone here, so Layer() must not be called on this lock;
        // RemoveInputLocker takes it off the list before it asks the remaining locks for their
        // layers.
        _heldBy->RemoveInputLocker(*this);
    }
}

CEventSystem::~CEventSystem()
{
    ClearAll();
}

void CEventSystem::AddInputLocker(IInputLock& locker)
{
    if (locker._heldBy != nullptr && locker._heldBy != this)
    {
        // A lock has room for one holder. Without this step the old system would keep a pointer
        // that the lock's destructor no longer clears.
        locker._heldBy->RemoveInputLocker(locker);
    }
    if (std::find(_lockObjects.begin(), _lockObjects.end(), &locker) == _lockObjects.end())
    {
        _lockObjects.push_back(&locker);
    }
    locker._heldBy = this;
    RecalculateHighestLayer();
}

void CEventSystem::RemoveInputLocker(IInputLock& locker)
{
    if (std::erase(_lockObjects, &locker) > 0)
    {
        // Cleared only when found here, so a lock held by another event system keeps its holder.
        locker._heldBy = nullptr;
    }
    RecalculateHighestLayer();
}

bool CEventSystem::IsBackButtonBlocked() const
{
    return std::ranges::any_of(GetHighestLayerLocks(), [](const IInputLock* lock) { return lock->BlockBackButton(); });
}

void CEventSystem::ClearAll()
{
    for (auto* lock : _lockObjects)
    {
        lock->_heldBy = nullptr;
    }
    _lockObjects.clear();
    _currentHighestLockLayer.reset();
}

std::vector<IInputLock*> CEventSystem::GetHighestLayerLocks() const
{
    std::vector<IInputLock*> top;
    if (!_currentHighestLockLayer)
    {
        return top;
    }
    for (auto* lock : _lockObjects)
    {
        if (lock->Layer() == *_currentHighestLockLayer)
        {
            top.push_back(lock);
        }
    }
    return top;
}

void CEventSystem::FilterRaycasts(std::vector<SUiRaycastHit>& hits) const
{
    if (!_currentHighestLockLayer)
    {
        return;
    }
    // Runs from the back, so an erase shifts only hits already checked, and the rest keep their
    // order.
    for (std::size_t i = hits.size(); i-- > 0;)
    {
        const CObject* object = hits[i].Object.Get();
        if (!object || !IsAllowed(*object))
        {
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool CEventSystem::IsAllowed(const CObject& object) const
{
    if (!_currentHighestLockLayer)
    {
        return true;
    }
    for (const auto* lock : GetHighestLayerLocks())
    {
        for (const auto& allowed : lock->AllowedObjects())
        {
            const CObject* target = allowed.Get();
            if (target && (target == &object || object.IsChildOf(*target)))
            {
                return true;
            }
        }
    }
    return false;
}

bool CEventSystem::IsPointerOverUi(vec2 screenPosition) const
{
    auto* ui = CUiSystem::TryCurrent();
    return ui && ui->Events().IsPointerOverUi(screenPosition);
}

void CEventSystem::SetDragThreshold()
{
    if (auto* ui = CUiSystem::TryCurrent())
    {
        ui->Events().SetPixelDragThreshold(static_cast<float>(DragThresholdFor(static_cast<int>(CCanvas::ScreenSize().x))));
    }
}

// A width of 1890 gives 75600 / 1890 = 40; 1080 gives 43200 / 1890 = 22.86, which the cast cuts to
// 22.
int CEventSystem::DragThresholdFor(int screenWidthPixels)
{
    // Step by step in single precision, so the result matches on every device.
    float width = static_cast<float>(screenWidthPixels);
    float scaled = width * 40.0f;
    float threshold = scaled / 1890.0f;
    return static_cast<int>(threshold);
}

// Layers 1, 5 and 3 give 5; an empty list leaves no value, which the queries read as unlocked. A
// lock's layer must not change while it is held, as this maximum is refreshed only on an add or a
// removal.
void CEventSystem::RecalculateHighestLayer()
{
    _currentHighestLockLayer.reset();
    for (const auto* lock : _lockObjects)
    {
        if (!_currentHighestLockLayer || lock->Layer() > *_currentHighestLockLayer)
        {
            _currentHighestLockLayer = lock->Layer();
        }
    }
}

REGISTER_COMPONENT(CEventSystem);

} // namespace OrvaneEngine
