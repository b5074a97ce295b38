#pragma once

namespace OrvaneEngine
{

class CBuiltInResources;

/// Checks the language files against the English one and logs each badly formed line as an error: wrong column
/// counts, missing quotes, forbidden characters, and "<key>" markers, colour tags and "{0}" holes that do not match
/// English (CTranslationFilesLocator finds the files, CTranslationValidationCheckerCsv holds the rules). A check for
/// whoever adds a translation; the game itself never calls it.
class CTranslationValidator final
{
public:
    CTranslationValidator() = delete;

    /// Validates every language of the list file; returns the number of errors logged (0: all files are sound).
    static int ValidateAll(const CBuiltInResources& resources);
};

} // namespace OrvaneEngine
