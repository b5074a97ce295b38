/*
 * Checks translated files against English, first line by line through the checker and then as
 * whole sets of files through the validator. The checker has to read the base language before it
 * validates, since each translated row is looked up there by its key and compared in columns,
 * parameters, markers and colour tags. The last test covers the pieces underneath: reading lines,
 * splitting columns and locating the listed files.
 */
#include "engine/translation/TranslationValidator.h"

#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/TextAssetReader.h"
#include "engine/translation/TranslationFilesLocator.h"
#include "engine/translation/TranslationValidationCheckerCsv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TranslationValidatorTests
{

using namespace OrvaneEngine;

// Each row carries another kind of keyword: two parameters, an alias marker and a colour tag. The
// colon in 10:30 lies inside quotes and must not count as a column break.
const char* const English = "\"Key\":\"Comment\":\"Max\":\"Text\"\n"
                            "\"Time\":\"\":\"20\":\"At 10:30 {0} and {1}\"\n"
                            "\"Alias\":\"\":\"20\":\"<key>Time\"\n"
                            "\"Red\":\"\":\"20\":\"<color=#FF0000>Hot</color>\"\n";

TEST(CTranslationValidatorTest, ChecksEachLineAgainstEnglish)
{
    struct SCase
    {
        const char* Line;
        const char* Error; // empty: the line is sound
    };
    // Two outcomes look alike but differ: "V {0}" has one parameter where English has two, so the
    // amount is wrong, while "V nic" has none, so that kind of keyword is missing.
    const SCase cases[] = {
        {"\"Time\":\"\":\"20\":\"V 10:30 {0} a {1}\"", ""},
        {"\"Time\":\"\":\"20\":\"V {0}\"", "has wrong amount of keywords of type __LocalizationParameter__"},
        {"\"Time\":\"\":\"20\":\"V nic\"", "is missing keyword of type __LocalizationParameter__"},
        {"\"Alias\":\"\":\"20\":\"Time\"", "is missing keyword of type __IsKey__"},
        {"\"Red\":\"\":\"20\":\"Hot\"", "is missing keyword of type __Color__"},
        {"\"Time\":\"\":\"20\"", "has wrong amount of columns!"},
        {"\"Time\":\"\":\"20\":\"Dash \u2013 here {0}{1}\"", "has one or more forbidden characters"},
        {"\"Other\":\"\":\"20\":\"x\"", "Base language reference not found for localization key: __\"Other\"__"},
        {"\"Time\":\"\":\"20\":\"\"", "has empty localization!"},
    };
    for (const auto& c : cases)
    {
        // A new checker for each case keeps the findings of one line out of the next.
        CTranslationValidationCheckerCsv checker;
        checker.ReadBaseLanguage({"en", English});
        // The first line is taken as a header. Its key "h" is unknown to English, yet the sound
        // case reports no error.
        auto errors = checker.Validate({"cs", std::string("\"h\":\"h\":\"h\":\"h\"\n") + c.Line}, false);
        if (std::string(c.Error).empty())
        {
            EXPECT_TRUE(errors.empty()) << c.Line << ": " << (errors.empty() ? "" : errors[0]);
            continue;
        }
        ASSERT_FALSE(errors.empty()) << c.Line;
        // One bad line may give several errors, so the expected one may stand anywhere among them.
        bool found = std::ranges::any_of(errors, [&](const std::string& error) { return error.find(c.Error) != std::string::npos; });
        EXPECT_TRUE(found) << c.Line << " -> " << errors[0];
        EXPECT_TRUE(errors[0].starts_with("cs: ")) << errors[0];
    }
}

TEST(CTranslationValidatorTest, ValidatesTheListedFiles)
{
    CBuiltInResources resources;
    CLanguageFiles::Add(resources, "build", "cs\nen\n");
    CLanguageFiles::Add(resources, "en", English);
    CLanguageFiles::Add(resources, "cs", "\"Key\":\"Comment\":\"Max\":\"Text\"\n\"Time\":\"\":\"20\":\"V {0}\"\n");
    // One error for the missing {1}. The keys that Czech leaves out, Alias and Red, are not
    // counted.
    EXPECT_EQ(CTranslationValidator::ValidateAll(resources), 1);
    CLanguageFiles::Add(resources, "cs", "\"Key\":\"Comment\":\"Max\":\"Text\"\n\"Time\":\"\":\"20\":\"V {0} {1}\"\n");
    // The corrected row also drops "At" and 10:30 from the English text; only the parameters have
    // to match.
    EXPECT_EQ(CTranslationValidator::ValidateAll(resources), 0);
}

TEST(CTranslationValidatorTest, LinesEndAnyWayColonsInATextStayAndEnglishIsFoundFirst)
{
    // CRLF counts as one line end, a lone CR ends a line too, and the final LF starts no empty
    // fourth line. Hence three lines and a line number of 3.
    CTextAssetReader reader("a\r\nb\rc\n");
    std::vector<std::string> lines;
    for (std::string line; reader.Next(line);)
    {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(reader.LineNumber(), 3);

    // Columns are split only at colons outside quotes, and each keeps its quotes until Unquoted
    // removes them.
    const auto columns = CTranslationValidationCheckerCsv::SplitColumns("\"Time\":\"a: note\":\"20\":\"At 10:30: {0}\"");
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[1], "\"a: note\"");
    EXPECT_EQ(CTranslationValidationCheckerCsv::Unquoted(columns[3]), "At 10:30: {0}");

    CBuiltInResources resources;
    // English is deliberately second in the list, to show that the locator moves it to the front
    // and keeps the others in order. German has no file.
    CLanguageFiles::Add(resources, "build", "cs\nen\nde\n");
    CLanguageFiles::Add(resources, "en", English);
    CLanguageFiles::Add(resources, "cs", "\"Key\":\"Comment\":\"Max\":\"Text\"\n");
    CTranslationFilesLocator locator(resources);
    const auto files = locator.Locate();
    std::vector<std::string> names;
    for (const auto& file : files)
    {
        names.push_back(file.Name);
    }
    // A listed file that is missing stands as an empty text and is counted.
    EXPECT_EQ(names, (std::vector<std::string>{"en", "cs", "de"}));
    EXPECT_EQ(files[0].Text, English);
    EXPECT_TRUE(files[2].Text.empty());
    EXPECT_EQ(locator.MissingFiles(), 1);
}

} // namespace TranslationValidatorTests
