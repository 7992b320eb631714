/*
 * Finds sprites by path, first among the sheets registered from code and then in the assets
 * folder. loadAll makes that choice; readFileSheet picks a JSON description, a folder of PNGs or a
 * single PNG, sorts the frames and caches the list. Both maps live as long as the program and hold
 * lists already in frame order, so lookups do not sort again.
 */
#include "engine/anim/SpriteSheets.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

std::map<std::string, std::vector<SpriteRef>>& registered()
{
    static std::map<std::string, std::vector<SpriteRef>> sheets;
    return sheets;
}

// Sheets read from files, by their full file path (tests use their own assets folders).
std::map<std::string, std::vector<SpriteRef>>& fileCache()
{
    static std::map<std::string, std::vector<SpriteRef>> sheets;
    return sheets;
}

// stem is a view into the name passed to splitNumber, so that string must outlive it.
struct NameParts
{
    std::string_view stem;
    bool hasNumber = false;
    unsigned long long number = 0;
};

NameParts splitNumber(std::string_view name)
{
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    NameParts parts{name, false, 0};
    // Eighteen digits fit in the number without overflow; a longer run is compared as plain text.
    // A name made of digits alone gets an empty stem.
    if (digits == name.size() || name.size() - digits > 18)
        return parts;
    parts.stem = name.substr(0, digits);
    parts.hasNumber = true;
    for (size_t i = digits; i < name.size(); ++i)
        parts.number = parts.number * 10 + static_cast<unsigned>(name[i] - '0');
    return parts;
}

std::vector<SpriteRef> readJsonSheet(const std::string& path, const fs::path& file)
{
    std::vector<SpriteRef> sprites;
    auto text = AtomicFile::read(file);
    // With exceptions off, malformed text yields a discarded value, which the next check turns
    // into an error and an empty sheet.
    nlohmann::json doc = nlohmann::json::parse(text ? *text : std::string{}, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array())
    {
        Log::error("SpriteSheets: " + file.string() + " is not a sprite sheet description");
        return sprites;
    }
    const std::string texture = doc.value("texture", path);
    const float ppu = doc.value("pixelsPerUnit", 100.f);
    for (const nlohmann::json& entry : doc["sprites"])
    {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
        {
            Log::error("SpriteSheets: a sprite without a name in " + file.string());
            continue;
        }
        const auto rect = entry.value("rect", std::vector<float>{0.f, 0.f, 0.f, 0.f});
        const auto pivot = entry.value("pivot", std::vector<float>{0.5f, 0.5f});
        if (rect.size() != 4 || pivot.size() != 2)
        {
            Log::error("SpriteSheets: sprite " + entry["name"].get<std::string>() + " in " + file.string() +
                       " needs rect [x, y, w, h] and pivot [x, y]");
            continue;
        }
        sprites.push_back(SpriteSheets::cut(texture, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]},
                                            entry["name"].get<std::string>(), ppu));
    }
    return sprites;
}

std::vector<SpriteRef> readFolderSheet(const std::string& path, const fs::path& folder)
{
    std::vector<SpriteRef> sprites;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing. Subfolders are not entered, and the extension must be lower case.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png")
            sprites.push_back(spriteFromPath(path + "/" + entry.path().stem().string()));
    return sprites;
}

std::vector<SpriteRef> readFileSheet(const std::string& path)
{
    // Refuses two dots in a row anywhere, so "a..b" also gives an empty list.
    if (path.find("..") != std::string::npos)
        return {};
    const fs::path base = Resources::assetsDir() / path;
    const std::string key = base.string();
    if (auto it = fileCache().find(key); it != fileCache().end())
        return it->second;
    std::error_code ec;
    std::vector<SpriteRef> sprites;
    fs::path json = base;
    // Appends where replace_extension would cut: a sheet called hero.v2 looks for hero.v2.json.
    json += ".json";
    fs::path png = base;
    png += ".png";
    // The description wins over a folder of the same name, and the folder over a single PNG.
    if (fs::is_regular_file(json, ec))
        sprites = readJsonSheet(path, json);
    else if (fs::is_directory(base, ec))
        sprites = readFolderSheet(path, base);
    else if (fs::is_regular_file(png, ec))
        sprites.push_back(spriteFromPath(path));
    // Directory order is unspecified, so frames must be sorted; those from a description lose
    // their written order as well.
    SpriteSheets::sortFrames(sprites);
    // An empty result is cached too, so a file added later is not noticed in this run;
    // unregisterSheet does not touch this cache.
    fileCache()[key] = sprites;
    return sprites;
}
} // namespace

// Compares trailing numbers by value, so walk_2 comes before walk_10; with equal stems, the name
// without a number goes first.
bool SpriteSheets::frameOrderLess(std::string_view a, std::string_view b)
{
    const NameParts pa = splitNumber(a);
    const NameParts pb = splitNumber(b);
    if (pa.stem != pb.stem)
        return pa.stem < pb.stem;
    if (pa.hasNumber != pb.hasNumber)
        return !pa.hasNumber;
    if (pa.number != pb.number)
        return pa.number < pb.number;
    return a < b; // "walk_01" and "walk_1": any fixed order
}

void SpriteSheets::sortFrames(std::vector<SpriteRef>& frames)
{
    std::stable_sort(frames.begin(), frames.end(),
                     [](const SpriteRef& x, const SpriteRef& y) { return frameOrderLess(x->name, y->name); });
}

void SpriteSheets::registerSheet(const std::string& path, std::vector<Sprite> sprites)
{
    std::vector<SpriteRef> frames;
    frames.reserve(sprites.size());
    for (Sprite& s : sprites)
        frames.push_back(std::make_shared<Sprite>(std::move(s)));
    sortFrames(frames);
    registered()[path] = std::move(frames);
}

// Frames are numbered from 0, so a count of 3 gives _0, _1 and _2; zero or less registers an empty
// sheet.
void SpriteSheets::registerFrames(const std::string& path, const std::string& baseName, int count)
{
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i)
    {
        const std::string name = baseName + "_" + std::to_string(i);
        sprites.push_back(*spriteFromPath(path + "/" + name));
    }
    registerSheet(path, std::move(sprites));
}

void SpriteSheets::unregisterSheet(const std::string& path)
{
    registered().erase(path);
}

std::vector<SpriteRef> SpriteSheets::loadAll(const std::string& path)
{
    // A registered sheet hides files of the same path, even when it is empty, until it is
    // unregistered.
    if (auto it = registered().find(path); it != registered().end())
        return it->second;
    return readFileSheet(path);
}

// For "ui/icons/coin", the sheet ui/icons is first searched for a sprite named coin. Failing that,
// the whole path is taken as a sheet and its first frame returned, and an empty sheet falls back
// to spriteFromPath.
SpriteRef SpriteSheets::load(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos)
    {
        const std::string name = path.substr(slash + 1);
        for (const SpriteRef& s : loadAll(path.substr(0, slash)))
            if (s->name == name)
                return s;
    }
    std::vector<SpriteRef> own = loadAll(path);
    return own.empty() ? spriteFromPath(path) : own.front();
}

SpriteRef SpriteSheets::cut(const std::string& texturePath, SpriteRect rect, Vec2 pivot, std::string name,
                            float pixelsPerUnit)
{
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texturePath = texturePath;
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

} // namespace engine
