#pragma once

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

/// Registers on a mapper the conversions between duel recordings and their wire records: an opponent's match from the
/// server into the model, and the player's own run back onto the wire. Only a kill carries its character and body
/// part; on any other action they are dropped. The conversions hold the mapper, not this object, which may go once
/// they are registered.
class CGameplayModeMapper final
{
public:
    explicit CGameplayModeMapper(OrvaneEngine::IMapper& mapper);

private:
    void AddClientMapping();
    void AddDtoMapping();

    OrvaneEngine::IMapper& _mapper;
};

} // namespace Morvik
