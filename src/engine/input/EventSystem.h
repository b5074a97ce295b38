#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform
{
class CObject;
struct SUiRaycastHit;
} // namespace Platform

namespace OrvaneEngine
{

class IInputLock;

/// The one place that input locks are held. While any lock is held, touches on filtered canvases (those with a
/// CGraphicRaycaster) reach only what the locks of the highest layer allow, and the back key may be refused.
/// It also sets the UI's drag threshold for the screen. Locks are a set: the same object added twice is held once
/// and one removal releases it. A lock's owner removes it when its phase ends; a lock destroyed while held lets go
/// of it itself.
class CEventSystem final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    CEventSystem() = default;
    CEventSystem(const CEventSystem&) = delete;
    CEventSystem& operator=(const CEventSystem&) = delete;
    ~CEventSystem() override;

    void AddInputLocker(IInputLock& locker);
    /// Nothing happens for a lock that is not held.
    void RemoveInputLocker(IInputLock& locker);
    bool IsInputLocked() const { return !_lockObjects.empty(); }
    bool IsBackButtonBlocked() const;
    /// Lets go of every lock (a restart of the game).
    void ClearAll();
    /// The held locks of the highest layer, in the order they were added.
    std::vector<IInputLock*> GetHighestLayerLocks() const;
    std::optional<std::int32_t> HighestLayer() const { return _currentHighestLockLayer; }

    /// Removes, in place, the hits that the top-layer locks do not allow.
    void FilterRaycasts(std::vector<Platform::SUiRaycastHit>& hits) const;
    /// Whether a touch on the object is allowed: always when nothing is held, else when some top-layer lock allows
    /// the object or one of its ancestors.
    bool IsAllowed(const Platform::CObject& object) const;
    /// Whether a touch at the screen point (pixels from the bottom left) lands on UI that the locks let through.
    bool IsPointerOverUi(Platform::vec2 screenPosition) const;

    /// The drag threshold from the screen's width: 40 pixels on a screen 1890 pixels wide.
    void SetDragThreshold();
    static int DragThresholdFor(int screenWidthPixels);

    void Construct() override { SetDragThreshold(); }

private:
    void RecalculateHighestLayer();

    std::vector<IInputLock*> _lockObjects;
    std::optional<std::int32_t> _currentHighestLockLayer;
};

} // namespace OrvaneEngine
