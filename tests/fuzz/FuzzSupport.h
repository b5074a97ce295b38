#pragma once

#include "platform/core/Log.h"
#include "data/net/CipherSetting.h"
#include "data/net/TcpCrypter.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace MorvikFuzz
{

/// The cipher setting of the session the seed frames and the seed save were recorded in, so that they decipher here
/// as they did in the game.
inline const ServerData::CTcpCrypter& RecordedCrypter()
{
    static const ServerData::CTcpCrypter crypter(
        ServerData::CCipherSetting::Parse(R"({"Key":"d566a16b040034c7b04c5370616158ac","Iv":"eb51c81b53e528db64387026e2fc040f"})"));
    return crypter;
}

/// The input enciphered as the game would write it, so that a plain text input reaches the reader behind the cipher.
inline std::vector<std::uint8_t> Encipher(std::span<const std::uint8_t> input)
{
    return RecordedCrypter().Encrypt(input);
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A reader logs every input it refuses; only errors are worth the time of writing them out.
inline void QuietLog()
{
    Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Error);
}

} // namespace MorvikFuzz
