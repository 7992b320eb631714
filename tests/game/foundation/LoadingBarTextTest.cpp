// The start screen's loading bar, drawn on a first start while the first business loads: its
// percentage reads over the empty and the filled part of the bar alike.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "support/GameScenes.h"
#include "support/ui/DrawnTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

class LoadingBarTextTest : public testsupport::GameSceneFixture
{
protected:
    // A member, so tutorials stay off for the whole test body, scene loading included.
    ScopedTutorialsOff tutorialsOff;

    // Collects the texts drawn on the whole screen and returns the first that matches, or null if
    // none does. The pointer leads into _drawn and is valid only until the next call refills it.
    const engine::test::DrawnText* drawnLabel(const std::string& text)
    {
        engine::Renderer& renderer = *engine->module<engine::Renderer>();
        _drawn = engine::test::drawnTexts(
            {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())});
        for (const engine::test::DrawnText& drawn : _drawn)
            if (drawn.text == text)
                return &drawn;
        return nullptr;
    }

private:
    std::vector<engine::test::DrawnText> _drawn;
};

TEST_F(LoadingBarTextTest, ThePercentageReadsOverTheEmptyAndTheFilledBar)
{
    engine->scenes().loadScene("StartScene");
    std::set<float> fills;
    // The bar is looked up again in each frame, since it may be missing, hidden or gone with its
    // scene. Such frames are skipped, and the fixed frame count ends the loop.
    for (int frame = 0; frame < 4 * engine::SceneManager::kPrepareFrames; ++frame)
    {
        frames(1);
        engine::GameObject* bar = engine::GameObject::find("Canvas/LoadingBar");
        if (!bar || !bar->activeInHierarchy())
            continue;
        const float fill = bar->findChild("Foreground")->getComponent<engine::Image>()->fillAmount();
        const std::string label = bar->findChild("Text")->getComponent<engine::Text>()->text();
        const engine::test::DrawnText* drawn = drawnLabel(label);
        ASSERT_NE(drawn, nullptr) << "\"" << label << "\" is not drawn";
        EXPECT_GE(drawn->contrast, 4.5) << "\"" << label << "\" over a bar filled to " << fill;
        EXPECT_FALSE(drawn->coveredInPart) << "\"" << label << "\"";
        // A set keeps each fill once, so a bar that stands still counts as one.
        fills.insert(fill);
    }
    // Without this the test would pass even if the bar never appeared, because the checks above
    // run only on frames that show it.
    EXPECT_GE(fills.size(), 2u) << "the bar was drawn at fewer than two fills while the business loaded";
}

} // namespace
