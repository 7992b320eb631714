// The art list in assets/ART.md against the game: every sprite path a registered scene or template
// shows is listed, and each listed path says truly whether its file exists; every clip the game
// plays has a sound file that is audible and short.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tintable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "support/GameScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

/// The sprite list of ART.md: each table row "| `path` | yes |" (or "no") below "## Sprite list".
std::map<std::string, bool> artList()
{
    std::ifstream in(engine::Resources::assetsDir() / "ART.md");
    std::map<std::string, bool> list;
    bool inList = false;
    for (std::string line; std::getline(in, line);)
    {
        if (line.rfind("## ", 0) == 0)
            inList = line == "## Sprite list";
        if (!inList || line.rfind("| `", 0) != 0)
            continue;
        const size_t end = line.find('`', 3);
        const size_t bar = line.find('|', end);
        if (end == std::string::npos || bar == std::string::npos)
            continue;
        std::string mark = line.substr(bar + 1);
        mark.erase(0, mark.find_first_not_of(' '));
        list[line.substr(3, end - 3)] = mark.rfind("yes", 0) == 0;
    }
    return list;
}

bool hasArtFile(const std::string& path)
{
    const fs::path base = engine::Resources::assetsDir() / path;
    std::error_code ec;
    return fs::is_regular_file(fs::path(base).concat(".svg"), ec) ||
           fs::is_regular_file(fs::path(base).concat(".png"), ec);
}

/// What the loaded scenes hold: the sprite paths of every drawn component and the clip paths of
/// every audio source, inactive objects included.
struct Requested
{
    std::set<std::string> sprites;
    std::set<std::string> clips;
    /// The largest rect (design units) a UI image showed each sprite in, for the list's size column.
    std::map<std::string, engine::Vec2> sizes;

    void collect(const engine::GameObject& object)
    {
        for (const auto& component : object.components())
        {
            if (const auto* drawn = dynamic_cast<const engine::Tintable*>(component.get()))
                if (engine::SpriteRef sprite = drawn->sprite(); sprite && !sprite->texturePath.empty())
                {
                    sprites.insert(sprite->texturePath);
                    noteSize(sprite->texturePath, dynamic_cast<const engine::Graphic*>(component.get()));
                }
            if (const auto* source = dynamic_cast<const engine::AudioSource*>(component.get());
                source && source->clip())
                clips.insert(source->clip()->path());
        }
        for (const auto& child : object.children())
            collect(*child);
    }
    void noteSize(const std::string& path, const engine::Graphic* graphic)
    {
        engine::RectTransform* rt = graphic ? graphic->rectTransform() : nullptr;
        if (!rt)
            return;
        engine::Vec2& size = sizes[path];
        size = {std::max(size.x, rt->rect().width), std::max(size.y, rt->rect().height)};
    }
    void collect(const engine::SceneManager& scenes)
    {
        for (size_t i = 0; i < scenes.sceneCount(); ++i)
            for (const engine::GameObject* root : scenes.sceneAt(i)->rootObjects())
                collect(*root);
    }
};

/// Why the clip's sound file fails the game: missing, not 16-bit PCM WAV, silent, or longer than
/// `maxSeconds`; empty when it passes.
std::string soundFileFault(const std::string& clip, double maxSeconds)
{
    std::ifstream in(engine::Resources::assetsDir() / (clip + ".wav"), std::ios::binary);
    if (!in)
        return "no file assets/" + clip + ".wav";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at)
    {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                     static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                     static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
    };
    auto u16 = [&](size_t at)
    {
        return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                 << 8);
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return "not a WAV file";
    uint32_t rate = 0, frameBytes = 0;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id = bytes.substr(at, 4);
        const size_t size = u32(at + 4), body = at + 8;
        if (body + size > bytes.size())
            return "a chunk runs past the end of the file";
        if (id == "fmt ")
        {
            if (size < 16 || u16(body) != 1 || u16(body + 14) != 16)
                return "not 16-bit PCM";
            rate = u32(body + 4);
            frameBytes = u16(body + 12);
        }
        else if (id == "data")
        {
            if (rate == 0 || frameBytes == 0)
                return "no format before the samples";
            const double seconds = static_cast<double>(size) / frameBytes / rate;
            if (seconds > maxSeconds)
                return "lasts " + std::to_string(seconds) + " s";
            int peak = 0;
            for (size_t s = body; s + 1 < body + size; s += 2)
                peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(u16(s)))));
            // About -30 dB below full scale: anything quieter is not heard on a phone.
            return peak < 1000 ? "silent (peak " + std::to_string(peak) + ")" : "";
        }
        at = body + size + (size & 1u);
    }
    return "no samples";
}

