#pragma once
// Fills the numbered placeholders "{0}", "{1}", ... of a localized text with the given values.
#include <string>
#include <vector>

inline std::string fillPlaceholders(std::string text, const std::vector<std::string>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}
