/*
 * Checks nickname validation against a small word list held in memory, and then the real list on
 * disk. A fake reader hands its text to a bad words filter, the filter goes to a validator, and a
 * table of names runs through the strict and the short-tolerant checks. The fixture's list has no
 * empty line; a separate test shows how an empty line changes the outcome for an empty name.
 */
#include "engine/nickname/NickNameValidator.h"

#include "engine/nickname/BadWordsFilter.h"
#include "engine/services/TextResourceReader.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace OrvaneEngine;

namespace
{

class CWordListReader final : public ITextFileReader
{
public:
    explicit CWordListReader(std::string text) : _text(std::move(text)) {}
    std::string GetFileContent(std::string_view relativePath) override
    {
        // Copies the path, so the test can read it after the caller's view is gone. The same text
        // comes back for whatever path is asked, so a wrong path shows only in Asked.
        Asked = relativePath;
        return _text;
    }
    std::string Asked;

private:
    std::string _text;
};

class CNickNameValidatorTest : public testing::Test
{
protected:
    // Mixes CRLF, a lone CR and LF on purpose: if a lone CR did not end a line, "moron\rloser"
    // would be one entry and "Moron" would pass. The declaration order matters too, since Filter
    // is built from Reader and Validator from Filter.
    CWordListReader Reader{"Idiot\r\nmoron\rloser\nsnake"};
    CBadWordsFilter Filter{Reader};
    CNickNameValidator Validator{3, 16, Filter};
};

using TestSupport::ContentFolder;

} // namespace

TEST_F(CNickNameValidatorTest, ChecksInOrder)
{
    using enum ENickNameValidationResult;
    struct SCase
    {
        const char* Name;
        ENickNameValidationResult Full;
        // Waives more than the minimum length: " Alex" and "Alex " are refused by the full check
        // for their outer space, yet pass here.
        ENickNameValidationResult AllowShort;
    };
    // Both limits are inclusive: "Жук" passes with 3 units and eight emoji with 16, while the 17
    // letters up to q are too long. Listed words ban only a whole name, in any case, so "IDIOT"
    // fails and "idiotic" passes. "Scunthorpe" is refused without being on the fixture's list, so
    // that answer does not come from the list.
    for (const SCase& c : {
             SCase{"Alex", Valid, Valid},
             SCase{"Al", TooShort, Valid},
             SCase{" Alex", InvalidCharacters, Valid},
             SCase{"Alex ", InvalidCharacters, Valid},
             SCase{"Alex Smith", Valid, Valid},
             SCase{"Abcdefghijklmnopq", TooLong, TooLong},
             SCase{"", Empty, Empty},
             SCase{"   ", Empty, Empty},
             SCase{"\xC2\xA0\xE3\x80\x80\xC2\xA0", Empty, Empty}, // no-break and ideographic spaces only
             SCase{"Tom&Jerry", InvalidCharacters, InvalidCharacters},
             SCase{"a<b", InvalidCharacters, InvalidCharacters},
             SCase{"100%", InvalidCharacters, InvalidCharacters},
             SCase{"tab\tname", InvalidCharacters, InvalidCharacters},
             SCase{"back\\slash", InvalidCharacters, InvalidCharacters},
             SCase{"O'Neil", InvalidCharacters, InvalidCharacters},
             SCase{"drop;table", InvalidCharacters, InvalidCharacters},
             SCase{"Scunthorpe", InvalidCharacters, InvalidCharacters},
             SCase{"ShItHead", InvalidCharacters, InvalidCharacters},
             SCase{"IDIOT", InvalidCharacters, InvalidCharacters},
             SCase{"Moron", InvalidCharacters, InvalidCharacters},
             SCase{"Snake", InvalidCharacters, InvalidCharacters},
             SCase{"idiotic", Valid, Valid},
             SCase{"Snakebite", Valid, Valid},
             // Length counts UTF-16 units: eight emoji are sixteen units, nine are eighteen.
             SCase{"🎯🎯🎯🎯🎯🎯🎯🎯", Valid, Valid},
             SCase{"🎯🎯🎯🎯🎯🎯🎯🎯🎯", TooLong, TooLong},
             SCase{"Жук", Valid, Valid},
         })
    {
        EXPECT_EQ(Validator.GetValidationResult(c.Name), c.Full) << c.Name;
        EXPECT_EQ(Validator.GetValidationResultAllowShort(c.Name), c.AllowShort) << c.Name;
        EXPECT_EQ(Validator.IsNickNameValid(c.Name), c.Full == Valid) << c.Name;
        EXPECT_EQ(Validator.IsNicknameValidAllowShort(c.Name), c.AllowShort == Valid) << c.Name;
    }
    EXPECT_EQ(Reader.Asked, "OrvaneEngine/BadWordsFilter/Resources/bad_words.txt");
    EXPECT_EQ(Validator.MinNickNameLength(), 3);
    EXPECT_EQ(Validator.MaxNickNameLength(), 16);
}

TEST(BadWordsFilterTest, AnEmptyLineBansTheEmptyNameBeforeTheEmptyCheck)
{
    // Splits into "first", "" and "second". The empty name matches the middle entry before the
    // validator looks for emptiness, while " " matches no entry and gets as far as Empty.
    CWordListReader reader("first\n\nsecond\n");
    CBadWordsFilter filter(reader);
    EXPECT_FALSE(filter.IsWorldWalid(""));
    CNickNameValidator validator(3, 16, filter);
    EXPECT_EQ(validator.GetValidationResult(""), ENickNameValidationResult::InvalidCharacters);
    EXPECT_EQ(validator.GetValidationResult(" "), ENickNameValidationResult::Empty);

    // A final line end adds no empty line.
    CWordListReader trailing("first\nsecond\r\n");
    CBadWordsFilter noEmpty(trailing);
    EXPECT_TRUE(noEmpty.IsWorldWalid(""));
    EXPECT_FALSE(noEmpty.IsWorldWalid("SECOND"));
}

TEST(BadWordsFilterTest, TheShippedListLoads)
{
    CTextResourceReader resources(ContentFolder());
    CBadWordsFilter filter(resources);
    EXPECT_FALSE(filter.IsWorldWalid("Nazi"));
    EXPECT_TRUE(filter.IsWorldWalid("Sniper"));
}
