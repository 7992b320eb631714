#pragma once
// Random person names for managers and new player profiles: a forename and a surname drawn
// uniformly from the text resources "Manager.Forenames" and "Manager.Surnames" (one name a line).
// The lists are read once per process, from the graphics folder of the business scene open at that
// moment when it has them, else from the resources' top folder.
#include <memory>
#include <string>
#include <vector>

class NameGenerator
{
public:
    static constexpr const char* kForenamesResource = "Manager.Forenames";
    static constexpr const char* kSurnamesResource = "Manager.Surnames";

    /// The process-wide instance; reads the lists on first use.
    static NameGenerator& getInstance();
    /// A forename and a surname joined by one blank. A missing list is logged and leaves its part out.
    static std::string CreateRandomName();

    const std::vector<std::string>& getForeNames() const { return foreNames; }
    const std::vector<std::string>& getSurNames() const { return surNames; }

private:
    NameGenerator();
    static std::vector<std::string> readList(const std::string& folder, const std::string& resource);
    static std::string draw(const std::vector<std::string>& names);

    std::vector<std::string> foreNames;
    std::vector<std::string> surNames;
};
