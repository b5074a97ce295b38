/*
 * Fixes the behaviour of the packet cipher, from AES-128-CBC under a given pair up to the packer
 * that sends text through it. CTcpCrypter fills the last block with zeros and does not keep the
 * plain length, so decrypting returns the text with its padding and the receiver has to cope with
 * trailing zeros. The zip step hands its buffer through unchanged, which is why packed data equals
 * the bare cipher text.
 */
#include "data/net/EncryptedTcpDataPacker.h"
#include "data/net/TcpCrypter.h"
#include "data/net/ZipProvider.h"

#include <gtest/gtest.h>

#include <string_view>
#include <sys/mman.h>

using namespace ServerData;

namespace
{

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Reads two digits at a time. A single digit left at the end is ignored, so "abc" gives the one
// byte 0xab.
std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Each text must hold exactly 32 digits, because the copies below trust the source length and the
// arrays take 16 bytes.
Platform::SAes128Key KeyOf(std::string_view keyHex, std::string_view ivHex)
{
    Platform::SAes128Key key;
    auto keyBytes = FromHex(keyHex);
    auto ivBytes = FromHex(ivHex);
    std::copy(keyBytes.begin(), keyBytes.end(), key.Key.begin());
    std::copy(ivBytes.begin(), ivBytes.end(), key.Iv.begin());
    return key;
}

const Platform::SAes128Key TestKey = KeyOf("2b3f4c92420bce57e3989dce43c2c7c5", "009e604a6e419cd6a010ed980eea3d8a");

TEST(CTcpCrypterTest, IsAes128CbcUnderTheGivenPair)
{
    // The first two blocks of the published CBC-AES128 example.
    CTcpCrypter crypter(TestKey);
    auto plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    EXPECT_EQ(crypter.Encrypt(plain), FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
    // The text is exactly two blocks long, so it comes back without padding.
    EXPECT_EQ(crypter.Decrypt(crypter.Encrypt(plain)), plain);
}

TEST(CTcpCrypterTest, ZeroPaddingRoundsUpToWholeBlocks)
{
    CTcpCrypter crypter(TestKey);
    struct SCase
    {
        std::size_t Plain;
        std::size_t Cipher;
    };
    // The size is rounded up to a multiple of 16: 17 bytes become 32, while 16 stay 16 and an
    // empty text stays empty, without an extra block.
    for (auto [plainSize, cipherSize] : {SCase{0, 0}, SCase{3, 16}, SCase{15, 16}, SCase{16, 16}, SCase{17, 32}, SCase{32, 32}})
    {
        SCOPED_TRACE(plainSize);
        std::vector<std::uint8_t> plain(plainSize, 'x');
        auto cipher = crypter.Encrypt(plain);
        EXPECT_EQ(cipher.size(), cipherSize);
        auto back = crypter.Decrypt(cipher);
        // Fatal, because the comparisons below step through back by the size of the plain text.
        ASSERT_EQ(back.size(), cipherSize);
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), back.begin()));
        EXPECT_TRUE(std::all_of(back.begin() + static_cast<std::ptrdiff_t>(plainSize), back.end(), [](std::uint8_t b) { return b == 0; }));
    }
    auto abc = crypter.Decrypt(crypter.Encrypt(Bytes("abc")));
    auto expected = Bytes("abc");
    expected.resize(16, 0);
    EXPECT_EQ(abc, expected);
}

TEST(CTcpCrypterTest, SamePlainTextSameBytesAndAnotherPairOtherBytes)
{
    CTcpCrypter crypter(TestKey);
    // The same two values with their roles swapped.
    CTcpCrypter other(KeyOf("009e604a6e419cd6a010ed980eea3d8a", "2b3f4c92420bce57e3989dce43c2c7c5"));
    auto text = Bytes(R"({"Hits":[]})");
    // Equal results from one object show that no chaining state is carried from one call to the
    // next.
    EXPECT_EQ(crypter.Encrypt(text), crypter.Encrypt(text));
    EXPECT_NE(crypter.Encrypt(text), other.Encrypt(text));
}

TEST(CTcpCrypterTest, RefusesCipherTextThatIsNotWholeBlocks)
{
    CTcpCrypter crypter(TestKey);
    // Size 0 is not in the list, since empty input is valid and decrypts to nothing.
    for (std::size_t size : {1u, 15u, 17u, 31u})
    {
        SCOPED_TRACE(size);
        EXPECT_THROW(crypter.Decrypt(std::vector<std::uint8_t>(size, 7)), Platform::CCipherError);
    }
}

TEST(CTcpCrypterTest, RefusesInputsPastTheLimitWithoutTouchingThem)
{
    Platform::CAes128Cbc cipher(TestKey);
    // Mapped but never touched, so the test costs no memory: the size check comes before any read.
    std::size_t size = Platform::CAes128Cbc::MaxInputSize + 16;
    // MAP_NORESERVE asks the kernel not to set swap aside for the mapping, which helps a range of
    // this size to be granted.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    std::span<const std::uint8_t> huge(static_cast<const std::uint8_t*>(mapped), size);
    EXPECT_THROW(cipher.Encrypt(huge), Platform::CCipherError);
    EXPECT_THROW(cipher.Decrypt(huge), Platform::CCipherError);
    ::munmap(mapped, size);
}

TEST(CEncryptedTcpDataPackerTest, PacksByEncryptingAndUnpacksToTheTextWithItsPadding)
{
    CTcpCrypter crypter(TestKey);
    CZipProvider zipper;
    CEncryptedTcpDataPacker packer(crypter, zipper);
    auto text = Bytes("hello packer");
    auto packed = packer.PackData(text);
    EXPECT_EQ(packed, crypter.Encrypt(text));
    auto unpacked = packer.UnpackData(packed);
    auto expected = text;
    // The text has 12 bytes, so four zeros fill up the block.
    expected.resize(16, 0);
    EXPECT_EQ(unpacked, expected);
}

TEST(CZipProviderTest, HandsTheSameBufferBack)
{
    CZipProvider zipper;
    auto data = Bytes("unchanged");
    // The address is noted before the moves, since data gives its buffer away. Finding it again
    // after each step proves that nothing was copied.
    const auto* buffer = data.data();
    auto zipped = zipper.Zip(std::move(data));
    EXPECT_EQ(zipped.data(), buffer);
    auto unzipped = zipper.UnZip(std::move(zipped));
    EXPECT_EQ(unzipped.data(), buffer);
    EXPECT_EQ(unzipped, Bytes("unchanged"));
}

} // namespace
