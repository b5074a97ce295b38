#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/SignalPreprocessor.h"

#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

/// The filters of one bus: global ones, asked for every signal, and per-type ones, asked for their type only.
/// Lists keep the order of addition and allow the same filter twice (it must then be removed twice).
/// The filters belong to whoever added them; one that is a lifetime owner leaves the lists when it ends.
class CSignalPreprocessors final
{
public:
    /// Asks a per-type filter about a signal known to be of its type (or of a type it was added for).
    using CAsk = bool (*)(IBaseSignalPreprocessor& preprocessor, const IEventBusSignal& signal);

    CSignalPreprocessors() = default;
    CSignalPreprocessors(const CSignalPreprocessors&) = delete;
    CSignalPreprocessors& operator=(const CSignalPreprocessors&) = delete;

    void AddGlobal(ISignalPreprocessor<>& preprocessor);
    /// Removes the first occurrence; does nothing when it is not there.
    void RemoveGlobal(ISignalPreprocessor<>& preprocessor);
    void AddSingle(std::type_index type, IBaseSignalPreprocessor& preprocessor, CAsk ask);
    void RemoveSingle(std::type_index type, IBaseSignalPreprocessor& preprocessor);

    /// The per-type filters of the type, then the global ones; the first refusal ends the check.
    /// A filter added during the check is not asked in it.
    bool IsSignalValid(std::type_index type, const IEventBusSignal& signal);

    void ClearSingle();
    void ClearGlobal();

private:
    struct SGlobal
    {
        ISignalPreprocessor<>* Preprocessor;
        std::uint64_t Id;
        Platform::CLifetimeLink OwnerLink;
    };
    struct SSingle
    {
        IBaseSignalPreprocessor* Preprocessor;
        CAsk Ask;
        std::uint64_t Id;
        Platform::CLifetimeLink OwnerLink;
    };

    Platform::CLifetimeLink LinkToOwner(const Platform::CLifetimeOwner* owner, std::uint64_t id);
    void RemoveById(std::uint64_t id);

    std::unordered_map<std::type_index, std::vector<SSingle>> _single;
    std::vector<SGlobal> _global;
    std::uint64_t _nextId = 1;
};

} // namespace OrvaneEngine
