/*
 * Loads a list of words once, in lower case, and tests names against it. The constructor fills the
 * set; IsWorldWalid lowers the name in the same way, looks for an equal entry, and then searches
 * the name for each built-in word.
 */
#include "engine/nickname/BadWordsFilter.h"

#include "platform/core/text/Format.h"
#include "engine/services/TextResourceReader.h"

namespace OrvaneEngine
{

CBadWordsFilter::CBadWordsFilter(ITextFileReader& textFileReader)
{
    std::string text = textFileReader.GetFileContent(WordListPath);
    // Lines end at CR, LF or CR LF; lines are kept untrimmed, an empty one included.
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
        {
            _badWords.insert(Platform::ToLower(std::string_view(text).substr(start)));
            break;
        }
        _badWords.insert(Platform::ToLower(std::string_view(text).substr(start, end - start)));
        // For "a\r\nb" the CR is at 1 with an LF after it, so start becomes 3; a step of 1 would
        // add an empty entry.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

bool CBadWordsFilter::IsWorldWalid(std::string_view text) const
{
    std::string lowered = Platform::ToLower(text);
    if (_badWords.contains(lowered))
    {
        return false;
    }
    for (std::string_view word : _bruteForceCheckWords)
    {
        if (lowered.find(word) != std::string::npos)
        {
            return false;
        }
    }
    return true;
}

} // namespace OrvaneEngine
