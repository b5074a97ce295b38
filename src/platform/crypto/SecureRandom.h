#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Platform
{

/// Fills a buffer with cryptographically strong random bytes from the system, for keys and secrets. Unlike the game's
/// random sources these are never seeded or stepped, not even by the driver. Throws CCipherError when the system has none.
void FillSecureRandom(std::span<std::uint8_t> bytes);

/// A new random GUID in its 36-character lower-case hyphenated form (version 4), for ids that must never repeat, not
/// even between two runs of the driver with the same seed.
std::string NewRandomGuid();

} // namespace Platform
