/*
 * Turns YAML text into the CJson tree that the rest of the content code reads, and finds and keeps
 * the files that includes name. ParseYaml lets yaml-cpp build its nodes, then ToJson walks them
 * recursively and leaves the scalars to ScalarToJson. Failures on the way are rethrown as
 * CContentError with the file in front. CIncludedTrees sits on top: it resolves a name with
 * IncludedFile, loads it with LoadYamlFile and keeps the tree for later requests.
 */
#include "platform/content/Yaml.h"

#include "platform/content/Fields.h"
#include "platform/device/Files.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

namespace Platform
{

namespace
{

CJson ScalarToJson(const YAML::Node& node)
{
    const std::string& text = node.Scalar();
    // yaml-cpp gives a quoted or block scalar the tag "!". This test must come first, or a quoted
    // "5", "true" or "" would turn into a number, a boolean or null below.
    if (node.Tag() == "!")
    {
        return CJson(text);
    }
    if (text == "~" || text == "null" || text.empty())
    {
        return CJson();
    }
    if (text == "true" || text == "True")
    {
        return CJson(true);
    }
    if (text == "false" || text == "False")
    {
        return CJson(false);
    }
    std::int64_t integer = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), integer);
    // The number must take up the whole text: "12" is an integer, while "1.5" stops at the point
    // and is tried as a double, and "12px" fails both and stays a text. An integer too large for
    // 64 bits fails here too and becomes a double.
    if (parsed.ec == std::errc{} && parsed.ptr == text.data() + text.size())
    {
        return CJson(integer);
    }
    double number = 0;
    auto real = std::from_chars(text.data(), text.data() + text.size(), number);
    if (real.ec == std::errc{} && real.ptr == text.data() + text.size())
    {
        return CJson(number);
    }
    return CJson(text);
}

CJson ToJson(const YAML::Node& node, int depth)
{
    // Bounds the recursion, so deeply nested input ends in an error instead of exhausting the
    // stack. The document's root is depth 0.
    if (depth > CJson::DefaultMaxDepth)
    {
        throw CContentError("line " + std::to_string(node.Mark().line + 1) + ": nested too deeply");
    }
    switch (node.Type())
    {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined:
        return CJson();
    case YAML::NodeType::Scalar:
        return ScalarToJson(node);
    case YAML::NodeType::Sequence:
    {
        CJson array = CJson::MakeArray();
        for (const auto& item : node)
        {
            array.PushBack(ToJson(item, depth + 1));
        }
        return array;
    }
    case YAML::NodeType::Map:
    {
        CJson object = CJson::MakeObject();
        object.Set("__line", CJson(node.Mark().line + 1));
        for (const auto& item : node)
        {
            // Keys are always read as texts, so a key 5 becomes "5". A key that is itself a list
            // or map makes yaml-cpp throw, which ParseYaml reports.
            object.Set(item.first.as<std::string>(), ToJson(item.second, depth + 1));
        }
        return object;
    }
    }
    return CJson();
}

} // namespace

CJson ParseYaml(std::string_view text, std::string_view file)
{
    try
    {
        return ToJson(YAML::Load(std::string(text)), 0);
    }
    catch (const YAML::Exception& error)
    {
        // Takes msg rather than what(), because what() already carries yaml-cpp's own position.
        // The mark counts lines from 0, hence the 1 added.
        throw CContentError(std::string(file) + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    catch (const CContentError& error)
    {
        throw CContentError(std::string(file) + ":" + error.what());
    }
}

CJson LoadYamlFile(const std::filesystem::path& path, std::string_view name)
{
    const std::string shown = name.empty() ? path.string() : std::string(name);
    const auto text = ReadFile(path);
    if (!text)
    {
        throw CContentError(shown + ": cannot be read");
    }
    return ParseYaml(*text, shown);
}

std::string WithLine(std::string_view where, const CJson& node)
{
    std::string out(where);
    if (const CJson* line = node.IsObject() ? node.Find("__line") : nullptr; line && line->IsInteger())
    {
        out += ":" + std::to_string(line->AsInt());
    }
    return out;
}

// The result owns no text, so it must not outlive where or node.
std::string_view MarkedFile(std::string_view where, const CJson& node)
{
    const CJson* file = node.IsObject() ? node.Find("__file") : nullptr;
    return file && file->IsString() ? std::string_view(file->AsString()) : where;
}

std::string IncludedFile(const std::filesystem::path& content, std::string_view name)
{
    std::string file(name);
    if (!file.ends_with(".yaml"))
    {
        file += ".yaml";
    }
    // A name with ".." anywhere in it skips the search and ends in the same error as a name that
    // is not found.
    if (file.find("..") == std::string::npos)
    {
        for (const char* folder : {"layouts/", "templates/", "scenes/"})
        {
            std::string below = folder + file;
            // The error_code overload makes a path that cannot be examined count as not found
            // instead of throwing, so the next folder is still tried.
            if (std::error_code error; std::filesystem::is_regular_file(content / below, error))
            {
                return below;
            }
        }
    }
    throw CContentError("there is no \"" + std::string(name) + "\" in content/layouts, content/templates or content/scenes");
}

CIncludedTrees::CIncludedTrees(std::filesystem::path content, std::set<std::string>* filesRead)
    : _content(std::move(content)), _filesRead(filesRead)
{
}

const CJson& CIncludedTrees::Find(std::string_view name)
{
    if (auto found = _trees.find(name); found != _trees.end())
    {
        return found->second;
    }
    const std::string below = IncludedFile(_content, name);
    if (_filesRead)
    {
        _filesRead->insert(below);
    }
    // References handed out earlier stay valid, since a std::map never moves its elements when it
    // grows. When loading throws, nothing is stored and a later call tries again, though the file
    // is already in _filesRead.
    return _trees.emplace(std::string(name), LoadYamlFile(_content / below, "content/" + below)).first->second;
}

std::function<const CJson&(std::string_view)> CIncludedTrees::Source()
{
    return [this](std::string_view name) -> const CJson& { return Find(name); };
}

} // namespace Platform
