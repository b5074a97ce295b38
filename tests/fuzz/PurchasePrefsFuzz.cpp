// The two purchase records the device preferences keep, read as the game reads them at start: the running purchases
// and the pending offer claims. The first byte picks which. What reads must write back to the same records, and
// damaged text may only be refused with an exception the game catches.

#include "services/purchasing/RunningPurchaseHandler.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "FuzzSupport.h"

#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try
    {
        if (data[0] % 2 == 0)
        {
            const auto purchases = Tessaro::CRunningPurchaseHandler::Parse(text);
            if (Tessaro::CRunningPurchaseHandler::Parse(Tessaro::CRunningPurchaseHandler::Write(purchases)) != purchases)
            {
                std::abort();
            }
        }
        else
        {
            const auto claims = Morvik::CPendingOfferClaims::Parse(text);
            if (Morvik::CPendingOfferClaims::Parse(Morvik::CPendingOfferClaims::Write(claims)) != claims)
            {
                std::abort();
            }
        }
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