/// The music loops and may run longer; every other clip is a short effect.
double longestClipSeconds(const std::string& clip)
{
    return clip.find("Music") != std::string::npos ? 30.0 : 3.0;
}

class ArtRun : public testsupport::GameSceneFixture
{
protected:
    /// Runs the scene as the smoke test does (a dialog over the first business) and gathers what
    /// it holds after loading and every half second of three.
    Requested run(const std::string& name)
    {
        Requested requested;
        openAsThePlayerDoes(name);
        for (int step = 0; step <= 6; ++step)
        {
            requested.collect(engine->scenes());
            gameSeconds(0.5);
        }
        return requested;
    }
    /// Lines to paste into the list for what it lacks.
    static std::string missingRows(const Requested& requested, const std::map<std::string, bool>& list)
    {
        std::ostringstream rows;
        for (const std::string& path : requested.sprites)
            if (!list.count(path))
            {
                const auto size = requested.sizes.find(path);
                rows << "| `" << path << "` | " << (hasArtFile(path) ? "yes" : "no") << " | ";
                if (size != requested.sizes.end())
                    rows << std::lround(size->second.x) << " x " << std::lround(size->second.y);
                rows << " |\n";
            }
        return rows.str();
    }
};

class ArtOfEveryScene : public ArtRun, public ::testing::WithParamInterface<std::string>
{
};
} // namespace

TEST_P(ArtOfEveryScene, ListsEverySpriteTheSceneShowsAndHasEveryClipItPlays)
{
    const Requested requested = run(GetParam());
    EXPECT_EQ(missingRows(requested, artList()), "") << "rows missing from the sprite list of assets/ART.md";
    for (const std::string& clip : requested.clips)
        EXPECT_EQ(soundFileFault(clip, longestClipSeconds(clip)), "") << clip;
}

INSTANTIATE_TEST_SUITE_P(Game, ArtOfEveryScene, ::testing::ValuesIn(testsupport::gameScenes()),
                         testsupport::sceneCaseName);

TEST_F(ArtRun, ListsEverySpriteOfEveryTemplate)
{
    // A business registers the templates of its effects when it is built.
    openAsThePlayerDoes("Scene_A1");
    Requested requested;
    for (const std::string& path : engine::Resources::templatePaths())
    {
        engine::GameObject* clone = engine::Resources::instantiate(path);
        ASSERT_NE(clone, nullptr) << path;
        frames(1);
        requested.collect(*clone);
        engine::GameObject::destroy(clone);
        frames(1);
    }
    EXPECT_FALSE(requested.sprites.empty());
    EXPECT_EQ(missingRows(requested, artList()), "") << "rows missing from the sprite list of assets/ART.md";
}

// Staffed, a business moves its figures through the frames of their sheets, which it does not show
// while it stands still: the list holds those frames too.
TEST_F(ArtRun, ListsEveryFrameTheFiguresOfAStaffedBusinessShow)
{
    openAsThePlayerDoes("Scene_A1");
    IdleManager& idle = *IdleManager::find();
    ASSERT_NE(idle.lookups().getFloorIdle(-1), nullptr);
    idle.lookups().getFloorIdle(-1)->hireManagerAndReturnIndex(IdleNumber(0.0));
    for (const char* stage : {IdleManager::kElevatorObject, IdleManager::kBaseObject})
        engine::GameObject::find(stage)->getComponent<IdleBase>()->hireManagerAndReturnIndex(IdleNumber(0.0));
    Requested requested;
    for (int step = 0; step < 400; ++step)
    {
        requested.collect(engine->scenes());
        frames(4);
    }
    EXPECT_GT(idle.getCurrentIdleCash().getValue(), 0.0) << "the managers work";
    EXPECT_EQ(missingRows(requested, artList()), "") << "rows missing from the sprite list of assets/ART.md";
}

TEST(ArtList, SaysTrulyWhichPathsHaveTheirFile)
{
    const std::map<std::string, bool> list = artList();
    ASSERT_GT(list.size(), 50u) << "the sprite list of assets/ART.md was not read";
    for (const auto& [path, marked] : list)
        EXPECT_EQ(marked, hasArtFile(path)) << path << " (run scripts/art_list.py to mark the list anew)";
}
