#pragma once

// Shared by the user mapper's sources only.

#include "engine/mapper/Mapper.h"

#include <functional>
#include <utility>

namespace Morvik::UserMapperDetail
{

/// Registers a function of the plain form (source) -> destination.
template <class TFrom, class TTo, class F>
void Add(OrvaneEngine::IMapper& mapper, F function)
{
    mapper.AddMap<TFrom, TTo>(std::function<TTo(const TFrom&)>(std::move(function)));
}

} // namespace Morvik::UserMapperDetail
