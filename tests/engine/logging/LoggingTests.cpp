/*
 * Checks what the logger passes on to the platform log and how exceptions become text. The fixture
 * listens to the static platform log and collects its output in Lines, so the first test compares
 * what arrives there and not the logger's own state. The exception tests follow a chain of causes
 * into the printed text, with a separate form for the editor that adds links.
 */
#include "platform/core/Log.h"

#include "engine/logging/EngineReadableException.h"
#include "engine/logging/LoggerExtensions.h"
#include "engine/logging/LoggerFactory.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using Platform::CLog;
using Platform::ELogSeverity;

namespace
{

class CLoggingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Lines stores std::string, so the text is copied and stays valid after the logging call
        // returns.
        CLog::SetListener([this](ELogSeverity severity, std::string_view message) { Lines.emplace_back(severity, message); });
    }
    // The listener captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { CLog::SetListener(nullptr); }

    std::vector<std::pair<ELogSeverity, std::string>> Lines;
};

} // namespace

TEST_F(CLoggingTest, OnlyTheThreeMiddleLevelsReachTheLogAsTheyAre)
{
    CLogger logger;
    // Critical is dropped just like the two lowest levels, even though Error gets through.
    for (auto level : {ELogLevel::Trace, ELogLevel::Debug, ELogLevel::Critical, ELogLevel::None})
    {
        logger.LogLevel(level, "dropped");
    }
    EXPECT_TRUE(Lines.empty());

    Logger::LogInfo(logger, "x");
    Logger::LogWarning(logger, "careful");
    Logger::LogError(logger, "broken");
    Logger::LogError(logger, std::runtime_error("boom"));
    const std::vector<std::pair<ELogSeverity, std::string>> expected = {
        {ELogSeverity::Info, "x"},
        {ELogSeverity::Warning, "careful"},
        {ELogSeverity::Error, "broken"},
        {ELogSeverity::Error, "std::runtime_error: boom"},
    };
    EXPECT_EQ(Lines, expected);
}

TEST_F(CLoggingTest, FactoryHandsOutOneLoggerForEveryKeyAndType)
{
    CLoggerFactory factory;
    // Comparing addresses shows that it is the same object, not an equal one.
    EXPECT_EQ(&factory.GetLogger("a"), &factory.GetLogger("b"));
    EXPECT_EQ(&factory.GetLogger("a"), &factory.GetLogger(typeid(int)));
}

TEST_F(CLoggingTest, ExceptionTextNamesTheClassAndFollowsTheCause)
{
    COrvaneException plain("no server");
    EXPECT_EQ(plain.what(), std::string("no server"));
    EXPECT_EQ(plain.InnerException(), nullptr);

    COrvaneException wrapped("write failed", std::make_exception_ptr(std::logic_error("disk full")));
    EXPECT_EQ(ExceptionText(wrapped), "OrvaneEngine::COrvaneException: write failed ---> std::logic_error: disk full");
}

TEST_F(CLoggingTest, ReadableExceptionOnADeviceIsTheCausesOwnText)
{
    // Two levels deep on purpose: what() gives just the text of the outer exception, while
    // ToString gives the whole chain.
    auto cause = std::make_exception_ptr(COrvaneException("outer", std::make_exception_ptr(std::runtime_error("inner"))));
    CEngineReadableException readable(cause);
    EXPECT_EQ(std::string(readable.what()), "outer");
    // Two exception_ptr values are equal when they refer to the same exception object, so the
    // cause must be kept and not built anew.
    EXPECT_EQ(readable.InnerException(), cause);
    EXPECT_EQ(readable.ToString(), ExceptionText(cause));
}

TEST_F(CLoggingTest, EditorTextTurnsAssetPlacesIntoLinks)
{
    struct SCase
    {
        const char* Inner;
        const char* Expected;
    };
    const SCase cases[] = {
        {"at Menu.Open () in C:\\Game\\Assets\\Scripts\\Menu.cs:42",
         "msg\nat Menu.Open () in <a href=\"Assets\\Scripts\\Menu.cs\" line=\"42\">Assets\\Scripts\\Menu.cs:42</a>\n"},
        {"first line\n\nat X () in /tmp/other.cs:3", "msg\nfirst line\n\nat X () in /tmp/other.cs:3\n"},
        // No line number after the place: the link carries an empty one instead of failing.
        {"at Y () in D:\\Assets\\Y.cs", "msg\nat Y () in <a href=\"Assets\\Y.cs\" line=\"\">Assets\\Y.cs:</a>\n"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CEngineReadableException::EditorText("msg", c.Inner), c.Expected) << c.Inner;
    }
}
