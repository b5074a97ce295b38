/*
 * Hashes data with SHA-256 through one OpenSSL context per hasher. The constructor starts the
 * digest, Update may feed it any number of pieces, and FinishHex ends it once; after that both
 * throw std::logic_error. The static hashing helpers run that same sequence on a whole text or on
 * a file's content.
 */
#include "platform/crypto/Sha256.h"

#include "platform/core/text/Format.h"
#include "platform/device/Files.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Platform
{

struct CSha256::SImpl
{
    EVP_MD_CTX* Context = nullptr;
    bool Finished = false;
};

CSha256::CSha256() : _impl(std::make_unique<SImpl>())
{
    _impl->Context = EVP_MD_CTX_new();
    if (!_impl->Context || EVP_DigestInit_ex(_impl->Context, EVP_sha256(), nullptr) != 1)
    {
        // The destructor does not run when the constructor throws, so the context is freed here;
        // freeing null does nothing.
        EVP_MD_CTX_free(_impl->Context);
        throw std::runtime_error("SHA-256 is not available");
    }
}

CSha256::~CSha256()
{
    EVP_MD_CTX_free(_impl->Context);
}

void CSha256::Update(std::string_view data)
{
    if (_impl->Finished)
    {
        throw std::logic_error("SHA-256 hasher used after it finished");
    }
    if (!data.empty() && EVP_DigestUpdate(_impl->Context, data.data(), data.size()) != 1)
    {
        throw std::runtime_error("SHA-256 update failed");
    }
}

std::string CSha256::FinishHex()
{
    if (_impl->Finished)
    {
        throw std::logic_error("SHA-256 hasher finished twice");
    }
    // Set before the final step, so the hasher counts as spent even when that step fails.
    _impl->Finished = true;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_impl->Context, digest.data(), &length) != 1)
    {
        throw std::runtime_error("SHA-256 final step failed");
    }
    return ToLowerHex(std::span<const std::uint8_t>(digest.data(), length));
}

std::string CSha256::Hex(std::string_view data)
{
    CSha256 hasher;
    hasher.Update(data);
    return hasher.FinishHex();
}

std::string CSha256::HexOfFile(const std::filesystem::path& file)
{
    const auto content = ReadFile(file);
    if (!content)
    {
        throw std::runtime_error("cannot read " + file.string());
    }
    return Hex(*content);
}

bool CSha256::IsHexDigest(std::string_view text)
{
    if (text.size() != 64)
    {
        return false;
    }
    for (char c : text)
    {
        // Upper-case digits are refused, so an accepted text has the same form as what FinishHex
        // returns.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
        {
            return false;
        }
    }
    return true;
}

} // namespace Platform
