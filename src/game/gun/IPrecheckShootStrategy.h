#pragma once

#include <cstddef>
#include <vector>

namespace Morvik
{

class CRaycastShoot;
class IImpactable;

/// A fixed-capacity list of what lies under the crosshair; adds beyond the capacity are dropped.
struct SImpactableBuffer
{
    explicit SImpactableBuffer(std::size_t capacity) : Capacity(capacity) { Items.reserve(capacity); }

    void Clear() { Items.clear(); }
    void Add(IImpactable* impactable)
    {
        if (Items.size() < Capacity)
        {
            Items.push_back(impactable);
        }
    }
    bool Empty() const { return Items.empty(); }

    std::size_t Capacity;
    std::vector<IImpactable*> Items;
};

/// Fills the buffer with what makes a shot worth firing.
class IPrecheckShootStrategy
{
public:
    virtual ~IPrecheckShootStrategy() = default;
    virtual void ExecuteNonAlloc(SImpactableBuffer& results) = 0;
};

/// The area check along the scope ray: enemies near the line of fire.
class CGameEntityPrecheckShootStrategy final : public IPrecheckShootStrategy
{
public:
    explicit CGameEntityPrecheckShootStrategy(CRaycastShoot& raycastShoot) : _raycastShoot(raycastShoot) {}
    void ExecuteNonAlloc(SImpactableBuffer& results) override;

private:
    CRaycastShoot& _raycastShoot;
};

/// The area check, and when it finds nothing, the physical objects on the scope ray.
class CPhysicalPrecheckShootStrategy final : public IPrecheckShootStrategy
{
public:
    explicit CPhysicalPrecheckShootStrategy(CRaycastShoot& raycastShoot) : _raycastShoot(raycastShoot) {}
    void ExecuteNonAlloc(SImpactableBuffer& results) override;

private:
    CRaycastShoot& _raycastShoot;
};

} // namespace Morvik
