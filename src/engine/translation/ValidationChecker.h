#pragma once

#include <string>
#include <vector>

namespace OrvaneEngine
{

struct STranslationFile;

/// Checks a language file's lines against the rules of its format.
class IValidationChecker
{
public:
    virtual ~IValidationChecker() = default;

    /// The problems of every line after the header, each as "name: message". The basic check looks at each line
    /// alone; the full one also compares it with the base language read last.
    virtual std::vector<std::string> Validate(const STranslationFile& file, bool doOnlyBasicCheck) = 0;
    /// Takes the file that the others are compared with (English).
    virtual void ReadBaseLanguage(const STranslationFile& file) = 0;
};

} // namespace OrvaneEngine
