/*
 * Cuts a text into lines by moving a position past each line and its end; the text is only viewed,
 * so it must outlive the reader.
 */
#include "engine/translation/TextAssetReader.h"

namespace OrvaneEngine
{

bool CTextAssetReader::Next(std::string& line)
{
    if (_position >= _text.size())
    {
        return false;
    }
    const auto end = _text.find_first_of("\r\n", _position);
    if (end == std::string_view::npos)
    {
        line.assign(_text.substr(_position));
        _position = _text.size();
    }
    else
    {
        line.assign(_text.substr(_position, end - _position));
        // In "ab\r\ncd" the end is at 2 and the next line starts at 4.
        const bool crLf = _text[end] == '\r' && end + 1 < _text.size() && _text[end + 1] == '\n';
        _position = end + (crLf ? 2 : 1);
    }
    ++_lineNumber;
    return true;
}

} // namespace OrvaneEngine
