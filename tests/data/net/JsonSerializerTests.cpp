/*
 * Checks how whole request and reply packets turn into bytes and back. Two small hit classes are
 * registered in the IHit family, and the fixture runs them through a serializer whose packer
 * changes nothing, so expected JSON can be compared letter by letter. The later tests put a real
 * crypter and zipper behind the same serializer and check that a wrong key, a damaged body and an
 * empty body are each refused. The kind of exception matters throughout: malformed JSON, JSON that
 * does not fit, and a cipher mismatch are told apart.
 */
#include "data/net/JsonSerializer.h"

#include "data/net/ServerExceptions.h"
#include "data/records/values/ValueEntityDto.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace ServerData
{

/// Stand-ins for the game's hits: a code and members of their own.
class CWireTestPingHit final : public IHit
{
public:
    CWireTestPingHit() = default;
    explicit CWireTestPingHit(int hitType) : HitType(hitType) {}
    // The code comes from the HitType member, not from the class. A hit built with 134, or read
    // with "HitType":134, therefore reports 134, which the cipher tests rely on.
    std::int32_t HitId() const override { return HitType; }

    int HitType = 133;
    int Count = 0;
    std::string Note;

    // The order of this list is the order of the keys in the written text, so moving a name
    // changes the expected strings below.
    WIRE_FIELDS(CWireTestPingHit, HitType, Count, Note)
};

class CWireTestRewardHit final : public IHit
{
public:
    // Unlike the ping hit, this one answers 134 whatever its HitType member holds.
    std::int32_t HitId() const override { return 134; }

    int HitType = 134;
    // Held by its family pointer, so the object inside carries a "$type" of its own and is made by
    // that name.
    std::shared_ptr<IValueEntityDto> Reward;

    WIRE_FIELDS(CWireTestRewardHit, HitType, Reward)
};

// Registration ties the class to the IHit family. The names in "$type" are looked up within a
// family, so a hit without this line could be neither written nor read as an IHit.
REGISTER_WIRE_TYPE(IHit, CWireTestPingHit);
REGISTER_WIRE_TYPE(IHit, CWireTestRewardHit);

} // namespace ServerData

