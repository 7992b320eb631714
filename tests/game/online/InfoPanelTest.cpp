/*
 * Stores a user id and a secret, opens the panel with the map's info button and checks its texts,
 * its drawn pixels and its closing. Both values are stored before the business and the map open.
 * The texts are read from the scene's objects, while the panel's colour is read from a picture
 * written to the data folder.
 */
#include "game/interface/MapFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "support/ui/UiTestBed.h"

namespace
{

class InfoPanelTest : public MapFixture
{
protected:
    static constexpr const char* kPanel = "Canvas/InfoPanel";
    engine::RectTransform& rectOf(const std::string& path)
    {
        // The path must name an existing object that carries a RectTransform, as both results are
        // used directly.
        return *engine::GameObject::find(path)->getComponent<engine::RectTransform>();
    }
    std::string textOf(const std::string& path)
    {
        return engine::GameObject::find(path)->getComponent<engine::Text>()->text();
    }
};

TEST_F(InfoPanelTest, TheInfoButtonShowsTheUserIdButNeverTheSecret)
{
    engine::PlayerPrefs::SetString("userid", "42");
    SecurePlayerPrefs::SetString("secret", "abcdef");
    openBusiness();
    openMap();
    EXPECT_FALSE(shown(kPanel));
    tapAndWait("Canvas/Top/InfoButton");
    ASSERT_TRUE(shown(kPanel));
    EXPECT_EQ(textOf("Canvas/InfoPanel/UserId"), "RVK42");
    // The stored "abcdef" must not reach the screen, so a fixed text stands in its place.
    EXPECT_EQ(textOf("Canvas/InfoPanel/Secret"), "n/a");
    frames(1);

    const std::filesystem::path picture = dataDir / "info.png";
    ASSERT_TRUE(engine->module<engine::Renderer>()->writePng(picture).ok);
    engine::test::PngPixels pixels(picture);
    ASSERT_TRUE(pixels.loaded());
    engine::RectTransform& panel = rectOf(kPanel);
    const engine::Rect area = panel.rect();
    const engine::Color panelColour = engine::Color::rgba8(30, 25, 25);
    // A corner of the panel clear of its texts shows the panel; its labels lie inside it.
    const engine::Vec2 corner = panel.localToScreen({area.x + 20.f, area.y + 20.f});
    EXPECT_TRUE(engine::test::near(pixels.at(corner.x, corner.y), panelColour, 0.03f));
    // Only each label's centre is tested, so a label may reach past the panel's edge and still
    // pass.
    for (const char* label : {"UserId", "Secret", "CloseButton"})
        EXPECT_TRUE(panel.containsScreenPoint(rectOf(std::string(kPanel) + "/" + label).screenCenter())) << label;

    tapAndWait("Canvas/InfoPanel/CloseButton");
    EXPECT_FALSE(shown(kPanel));
}

} // namespace
