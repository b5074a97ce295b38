// The stand-in store's order file as its start reads it, and a store receipt as the store and the server read it.
// The first byte picks which. What reads must write back to the same value, and damaged text may only be refused: by
// an exception the store catches for the order file, by no value for a receipt.

#include "data/store/StoreReceipt.h"
#include "services/purchasing/LocalStore.h"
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
    if (data[0] % 2 == 0)
    {
        try
        {
            const auto orders = Tessaro::CLocalStore::ParseOrders(text);
            if (Tessaro::CLocalStore::ParseOrders(Tessaro::CLocalStore::WriteOrders(orders)) != orders)
            {
                std::abort();
            }
        }
        catch (const std::exception&)
        {
        }
        return 0;
    }
    const auto receipt = ServerData::ParseStoreReceipt(text);
    if (receipt && ServerData::ParseStoreReceipt(ServerData::StoreReceiptText(*receipt)) != receipt)
    {
        std::abort();
    }
    return 0;
}
