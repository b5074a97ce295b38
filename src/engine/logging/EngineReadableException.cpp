/*
 * Builds the log text of a wrapped exception. The constructor takes the cause's message as its
 * own, and ToString then either hands the cause's full text to EditorText or, outside the editor,
 * returns it directly. EditorText works line by line and rewrites the lines that name a source
 * place.
 */
#include "engine/logging/EngineReadableException.h"

#include "platform/core/text/Format.h"
#include "engine/build/Platform.h"

namespace OrvaneEngine
{

// The pointer is copied, not moved, because MessageOf reads it in the same argument list, whose
// evaluation order is unspecified.
CEngineReadableException::CEngineReadableException(std::exception_ptr inner) : COrvaneException(MessageOf(inner), inner) {}

std::string CEngineReadableException::MessageOf(const std::exception_ptr& inner)
{
    if (!inner)
    {
        return {};
    }
    // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers sort it by
    // type.
    try
    {
        std::rethrow_exception(inner);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

std::string CEngineReadableException::ToString() const
{
    if constexpr (CPlatform::IsEditor)
    {
        return EditorText(what(), ExceptionText(InnerException()));
    }
    else
    {
        return InnerException() ? ExceptionText(InnerException()) : COrvaneException::ToString();
    }
}

std::string CEngineReadableException::EditorText(std::string_view message, std::string_view innerText)
{
    constexpr std::string_view marker = "Assets\\";
    std::string text = std::string(message) + "\n";
    if (innerText.empty())
    {
        return text;
    }
    std::size_t start = 0;
    while (true)
    {
        auto end = innerText.find('\n', start);
        std::string piece(innerText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (auto at = piece.find(marker); at != std::string::npos)
        {
            // Splitting starts at the marker, so a drive letter's colon is not counted: "Run() in
            // D:\Game\Assets\Ui\Menu.cpp:42" gives path "Assets\Ui\Menu.cpp", line "42" and head
            // "Run()".
            auto parts = Platform::Split(std::string_view(piece).substr(at), ':');
            std::string path = parts.empty() ? std::string() : parts[0];
            // A place with no ':' after it has no line number; the link then carries an empty one.
            std::string line = parts.size() > 1 ? parts[1] : std::string();
            std::string head = piece.substr(0, piece.find(" in "));
            piece = Platform::Format(Format, head, path, line, path, line);
        }
        text += piece + "\n";
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + 1;
    }
    return text;
}

} // namespace OrvaneEngine
