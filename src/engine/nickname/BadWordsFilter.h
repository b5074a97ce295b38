#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

namespace OrvaneEngine
{

class ITextFileReader;

/// Refuses offensive words in player-chosen names: a name equal to a line of the shipped word list, or holding one of
/// a few built-in words anywhere (which catches them inside longer names). Letter case is ignored throughout.
class CBadWordsFilter
{
public:
    static constexpr std::string_view WordListPath = "OrvaneEngine/BadWordsFilter/Resources/bad_words.txt";

    /// Reads the word list; a reader that cannot read it fails this constructor.
    explicit CBadWordsFilter(ITextFileReader& textFileReader);

    /// True when the text is acceptable.
    bool IsWorldWalid(std::string_view text) const;

private:
    std::unordered_set<std::string> _badWords;
    std::array<std::string_view, 9> _bruteForceCheckWords{"fuck", "shit", "bitch", "cunt", "dick", "piss", "bastard", "wanker", "twat"};
};

} // namespace OrvaneEngine
