#pragma once

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

/// Registers on a mapper the one-way conversions from the server's offer records to the player's offers: group
/// payloads, groups and offers (simple or dynamic), with the prices and rewards they carry. The offer visuals' and the
/// value entities' conversions must be on the same mapper.
class COfferMapper final
{
public:
    explicit COfferMapper(OrvaneEngine::IMapper& mapper);

private:
    void AddMappings();

    OrvaneEngine::IMapper& _mapper;
};

} // namespace Morvik