namespace
{

// Only the key and its value, without braces or commas, so that tests can splice it into an object
// at the place they need.
const std::string PingType = R"("$type":"ServerData.CWireTestPingHit, OrvaneGames.QVN.ServerData")";

std::vector<std::uint8_t> BytesOf(std::string_view text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

/// A packer that packs nothing, so the tests can see the text.
class CPlainPacker final : public ITcpDataPacker
{
public:
    std::vector<std::uint8_t> PackData(std::span<const std::uint8_t> data) const override { return {data.begin(), data.end()}; }
    std::vector<std::uint8_t> UnpackData(std::vector<std::uint8_t> data) const override { return data; }
};

class CJsonSerializerTest : public testing::Test
{
protected:
    std::string RequestText(const CRequestPacket& packet) const
    {
        auto body = Plain.SerializeRequest(packet);
        return std::string(body.begin(), body.end());
    }
    CResponsePacket Response(std::string_view text) const { return Plain.DeserializeResponse(BytesOf(text)); }

    // Members are built in the order they are declared, so the packer has to stand before the
    // serializer that is constructed from it.
    CPlainPacker PlainPacker;
    CJsonSerializer Plain{PlainPacker};
};

TEST_F(CJsonSerializerTest, RequestIsOneLineWithHeaderThenHitsEachLedByItsType)
{
    CWireTestPingHit second;
    second.Count = 2;
    second.Note = "n";
    // The first hit is left as constructed. Its Count of 0 and empty Note are missing from the
    // text, but its HitType of 133 is written: a member is left out for being zero or empty, not
    // for matching its initial value.
    CRequestPacket packet(
        CHitInfoHeader("1.0", OrvaneEngine::EPlatform::Android),
        std::vector<std::shared_ptr<IHit>>{std::make_shared<CWireTestPingHit>(), std::make_shared<CWireTestPingHit>(second)});
    std::string expected = R"({"Info":{"GameVersion":"1.0","Platform":1},"Hits":[{)" + PingType + R"(,"HitType":133},{)" + PingType +
                           R"(,"HitType":133,"Count":2,"Note":"n"}]})";
    EXPECT_EQ(RequestText(packet), expected);

    auto back = Plain.DeserializeRequest(BytesOf(expected));
    ASSERT_TRUE(back.Info().has_value());
    EXPECT_EQ(back.Info()->GameVersion, "1.0");
    EXPECT_EQ(back.Info()->Platform, OrvaneEngine::EPlatform::Android);
    ASSERT_EQ(back.Hits()->size(), 2u);
    // Writing the packet again and comparing texts covers the members of both hits without a
    // getter check for each.
    EXPECT_EQ(RequestText(back), expected);
}

TEST_F(CJsonSerializerTest, HeaderAndHitsAtTheirDefaults)
{
    // A header that is present but all defaults is written as an empty object, while an absent
    // header drops the "Info" key. In the same way a hit with HitType 0 shrinks to its "$type"
    // alone.
    EXPECT_EQ(RequestText(CRequestPacket(CHitInfoHeader(), std::vector<std::shared_ptr<IHit>>{})), R"({"Info":{},"Hits":[]})");
    EXPECT_EQ(RequestText(CRequestPacket(std::nullopt, std::vector<std::shared_ptr<IHit>>{std::make_shared<CWireTestPingHit>(0)})),
              R"({"Hits":[{)" + PingType + "}]}");
}

TEST_F(CJsonSerializerTest, ReplyHitsAreMadeByTheirTypeAndTheirMembersRead)
{
    // The second hit carries "HitId":7 and "Unknown":true, neither of which is a wire field of its
    // class. Both are passed over, and HitId() still answers 133 from "HitType".
    auto reply = Response(R"({"Hits":[{"$type":"ServerData.CWireTestRewardHit, OrvaneGames.QVN.ServerData","HitType":134,)"
                          R"("Reward":{"$type":"ServerData.CFreeValueEntityDto, OrvaneGames.QVN.ServerData","Id":2}},{)" +
                          PingType + R"(,"HitType":133,"HitId":7,"Unknown":true}]})");
    ASSERT_EQ(reply.Hits()->size(), 2u);
    auto reward = std::dynamic_pointer_cast<CWireTestRewardHit>((*reply.Hits())[0]);
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CFreeValueEntityDto>(reward->Reward), nullptr);
    EXPECT_EQ((*reply.Hits())[1]->HitId(), 133);
}

TEST_F(CJsonSerializerTest, EmptyAndMissingHits)
{
    // An empty array and a missing key stay distinguishable after reading: the first gives a
    // present, empty list, the second no list at all.
    auto empty = Response(R"({"Hits":[]})");
    ASSERT_TRUE(empty.Hits().has_value());
    EXPECT_TRUE(empty.Hits()->empty());
    EXPECT_FALSE(Response("{}").Hits().has_value());
}

TEST_F(CJsonSerializerTest, PaddingZerosAfterTheTextAreSkipped)
{
    std::string text = R"({"Hits":[{)" + PingType + R"(,"HitType":133}]})";
    auto body = BytesOf(text);
    // The resize appends thirteen zero bytes after the closing brace. Without the skipping they
    // would count as stray characters after the JSON value.
    body.resize(body.size() + 13, 0);
    EXPECT_EQ(Plain.DeserializeResponse(body).Hits()->size(), 1u);
}

TEST_F(CJsonSerializerTest, RefusesHitsItCannotMake)
{
    const std::string cases[] = {
        // The type must come first.
        R"({"Hits":[{"HitType":133,)" + PingType + "}]}",
        // No type at all.
        R"({"Hits":[{"HitType":133}]})",
        // A class the protocol knows, but not as a hit.
        R"({"Hits":[{"$type":"ServerData.CFreeValueEntityDto, OrvaneGames.QVN.ServerData"}]})",
        // A hit that names a value entity of another family inside it.
        R"({"Hits":[{"$type":"ServerData.CWireTestRewardHit, OrvaneGames.QVN.ServerData",)"
        R"("Reward":{"$type":"ServerData.CWireTestPingHit, OrvaneGames.QVN.ServerData"}}]})",
        // A name of the program that is no wire class.
        R"({"Hits":[{"$type":"ServerData.CJsonSerializer, OrvaneGames.QVN.ServerData"}]})",
    };
    for (const auto& text : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(Response(text), CWireError);
    }
    // Text that breaks off in the middle is a parse error, a different exception from the
    // well-formed but unfitting cases above.
    EXPECT_THROW(Response(R"({"Hits":[)"), Platform::CJsonParseError);
}

TEST(CJsonSerializerCipherTest, TravelsEncryptedBothWaysAndRefusesGarbage)
{
    Platform::SAes128Key key;
    key.Key.fill(0x11);
    key.Iv.fill(0x22);
    // The layers are stacked from the inside out: the packer works through the crypter and the
    // zipper, and the serializer only talks to the packer.
    CTcpCrypter crypter(key);
    CZipProvider zipper;
    CEncryptedTcpDataPacker packer(crypter, zipper);
    CJsonSerializer serializer(packer);

    CResponsePacket reply(std::vector<std::shared_ptr<IHit>>{std::make_shared<CWireTestPingHit>(134)});
    auto body = serializer.SerializeResponse(reply);
    // AES works on blocks of 16 bytes, so the body must be a whole number of them.
    EXPECT_EQ(body.size() % 16, 0u);
    std::string text = R"({"Hits":[{)" + PingType + R"(,"HitType":134}]})";
    // Decrypting alone, with no unzip step, already yields the JSON, so a body this short travels
    // uncompressed. TextOf takes away the padding before the comparison.
    EXPECT_EQ(CJsonSerializer::TextOf(crypter.Decrypt(body)), text);
    EXPECT_EQ(serializer.DeserializeResponse(body).Hits()->at(0)->HitId(), 134);

    // A length that is not whole blocks, then whole blocks of noise, then the text under another key.
    EXPECT_THROW(serializer.DeserializeResponse(std::vector<std::uint8_t>(body.begin(), body.end() - 1)), Platform::CCipherError);
    std::vector<std::uint8_t> noise(64);
    for (std::size_t i = 0; i < noise.size(); ++i)
    {
        // The cast keeps the low eight bits, so i = 7 gives 270 and is stored as 14. The noise is
        // the same on every run, and its 64 bytes make four whole blocks, which gets it past the
        // length check.
        noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    EXPECT_ANY_THROW(serializer.DeserializeResponse(noise));
    Platform::SAes128Key otherKey = key;
    // Flips a single bit, turning the first key byte from 0x11 into 0x10. That is enough to make
    // the whole text unreadable.
    otherKey.Key[0] ^= 1;
    CTcpCrypter otherCrypter(otherKey);
    EXPECT_ANY_THROW(serializer.DeserializeResponse(otherCrypter.Encrypt(BytesOf(text))));
    // An empty body has no partial block to complain about, so it is refused as JSON with nothing
    // in it.
    EXPECT_THROW(serializer.DeserializeResponse({}), Platform::CJsonParseError);
}

TEST(CJsonSerializerCipherTest, ATextUnderAnyOtherKeyReadsAsAnotherCipherSetting)
{
    // Under another key a packet's bytes decipher to noise that opens with a brace or a bracket in 2 cases of 256;
    // those must still read as a cipher mismatch, not as malformed JSON.
    CZipProvider zipper;
    CResponsePacket reply(std::vector<std::shared_ptr<IHit>>{std::make_shared<CWireTestPingHit>(134)});
    Platform::SAes128Key key;
    key.Iv.fill(0x22);
    CTcpCrypter crypter(key);
    CEncryptedTcpDataPacker packer(crypter, zipper);
    CJsonSerializer serializer(packer);
    int openedLikeJson = 0;
    for (int seed = 1; seed <= 2000; ++seed)
    {
        Platform::SAes128Key otherKey = key;
        // The seed is spread over two key bytes because 2000 does not fit in one: 2000 is 0x7D0,
        // which gives 0xD0 here and 0x07 in the next byte. No two seeds share a key.
        otherKey.Key[0] = static_cast<std::uint8_t>(seed);
        otherKey.Key[1] = static_cast<std::uint8_t>(seed >> 8);
        CTcpCrypter otherCrypter(otherKey);
        CEncryptedTcpDataPacker otherPacker(otherCrypter, zipper);
        const auto body = CJsonSerializer(otherPacker).SerializeResponse(reply);
        // Unpacking under the wrong key returns bytes here instead of throwing, so it falls to the
        // serializer to notice the mismatch.
        const auto unpacked = packer.UnpackData(body);
        const std::string text(CJsonSerializer::TextOf(unpacked));
        // The comparison adds 1 or 0 to the count. The empty check has to come first, as front()
        // on an empty string is undefined.
        openedLikeJson += !text.empty() && (text.front() == '{' || text.front() == '[');
        EXPECT_THROW(serializer.DeserializeResponse(body), CCipherMismatchException) << "key " << seed;
    }
    // At 2 cases in 256, about 15 of the 2000 keys should open this way, so a count of zero would
    // mean the loop missed the hard case.
    EXPECT_GT(openedLikeJson, 0) << "some keys must give noise that opens like JSON, or the case is not tried";

    // Text of any language still reads under the right key.
    auto named = std::make_shared<CWireTestPingHit>(134);
    // The letters take two, three and four bytes in UTF-8. Telling noise from text must not rest
    // on bytes being ASCII, or this note would be refused as a mismatch.
    named->Note = "Zo\u00eb \u72d9\u6483 \U0001f3af";
    const auto body = serializer.SerializeResponse(CResponsePacket(std::vector<std::shared_ptr<IHit>>{named}));
    const auto read = serializer.DeserializeResponse(body);
    EXPECT_EQ(std::dynamic_pointer_cast<CWireTestPingHit>(read.Hits()->at(0))->Note, named->Note);
}

} // namespace
