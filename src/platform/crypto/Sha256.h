#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

/// SHA-256 over data given in pieces, for checking that downloaded and baked files are what their manifests say.
class CSha256 final
{
public:
    CSha256();
    ~CSha256();
    CSha256(const CSha256&) = delete;
    CSha256& operator=(const CSha256&) = delete;

    void Update(std::string_view data);
    /// The digest as 64 lower-case hexadecimal digits. The hasher is spent afterwards.
    std::string FinishHex();

    static std::string Hex(std::string_view data);
    /// Hashes a file without holding all of it; throws std::runtime_error when it cannot be read.
    static std::string HexOfFile(const std::filesystem::path& file);
    /// Whether a text is written as a digest: 64 lower-case hexadecimal digits.
    static bool IsHexDigest(std::string_view text);

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
};

} // namespace Platform
