// The HUD of the first business and its building as a player sees them: no two of the HUD's
// tappable objects lie over each other, and none lies over the buttons of the second floor just
// bought (where the game leaves the view then), so a tap meant for one never lands on another.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/interface/HudFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{
using interfacetest::HudFixture;

struct Tappable
{
    std::string path;
    engine::Rect rect;
};

class HudOverlapTest : public HudFixture
{
protected:
    /// The shown, interactable buttons below the root, their rectangles cut to `within` if given.
    static std::vector<Tappable> tappables(const char* root, const engine::Rect* within)
    {
        std::vector<Tappable> found;
        engine::GameObject* top = engine::GameObject::find(root);
        if (!top)
            return found;
        for (engine::Button* b : top->getComponentsInChildren<engine::Button>(false))
        {
            engine::GameObject& object = b->gameObject();
            auto* rect = object.getComponent<engine::RectTransform>();
            if (!rect || !object.activeInHierarchy() || !b->interactable())
                continue;
            engine::Rect r = rect->worldQuad().bounds();
            if (within)
                r = engine::Rect::intersect(r, *within);
            if (r.width > 0.f && r.height > 0.f)
                found.push_back({object.path(), r});
        }
        return found;
    }
    /// Every pair of `a` and `b` objects that overlap (a pair within one button left out).
    static std::string overlaps(const std::vector<Tappable>& a, const std::vector<Tappable>& b)
    {
        std::ostringstream out;
        for (const Tappable& x : a)
            for (const Tappable& y : b)
            {
                const bool same =
                    x.path == y.path || y.path.rfind(x.path + "/", 0) == 0 || x.path.rfind(y.path + "/", 0) == 0;
                const engine::Rect both = engine::Rect::intersect(x.rect, y.rect);
                const bool counted = &a != &b || x.path < y.path; // a pair of one list once
                if (!same && counted && both.width > 1.f && both.height > 1.f)
                    out << x.path << " over " << y.path << " at (" << both.x << ", " << both.y << ", " << both.width
                        << " x " << both.height << ")\n";
            }
        return out.str();
    }
    static std::vector<Tappable> hud() { return tappables("Game_UI", nullptr); }
    /// The tappable objects of floor n where the building shows.
    static std::vector<Tappable> floorButtons(int n)
    {
        const engine::Rect view =
            engine::GameObject::find("Canvas/ScrollView")->getComponent<engine::RectTransform>()->worldQuad().bounds();
        return tappables((std::string(kFloorGrid) + "/Floor -" + std::to_string(n)).c_str(), &view);
    }
};

TEST_F(HudOverlapTest, NoTwoHudButtonsOverlapAndNoneCoversTheSecondFloorJustBought)
{
    openBusiness();
    TutorialSettings::getInstance().SetInt("A1", 23); // the glide buttons show
    frames(2);
    const std::vector<Tappable> atStart = hud();
    EXPECT_EQ(overlaps(atStart, atStart), "") << "the HUD at the start";
    EXPECT_EQ(overlaps(atStart, floorButtons(1)), "") << "the first floor at the start";
    buyFloor(2);
    gameSeconds(3.0);
    const std::vector<Tappable> now = hud();
    ASSERT_FALSE(floorButtons(2).empty()) << "floor 2 shows";
    EXPECT_EQ(overlaps(now, now), "") << "the HUD after floor 2 is bought";
    EXPECT_EQ(overlaps(now, floorButtons(2)), "") << "floor 2 just bought";
}
} // namespace
