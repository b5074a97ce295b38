#pragma once

namespace Morvik
{

/// Turns the server's player records into the player model and back.
// PENDING: the player is set up from its records by each sub-model for now; the mapper is to come with the data synchronisation.
class CUserMapper final
{
};

} // namespace Morvik
