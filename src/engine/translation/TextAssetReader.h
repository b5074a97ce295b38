#pragma once

#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// Reads a text resource line by line, whatever its line ends ("\n", "\r\n" or "\r"); a last line end adds no
/// empty line.
class CTextAssetReader final
{
public:
    explicit CTextAssetReader(std::string_view text) : _text(text) {}

    /// The next line, without its end; false once the text is read.
    bool Next(std::string& line);
    /// How many lines Next has given so far: the number of the last one.
    int LineNumber() const { return _lineNumber; }

private:
    std::string_view _text;
    std::size_t _position = 0;
    int _lineNumber = 0;
};

} // namespace OrvaneEngine
