#pragma once

#include "engine/pools/BasePoolsCollection.h"
#include "engine/utils/EngineObjectExtensions.h"

#include <vector>

namespace OrvaneEngine
{

/// A pools collection whose templates are objects placed in its own scene; they are switched off once the collection
/// is constructed, and only their copies are switched on. The first entry of an id wins.
template <class TId, class TItem>
class CReferencedPoolsCollection : public CBasePoolsCollection<TId, TItem>
{
    using CBase = CBasePoolsCollection<TId, TItem>;

public:
    /// An id and its template.
    class CPoolId final
    {
    public:
        TId Id() const { return _id; }
        const Platform::CRef<TItem>& PooledObject() const { return _pooledObject; }

    private:
        TId _id{};
        Platform::CRef<TItem> _pooledObject;

        AUTHORED_FIELDS(CPoolId, _id, _pooledObject)
    };

    void Construct() override
    {
        CBase::Construct();
        for (const auto& entry : _assetsDb)
        {
            CEngineObjectExtensions::SetActiveObject(entry.PooledObject()->Object(), false);
        }
    }

protected:
    TItem& GetPrefab(TId id) override
    {
        for (const auto& entry : _assetsDb)
        {
            if (entry.Id() == id)
            {
                return *entry.PooledObject();
            }
        }
        Detail::ThrowNoPoolEntry(id);
    }

private:
    std::vector<CPoolId> _assetsDb;

    AUTHORED_FIELDS_EXTEND(CReferencedPoolsCollection, CBase, _assetsDb)
};

} // namespace OrvaneEngine
