// Every registered scene, opened as the player meets it on a new game, drawn: each text of the
// game can be read (a contrast of at least 4.5:1 against the pixels drawn under its ink), stays
// inside its rectangle, and neither lies on another text nor is partly covered by a shape drawn
// over it; so does the first business late in a game, whose figures have grown. Placeholder labels
// (art standing in for a missing picture) are not texts of the game.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyBucket.h"
#include "support/GameScenes.h"
#include "support/ui/DrawnTexts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using engine::test::DrawnText;

constexpr double kLeastContrast = 4.5;
/// Design units a text's laid-out lines may pass its rectangle by (rounding of glyph advances).
constexpr float kFitSlack = 2.f;

std::string at(const engine::Rect& r)
{
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

/// The path of the active Text reading `drawn` whose screen rectangle holds the middle of its ink, for
/// failure messages.
std::string ownerOf(const DrawnText& drawn, engine::GameObject& object)
{
    if (!object.activeInHierarchy())
        return "";
    if (auto* text = object.getComponent<engine::Text>(); text && text->text().find(drawn.text) != std::string::npos)
        if (engine::RectTransform* rt = object.getComponent<engine::RectTransform>();
            rt && rt->worldQuad().bounds().contains(drawn.ink.center()))
            return object.path();
    for (const auto& child : object.children())
        if (std::string found = ownerOf(drawn, *child); !found.empty())
            return found;
    return "";
}

/// The active texts whose laid-out lines pass their rectangle: wider than it, or more lines than it
/// holds (the lines below are cut, or spill where the text overflows).
void collectSpills(engine::GameObject& object, std::vector<std::string>& out)
{
    if (!object.activeSelf())
        return;
    if (auto* text = object.getComponent<engine::Text>(); text && text->enabled() && !text->text().empty())
        if (engine::RectTransform* rt = object.getComponent<engine::RectTransform>())
        {
            const engine::TextBlock& block = text->laidOut();
            const engine::Rect r = rt->rect();
            const bool tooWide = block.width > r.width + kFitSlack;
            const bool tooTall = block.lines.size() > 1 && block.height > r.height + kFitSlack;
            if (tooWide || tooTall)
                out.push_back(object.path() + " \"" + text->text() + "\" needs " + std::to_string(block.width) + " x " +
                              std::to_string(block.height) + " in " + at(r));
        }
    for (const auto& child : object.children())
        collectSpills(*child, out);
}

class TextChecks : public testsupport::GameSceneFixture
{
protected:
    std::vector<DrawnText> drawnTexts()
    {
        engine::Renderer& renderer = *engine->module<engine::Renderer>();
        return engine::test::drawnTexts(
            {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())});
    }
    std::string owner(const DrawnText& drawn)
    {
        engine::SceneManager& scenes = engine->scenes();
        for (size_t i = 0; i < scenes.sceneCount(); ++i)
            if (scenes.sceneAt(i)->isLoaded())
                for (engine::GameObject* root : scenes.sceneAt(i)->rootObjects())
                    if (std::string found = ownerOf(drawn, *root); !found.empty())
                        return found;
        return "?";
    }
    std::vector<std::string> spills()
    {
        std::vector<std::string> found;
        engine::SceneManager& scenes = engine->scenes();
        for (size_t i = 0; i < scenes.sceneCount(); ++i)
            if (scenes.sceneAt(i)->isLoaded())
                for (engine::GameObject* root : scenes.sceneAt(i)->rootObjects())
                    collectSpills(*root, found);
        return found;
    }
    /// Each text drawn now reads against what lies under its ink, stays in its rectangle and lies on no other.
    void expectEveryTextReadable()
    {
        const std::vector<DrawnText> texts = drawnTexts();
        for (const DrawnText& t : texts)
        {
            if (t.label)
                continue;
            EXPECT_GE(t.contrast, kLeastContrast) << owner(t) << " \"" << t.text << "\" at " << at(t.ink);
            EXPECT_FALSE(t.coveredInPart)
                << owner(t) << " \"" << t.text << "\" at " << at(t.ink) << " is partly covered";
        }
        const std::vector<engine::test::TextPair> pairs = engine::test::overlappingTexts(texts);
        EXPECT_TRUE(pairs.empty()) << engine::test::describe(pairs);
        for (const std::string& spill : spills())
            ADD_FAILURE() << spill;
    }
};

class EveryTextReadableTest : public TextChecks, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(EveryTextReadableTest, EachTextReadsStaysInItsRectangleAndLiesOnNoOther)
{
    openAsThePlayerDoes(GetParam());
    frames(3);
    expectEveryTextReadable();
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryTextReadableTest, ::testing::ValuesIn(testsupport::gameScenes()),
                         testsupport::sceneCaseName);

// The first business late in a game: its floor at a three-digit level with a full bucket, the
// elevator and the base far up, cash and boss money past a million millions. Every text still reads
// and fits: a figure grows into its rectangle, and the bucket's amount reads over the worker who
// walks up to it.
TEST_F(TextChecks, TheFirstBusinessOfALateGameReadsToo)
{
    openAsThePlayerDoes("Scene_A1");
    TutorialSettings::getInstance().SetInt("A1", 40);
    GameManager& game = *GameManager::find();
    game.addCashMoney(IdleNumber(3.3e27));
    GameManager::addBossMoney(1234567);
    engine::GameObject& floor =
        *engine::GameObject::find("Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -1");
    const engine::Image& plate = *floor.findChild("MoneyBucket/TextPlate")->getComponent<engine::Image>();
    EXPECT_FALSE(plate.isActiveAndEnabled()) << "the empty bucket's hidden amount leaves no plate";
    floor.getComponent<FloorIdle>()->getIdleManagerIdle()->idleLevel = 318;
    floor.findChild("MoneyBucket")->getComponent<MoneyBucket>()->setIdleMoney(IdleNumber(6.6e16));
    for (const char* stage : {IdleManager::kElevatorObject, IdleManager::kBaseObject})
        engine::GameObject::find(stage)->getComponent<IdleBase>()->getIdleManagerIdle()->idleLevel = 288;
    gameSeconds(0.6);
    ASSERT_GT(game.getCashMoney().getValue(), 1e27);
    EXPECT_TRUE(plate.isActiveAndEnabled());
    expectEveryTextReadable();
}
} // namespace
