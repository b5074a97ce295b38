#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// The cells of the tray bar, top to bottom.
class ITrayIconTargetsProvider
{
public:
    virtual ~ITrayIconTargetsProvider() = default;

    virtual int MaxCells() const = 0;
    /// Throws std::out_of_range for an index outside the cells.
    virtual Platform::CRectTransform& GetTarget(int index) const = 0;
};

/// The bar's cells as the layout lists them.
class CTrayIconTargetProvider final : public Platform::CComponent, public ITrayIconTargetsProvider
{
public:
    int MaxCells() const override { return static_cast<int>(_holders.size()); }
    Platform::CRectTransform& GetTarget(int index) const override;

private:
    std::vector<Platform::CRef<Platform::CRectTransform>> _holders;

    AUTHORED_FIELDS(CTrayIconTargetProvider, _holders)
};

} // namespace Morvik
