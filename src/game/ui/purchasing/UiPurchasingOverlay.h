#pragma once

namespace Morvik
{

/// Covers the screen while a store purchase is under way.
// PENDING: it is to come with the store purchases; the buy button holds its own lock meanwhile.
class CUiPurchasingOverlay final
{
};

} // namespace Morvik
