/*
 * Keeps the running purchases in memory as a list backed by one JSON text in the preferences. The
 * first access loads the text, and each change of the list writes the whole of it back. The marks
 * for reported purchases live in memory alone, so a new run starts without them until they are set
 * again. A mark blocks the replacement of its product's record until Clear removes both.
 */
#include "services/purchasing/RunningPurchaseHandler.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "engine/services/Crashlytics.h"
#include "engine/services/PlayerPrefs.h"

#include <algorithm>
#include <stdexcept>

namespace Tessaro
{

using OrvaneEngine::CPlayerPrefs;
using Platform::CJson;

namespace
{

CRunningPurchase ReadRecord(const CJson& json)
{
    if (!json.IsObject())
    {
        throw std::runtime_error("a running purchase is not an object");
    }
    const CJson& metaData = json.At("MetaData");
    return {json.At("CreationTime").AsInt(), json.At("ProductId").AsString(),
            CPurchaseMetadata(metaData.At("OfferId").AsString(), metaData.At("PurchaseId").AsString())};
}

} // namespace

// A single object gives a list of one. In an array, records for products A, B, A give A and B,
// with the first A kept. One unreadable record throws and so discards the whole list.
std::vector<CRunningPurchase> CRunningPurchaseHandler::Parse(std::string_view json)
{
    const CJson root = CJson::Parse(json);
    std::vector<CRunningPurchase> purchases;
    if (root.IsObject())
    {
        purchases.push_back(ReadRecord(root));
        return purchases;
    }
    for (const CJson& item : root.AsArray())
    {
        CRunningPurchase purchase = ReadRecord(item);
        // One record a product: a later duplicate is the damage of a hand edit, the first one stands.
        if (std::ranges::none_of(purchases, [&](const auto& kept) { return kept.ProductId == purchase.ProductId; }))
        {
            purchases.push_back(std::move(purchase));
        }
    }
    return purchases;
}

std::string CRunningPurchaseHandler::Write(const std::vector<CRunningPurchase>& purchases)
{
    CJson list = CJson::MakeArray();
    for (const auto& purchase : purchases)
    {
        CJson metaData = CJson::MakeObject();
        metaData.Set("OfferId", purchase.MetaData.OfferId);
        metaData.Set("PurchaseId", purchase.MetaData.PurchaseId);
        CJson item = CJson::MakeObject();
        item.Set("CreationTime", purchase.CreationTime);
        item.Set("ProductId", purchase.ProductId);
        item.Set("MetaData", std::move(metaData));
        list.PushBack(std::move(item));
    }
    return list.Dump();
}

void CRunningPurchaseHandler::TryReload()
{
    if (_loaded)
    {
        return;
    }
    // Set before the read, so that damaged text is tried once per run and not at every access. The
    // next change then replaces that text.
    _loaded = true;
    if (!CPlayerPrefs::HasKey(PrefsKey))
    {
        return;
    }
    try
    {
        _purchases = Parse(CPlayerPrefs::GetString(PrefsKey));
    }
    catch (const std::exception& error)
    {
        _purchases.clear();
        Platform::LogWarning("The stored running purchases cannot be read, so none is kept: {}", error.what());
    }
}

const std::vector<CRunningPurchase>& CRunningPurchaseHandler::All()
{
    TryReload();
    return _purchases;
}

bool CRunningPurchaseHandler::Set(CRunningPurchase purchase)
{
    TryReload();
    auto found = std::ranges::find(_purchases, purchase.ProductId, &CRunningPurchase::ProductId);
    // A record without a mark may be replaced, for example when an earlier attempt never reached
    // payment. A marked one still holds the ids needed to finish a paid purchase.
    if (found != _purchases.end() && IsReported(purchase.ProductId))
    {
        return false;
    }
    // Logged before the moves below, which leave the product id unspecified.
    _crashlytics.Log("Setting running purchase: " + purchase.ProductId);
    if (found != _purchases.end())
    {
        *found = std::move(purchase);
    }
    else
    {
        _purchases.push_back(std::move(purchase));
    }
    Persist();
    return true;
}

std::optional<CRunningPurchase> CRunningPurchaseHandler::Get(std::string_view productId)
{
    TryReload();
    auto found = std::ranges::find(_purchases, productId, &CRunningPurchase::ProductId);
    if (found == _purchases.end())
    {
        return std::nullopt;
    }
    return *found;
}

void CRunningPurchaseHandler::Clear(std::string_view productId, std::string_view reason)
{
    TryReload();
    // The mark goes even when there is no record. Left behind, it would let the next Set add a
    // record but refuse the one after it.
    _reported.erase(std::string(productId));
    const auto removed = std::erase_if(_purchases, [&](const auto& purchase) { return purchase.ProductId == productId; });
    if (removed == 0)
    {
        return;
    }
    _crashlytics.Log("Clearing running purchase: " + std::string(reason));
    Persist();
}

void CRunningPurchaseHandler::Persist()
{
    // An empty list removes the key, so the next run skips parsing altogether.
    if (_purchases.empty())
    {
        CPlayerPrefs::DeleteKey(PrefsKey);
    }
    else
    {
        CPlayerPrefs::SetString(PrefsKey, Write(_purchases));
    }
    // Saved with every change, since the record has to survive the game dying in the middle of a
    // purchase.
    CPlayerPrefs::Save();
}

} // namespace Tessaro
