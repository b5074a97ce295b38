#pragma once

#include "platform/core/OrderedMap.h"
#include "data/missions/MissionVariantConfig.h"

#include <memory>
#include <vector>

namespace ServerData
{

class CMissionBuilder;

/// The level scripts of one level. A level's script class overrides MissionId and CreateVariants; it is made with
/// Create, which runs CreateVariants once the object is whole, so a script's variants exist as soon as it exists.
class CMissionVariant
{
public:
    virtual ~CMissionVariant();
    CMissionVariant(const CMissionVariant&) = delete;
    CMissionVariant& operator=(const CMissionVariant&) = delete;

    /// Makes a script and builds its variants with the builder.
    template <class T>
    static std::unique_ptr<T> Create(CMissionBuilder& builder)
    {
        auto script = std::make_unique<T>();
        static_cast<CMissionVariant&>(*script).CreateVariants(builder);
        return script;
    }

    virtual EMissionId MissionId() const = 0;

    /// Keeps a built variant under its id; a second variant with one id throws std::invalid_argument.
    void AddVariant(CMissionVariantConfig variant);
    /// The variant ids in the order the script added them.
    const std::vector<EMissionVariant>& GetVariantIds() const { return _variantIds; }
    /// Throws COrvaneException for a variant the script does not have.
    const CMissionVariantConfig& GetVariant(EMissionVariant variantId) const;

protected:
    CMissionVariant() = default;

    virtual void CreateVariants(CMissionBuilder& builder) = 0;

private:
    Platform::COrderedMap<EMissionVariant, std::unique_ptr<CMissionVariantConfig>> _variants;
    std::vector<EMissionVariant> _variantIds;
};

} // namespace ServerData
