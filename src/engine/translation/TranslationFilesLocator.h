#pragma once

#include <string>
#include <vector>

namespace OrvaneEngine
{

class CBuiltInResources;

/// One language file: its name in the list ("en", "cs") and its text.
struct STranslationFile
{
    std::string Name;
    std::string Text;
};

/// Finds the language files that the list file "build" names among the built-in resources, English first, since
/// every other file is checked against it.
class CTranslationFilesLocator final
{
public:
    explicit CTranslationFilesLocator(const CBuiltInResources& resources) : _resources(resources) {}

    /// The listed files in the list's order, with "en" moved to the front. A listed file that does not exist is
    /// logged as an error, counted in MissingFiles and stands as an empty text.
    std::vector<STranslationFile> Locate();
    int MissingFiles() const { return _missingFiles; }

private:
    const CBuiltInResources& _resources;
    int _missingFiles = 0;
};

} // namespace OrvaneEngine
