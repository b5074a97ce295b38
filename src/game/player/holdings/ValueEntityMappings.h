#pragma once

#include <memory>

namespace ServerData
{
class IValueEntity;
class IValueEntityDto;
} // namespace ServerData

namespace Morvik
{

/// Prices and rewards of every kind between their wire records and the model: real money, free, an advert, a
/// subscription, consumables, timed holdings and tags. Throws std::invalid_argument for a class of no known kind.
namespace ValueEntityMappings
{

std::shared_ptr<ServerData::IValueEntity> ToModel(const ServerData::IValueEntityDto& dto);
std::shared_ptr<ServerData::IValueEntityDto> ToDto(const ServerData::IValueEntity& entity);

} // namespace ValueEntityMappings

} // namespace Morvik
