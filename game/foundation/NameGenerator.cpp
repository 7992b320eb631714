/*
 * Joins a random forename and surname from two lists held by one shared instance. The constructor
 * fills both lists through readList, and CreateRandomName only draws from them, so a scene opened
 * later does not change the names.
 */
#include "game/foundation/NameGenerator.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>
#include <optional>

namespace
{
std::vector<std::string> nonEmptyLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin <= text.size())
    {
        // The last line has no break after it, so npos is cut to the text's size; otherwise end +
        // 1 would wrap to 0 and the loop would start over. In "Anna\r\nBen" the empty stretch
        // between \r and \n is skipped, leaving two names.
        const size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        if (end > begin)
            lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}
} // namespace

NameGenerator& NameGenerator::getInstance()
{
    std::unique_ptr<NameGenerator>& instance = engine::processState<std::unique_ptr<NameGenerator>>();
    if (!instance)
        instance.reset(new NameGenerator());
    return *instance;
}

NameGenerator::NameGenerator()
{
    std::string folder = Service<IGameSceneManager>::get().GetSceneElementPath({}, {}, {});
    if (!folder.empty())
        folder += "/";
    foreNames = readList(folder, kForenamesResource);
    surNames = readList(folder, kSurnamesResource);
}

std::vector<std::string> NameGenerator::readList(const std::string& folder, const std::string& resource)
{
    std::optional<std::string> text = engine::Resources::loadText(folder + resource);
    // Tried again without the folder only when there was one, since the path would otherwise be
    // the same.
    if (!text && !folder.empty())
        text = engine::Resources::loadText(resource);
    std::vector<std::string> names = text ? nonEmptyLines(*text) : std::vector<std::string>{};
    if (names.empty())
        ZylLogger::Error("NameGenerator: the name list " + folder + resource + " is missing or empty");
    return names;
}

std::string NameGenerator::CreateRandomName()
{
    const NameGenerator& names = getInstance();
    const std::string forename = draw(names.foreNames);
    const std::string surname = draw(names.surNames);
    // With one part missing, the other stands alone without a blank.
    if (forename.empty() || surname.empty())
        return forename + surname;
    return forename + " " + surname;
}

std::string NameGenerator::draw(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    return names[static_cast<size_t>(engine::Random::range(0, static_cast<int>(names.size())))];
}
