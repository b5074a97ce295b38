/*
 * Runs the language files through three gates: the loader's parser for each file, a basic check of
 * the first file, then a full check of the rest against it. A failure in either of the first two
 * ends the run early, while the last gathers the problems of all remaining files. The returned
 * count also includes the files the locator gives as missing.
 */
#include "engine/translation/TranslationValidator.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/translation/TranslationData.h"
#include "engine/translation/TranslationFilesLocator.h"
#include "engine/translation/TranslationValidationCheckerCsv.h"

namespace OrvaneEngine
{

int CTranslationValidator::ValidateAll(const CBuiltInResources& resources)
{
    CTranslationFilesLocator locator(resources);
    const auto files = locator.Locate();
    if (files.empty())
    {
        Platform::LogError("No supported languages found in localizations");
        return 1;
    }
    // Begins at the locator's count: with 1 missing file and one parse failure, which is reported
    // as two messages, the result is 3.
    int errorCount = locator.MissingFiles();
    auto report = [&errorCount](const std::string& message)
    {
        // The message is an argument, not the format, so a "{0}" inside it is printed as it
        // stands.
        Platform::LogError("{}", message);
        ++errorCount;
    };
    // The loader's own reading comes first: a file it cannot read ends the run.
    for (const auto& file : files)
    {
        try
        {
            CTranslationData data;
            data.Parse(file.Text, true);
        }
        catch (const std::exception& error)
        {
            report(Platform::Format("Parsing of language {0} failed", file.Name));
            report(error.what());
            return errorCount;
        }
    }
    CTranslationValidationCheckerCsv checker;
    const auto& english = files.front();
    Platform::LogInfo("{}", "VALIDATING: " + Platform::ToUpper(english.Name));
    // Only the basic check can run here, as the checker has no base language until
    // ReadBaseLanguage below.
    const auto baseErrors = checker.Validate(english, true);
    Platform::LogInfo("{}", "END OF VALIDATION: " + Platform::ToUpper(english.Name));
    if (!baseErrors.empty())
    {
        // English is every other file's reference: a broken line there stops the run.
        report(baseErrors.front());
        return errorCount;
    }
    Platform::LogInfo("{}", "Parsing base language: " + Platform::ToUpper(english.Name));
    checker.ReadBaseLanguage(english);
    Platform::LogInfo("{}", "Parsing finished: " + Platform::ToUpper(english.Name));
    for (std::size_t i = 1; i < files.size(); ++i)
    {
        Platform::LogInfo("{}", "VALIDATING: " + Platform::ToUpper(files[i].Name));
        for (const auto& error : checker.Validate(files[i], false))
        {
            report(error);
        }
        Platform::LogInfo("{}", "END OF VALIDATION: " + Platform::ToUpper(files[i].Name));
    }
    return errorCount;
}

} // namespace OrvaneEngine
