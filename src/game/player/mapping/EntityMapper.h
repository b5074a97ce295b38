#pragma once

#include <memory>

namespace OrvaneEngine
{
class IMapper;
}

namespace ServerData
{
class IRewardGenerator;
class IRewardGeneratorDto;
class IValueEntity;
class IValueEntityDto;
class IOwnedValueEntityDto;
} // namespace ServerData

namespace Morvik
{

class IOwnedValueEntity;

/// The declared types of the value-entity conversions: a caller maps with exactly these pairs.
using PValueEntityDto = std::shared_ptr<ServerData::IValueEntityDto>;
using PValueEntity = std::shared_ptr<ServerData::IValueEntity>;
using POwnedValueEntityDto = std::shared_ptr<ServerData::IOwnedValueEntityDto>;
using POwnedValueEntity = std::shared_ptr<IOwnedValueEntity>;
using PRewardGeneratorDto = std::shared_ptr<ServerData::IRewardGeneratorDto>;
using PRewardGenerator = std::shared_ptr<ServerData::IRewardGenerator>;

/// Registers on a mapper the conversions of prices, rewards, holdings and reward rules between the wire, the model
/// and the save: wire and model both ways, save and model both ways for a value entity, and a holding from the model
/// to the wire and to the save (and from the wire, though the game never asks for that). A source of no known kind
/// throws std::out_of_range. The conversions hold the mapper, not this object.
class CEntityMapper final
{
public:
    explicit CEntityMapper(OrvaneEngine::IMapper& mapper);

private:
    void AddValueEntityMappings();
    void AddRewardGeneratorMappings();

    OrvaneEngine::IMapper& _mapper;
};

} // namespace Morvik
