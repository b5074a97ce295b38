#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace OrvaneEngine
{

class CBadWordsFilter;

enum class ENickNameValidationResult : std::int32_t
{
    Valid = 0,
    Empty = 1,
    TooShort = 2,
    TooLong = 3,
    InvalidCharacters = 4,
};
ENUM_NAMES(ENickNameValidationResult, Valid, Empty, TooShort, TooLong, InvalidCharacters)

/// Checks a player-chosen nickname before it is accepted.
class INickNameValidator
{
public:
    virtual ~INickNameValidator() = default;
    virtual int MinNickNameLength() const = 0;
    virtual int MaxNickNameLength() const = 0;
    virtual bool IsNickNameValid(std::string_view nickName) const = 0;
    virtual bool IsNicknameValidAllowShort(std::string_view nickName) const = 0;
    virtual ENickNameValidationResult GetValidationResult(std::string_view nickName) const = 0;
};

/// A nickname must pass the bad-words filter, hold more than white space, keep within the length limits (counted in
/// UTF-16 units, as the server counts them), neither start nor end with a space, and hold none of the characters that
/// could break markup, text formats or queries. An offensive name is reported as InvalidCharacters.
class CNickNameValidator final : public INickNameValidator
{
public:
    CNickNameValidator(int minNickNameLength, int maxNickNameLength, const CBadWordsFilter& badWordsFilter);

    int MinNickNameLength() const override { return _minNickNameLength; }
    int MaxNickNameLength() const override { return _maxNickNameLength; }
    bool IsNickNameValid(std::string_view nickName) const override;
    bool IsNicknameValidAllowShort(std::string_view nickName) const override;
    /// The first failing check decides: bad words, empty, too short, too long, a leading or trailing space, a banned
    /// character.
    ENickNameValidationResult GetValidationResult(std::string_view nickName) const override;
    /// The same without the minimum length and the leading or trailing space checks.
    ENickNameValidationResult GetValidationResultAllowShort(std::string_view nickName) const;

    /// < > " % ; ' ) ( & line feed, tab, carriage return and backslash.
    static bool IsBannedCharacter(char c);

private:
    int _minNickNameLength;
    int _maxNickNameLength;
    const CBadWordsFilter& _badWordsFilter;
};

} // namespace OrvaneEngine
