#pragma once

#include <string>

namespace OrvaneEngine
{

/// A part of a text's object that follows each text the wrapper writes (a background that fits the text).
class IUiTextChangeListener
{
public:
    virtual ~IUiTextChangeListener() = default;
    virtual void OnTextChanged(const std::string& text) = 0;
};

} // namespace OrvaneEngine
