#pragma once

#include "data/values/EValueEntity.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GotoSignal.h"
#include "platform/core/Format.h"

namespace Morvik
{

/// The store's sections a go-to can open.
enum class EStoreCategory : int
{
    None = 0,
    Gold = 1,
    Cash = 2,
    Offers = 3,
};

/// Opens the store at a section, with an entity to point at there.
class CGoToShopData final : public CGoToData
{
public:
    CGoToShopData(EGotoDataSource source, EStoreCategory category, ServerData::EValueEntity entity)
        : CGoToData(source), Category(category), Entity(entity)
    {
    }
    std::string GetName() const override { return "Shop"; }
    std::string GetInfo() const override { return Platform::Format("{0}", static_cast<int>(Category)); }

    EStoreCategory Category;
    ServerData::EValueEntity Entity;
};

/// Takes the player to the store.
// PENDING: the store's go-to handler comes with the store; until then nothing answers this signal.
struct CGoToShopSignal final : CGotoSignal<CGoToShopData>
{
    CGoToShopSignal(EGotoDataSource source, EStoreCategory category, ServerData::EValueEntity entity) : _data(source, category, entity) {}
    const CGoToShopData& Data() const override { return _data; }

private:
    CGoToShopData _data;
};

} // namespace Morvik
