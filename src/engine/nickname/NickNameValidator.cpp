/*
 * Judges nicknames by a chain of checks in which the first failure gives the result. The two
 * yes-or-no methods only compare the result of their matching chain with Valid, so the rules
 * themselves live in the two chains. Both chains call the bad-words filter, which is held by
 * reference and must outlive the validator.
 */
#include "engine/nickname/NickNameValidator.h"

#include "platform/core/text/Format.h"
#include "platform/core/text/Utf8.h"
#include "engine/nickname/BadWordsFilter.h"

#include <algorithm>

namespace OrvaneEngine
{

namespace NickNameDetail
{

/// The Unicode white-space characters: a name of only these looks blank.
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsBlank(std::string_view text)
{
    // NextCodePoint moves the position past the character it reads, so the loop has no step of its
    // own. Empty text never enters the loop and counts as blank.
    for (std::size_t at = 0; at < text.size();)
    {
        if (!IsWhiteSpace(Platform::NextCodePoint(text, at)))
        {
            return false;
        }
    }
    return true;
}

} // namespace NickNameDetail

CNickNameValidator::CNickNameValidator(int minNickNameLength, int maxNickNameLength, const CBadWordsFilter& badWordsFilter)
    : _minNickNameLength(minNickNameLength), _maxNickNameLength(maxNickNameLength), _badWordsFilter(badWordsFilter)
{
}

bool CNickNameValidator::IsBannedCharacter(char c)
{
    static constexpr std::string_view banned = "<>\"%;')(&\n\t\r\\";
    // Testing single bytes is enough for UTF-8: the banned characters are all ASCII, while the
    // bytes of a multi-byte character are all 0x80 or above.
    return banned.find(c) != std::string_view::npos;
}

bool CNickNameValidator::IsNickNameValid(std::string_view nickName) const
{
    return GetValidationResult(nickName) == ENickNameValidationResult::Valid;
}

bool CNickNameValidator::IsNicknameValidAllowShort(std::string_view nickName) const
{
    return GetValidationResultAllowShort(nickName) == ENickNameValidationResult::Valid;
}

ENickNameValidationResult CNickNameValidator::GetValidationResult(std::string_view nickName) const
{
    if (!_badWordsFilter.IsWorldWalid(nickName))
    {
        return ENickNameValidationResult::InvalidCharacters;
    }
    // Tested before the length and the outer spaces, so that a name of one space is reported as
    // Empty, not as TooShort or InvalidCharacters.
    if (NickNameDetail::IsBlank(nickName))
    {
        return ENickNameValidationResult::Empty;
    }
    // A character above U+FFFF counts as two units: with a maximum of 3, two such characters give
    // 4 and are TooLong.
    auto length = static_cast<long long>(Platform::Utf16Length(nickName));
    if (length < _minNickNameLength)
    {
        return ENickNameValidationResult::TooShort;
    }
    if (length > _maxNickNameLength)
    {
        return ENickNameValidationResult::TooLong;
    }
    if (nickName.starts_with(' ') || nickName.ends_with(' '))
    {
        return ENickNameValidationResult::InvalidCharacters;
    }
    if (std::any_of(nickName.begin(), nickName.end(), IsBannedCharacter))
    {
        return ENickNameValidationResult::InvalidCharacters;
    }
    return ENickNameValidationResult::Valid;
}

// With a minimum of 3, "ab" is Valid here but TooShort in GetValidationResult. A rule meant for
// both must be added to both chains.
ENickNameValidationResult CNickNameValidator::GetValidationResultAllowShort(std::string_view nickName) const
{
    if (!_badWordsFilter.IsWorldWalid(nickName))
    {
        return ENickNameValidationResult::InvalidCharacters;
    }
    if (NickNameDetail::IsBlank(nickName))
    {
        return ENickNameValidationResult::Empty;
    }
    if (static_cast<long long>(Platform::Utf16Length(nickName)) > _maxNickNameLength)
    {
        return ENickNameValidationResult::TooLong;
    }
    if (std::any_of(nickName.begin(), nickName.end(), IsBannedCharacter))
    {
        return ENickNameValidationResult::InvalidCharacters;
    }
    return ENickNameValidationResult::Valid;
}

} // namespace OrvaneEngine
