#pragma once

namespace Morvik
{

/// Tells the player why a store purchase failed.
// PENDING: it is to come with the store purchases; the local store does not fail.
class CUiPurchasingTooltips final
{
};

} // namespace Morvik
