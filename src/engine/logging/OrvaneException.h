#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace OrvaneEngine
{

/// The engine library's exception base: a message and, optionally, the exception that caused it.
class COrvaneException : public std::runtime_error
{
public:
    explicit COrvaneException(const std::string& message) : std::runtime_error(message) {}
    COrvaneException(const std::string& message, std::exception_ptr inner) : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return _inner; }

    /// The text that a log prints for the exception: its class and message, then the inner exception's text.
    virtual std::string ToString() const;

private:
    std::exception_ptr _inner;
};

/// The text form of any exception: "class: message", followed by " ---> " and the cause's text where there is one.
std::string ExceptionText(const std::exception& error);
std::string ExceptionText(const std::exception_ptr& error);

} // namespace OrvaneEngine
