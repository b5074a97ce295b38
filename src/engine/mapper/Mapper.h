#pragma once

#include "platform/core/lifetime/Errors.h"
#include "engine/mapper/MapperContext.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

namespace MapperDetail
{

template <class T>
struct SIsNullable : std::is_pointer<T>
{
};
template <class T>
struct SIsNullable<std::shared_ptr<T>> : std::true_type
{
};
template <class T>
struct SIsNullable<std::unique_ptr<T>> : std::true_type
{
};
template <class T>
struct SIsNullable<std::optional<T>> : std::true_type
{
};

} // namespace MapperDetail

/// The declared pair of types a conversion is registered for.
struct SMapperKey
{
    std::type_index TypeFrom;
    std::type_index TypeTo;

    bool operator==(const SMapperKey&) const = default;
};

struct SMapperKeyHash
{
    std::size_t operator()(const SMapperKey& key) const
    {
        return std::hash<std::type_index>()(key.TypeFrom) * 31 + std::hash<std::type_index>()(key.TypeTo);
    }
};

/// Converts a value of one declared type into another by functions registered for that pair beforehand: server data to
/// save data to models and back, wherever data crosses a boundary. Several functions for one pair form a chain: each
/// handles the classes it knows and passes the rest on by returning an empty result (a null pointer or an empty
/// optional); the first non-empty result wins. Lookup is by the exact declared pair, never by a source's run-time class.
class IMapper
{
public:
    virtual ~IMapper() = default;

    template <class TFrom, class TTo>
    TTo Map(const TFrom& source) const
    {
        return Map<TFrom, TTo>(source, CMapperContext());
    }

    template <class TFrom, class TTo>
    std::vector<TTo> Map(std::span<const TFrom> sources) const
    {
        return Map<TFrom, TTo>(sources, CMapperContext());
    }

    /// An empty source maps to an empty result without a lookup. Throws std::runtime_error
    /// "Mapper for {0} to {1} not found" when nothing is registered for the pair; an empty result when no function
    /// produced one.
    template <class TFrom, class TTo>
    TTo Map(const TFrom& source, const CMapperContext& context) const;

    /// Each element by the single mapping, in order; an empty list needs no registration.
    template <class TFrom, class TTo>
    std::vector<TTo> Map(std::span<const TFrom> sources, const CMapperContext& context) const
    {
        std::vector<TTo> results;
        results.reserve(sources.size());
        for (const TFrom& source : sources)
        {
            results.push_back(Map<TFrom, TTo>(source, context));
        }
        return results;
    }

    template <class TFrom, class TTo>
    std::vector<TTo> Map(const std::vector<TFrom>& sources, const CMapperContext& context = CMapperContext()) const
    {
        return Map<TFrom, TTo>(std::span<const TFrom>(sources), context);
    }

    /// Registers a function that needs no context.
    template <class TFrom, class TTo>
    void AddMap(std::function<TTo(const TFrom&)> function)
    {
        AddMap<TFrom, TTo>(std::function<TTo(const CMapperContext&, const TFrom&)>(
            [function = std::move(function)](const CMapperContext&, const TFrom& source) { return function(source); }));
    }

    /// Appends a function to the chain of the pair (TFrom, TTo).
    template <class TFrom, class TTo>
    void AddMap(std::function<TTo(const CMapperContext&, const TFrom&)> function)
    {
        AddErasedMap(KeyOf<TFrom, TTo>(), std::any(std::move(function)));
    }

protected:
    /// The type-erased store behind the typed calls: each entry of a pair's list holds a
    /// std::function<TTo(const CMapperContext&, const TFrom&)> of that pair.
    virtual void AddErasedMap(const SMapperKey& key, std::any function) = 0;
    virtual const std::vector<std::any>* FindMaps(const SMapperKey& key) const = 0;

private:
    template <class TFrom, class TTo>
    static SMapperKey KeyOf()
    {
        return SMapperKey{typeid(TFrom), typeid(TTo)};
    }

    [[noreturn]] static void ThrowNotFound(const std::string& from, const std::string& to);
};

/// The mapper the game binds as its single IMapper. Main thread only.
class CMapper final : public IMapper
{
protected:
    void AddErasedMap(const SMapperKey& key, std::any function) override;
    const std::vector<std::any>* FindMaps(const SMapperKey& key) const override;

private:
    std::unordered_map<SMapperKey, std::vector<std::any>, SMapperKeyHash> _mappers;
};

template <class TFrom, class TTo>
TTo IMapper::Map(const TFrom& source, const CMapperContext& context) const
{
    if constexpr (MapperDetail::SIsNullable<TFrom>::value)
    {
        if (!source)
        {
            return TTo{};
        }
    }
    const std::vector<std::any>* functions = FindMaps(KeyOf<TFrom, TTo>());
    if (functions == nullptr)
    {
        ThrowNotFound(Platform::TypeName<TFrom>(), Platform::TypeName<TTo>());
    }
    using CFunction = std::function<TTo(const CMapperContext&, const TFrom&)>;
    // Walk by index over copies: a conversion function may register further conversions, which can move the list.
    for (std::size_t i = 0; i < functions->size(); ++i)
    {
        CFunction function = std::any_cast<const CFunction&>((*functions)[i]);
        TTo result = function(context, source);
        if constexpr (MapperDetail::SIsNullable<TTo>::value)
        {
            if (!result)
            {
                continue;
            }
        }
        return result;
    }
    return TTo{};
}

} // namespace OrvaneEngine
