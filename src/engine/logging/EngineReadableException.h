#pragma once

#include "engine/logging/OrvaneException.h"

#include <exception>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// Wraps a caught exception for the error log. Inside the editor its text turns the source locations of the
/// cause's stack into links; on a device it is the cause's own text.
class CEngineReadableException final : public COrvaneException
{
public:
    static constexpr std::string_view Format = "{0} in <a href=\"{1}\" line=\"{2}\">{3}:{4}</a>";

    explicit CEngineReadableException(std::exception_ptr inner);

    std::string ToString() const override;

    /// The editor form: the message, then each line of the cause's text, those naming a place under Assets\ as links.
    static std::string EditorText(std::string_view message, std::string_view innerText);

private:
    static std::string MessageOf(const std::exception_ptr& inner);
};

} // namespace OrvaneEngine
