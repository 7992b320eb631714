/*
 * Drives the menu switcher with taps and back-key presses on the menu scene loaded by the
 * constructor, then checks which menu can be found in the scene. Two of the tests also compare
 * that with the index the manager itself reports. The lookup finds nothing for a hidden menu, and
 * `shownMenu` depends on that.
 */
#include "NavigationFixture.h"

#include "engine/core/GameObject.h"
#include "game/foundation/UIManager.h"

namespace navtest
{
namespace
{

class UIManagerTest : public NavigationFixture
{
protected:
    UIManagerTest() { loadBase(kMenus); }

    /// The index of the one menu shown, or -1 when not exactly one is.
    int shownMenu() const
    {
        int shown = -1;
        for (int i = 0; i < kMenuCount; ++i)
            if (engine::GameObject::find("MenuCanvas/Menu" + std::to_string(i)))
            {
                // A second hit ends the search with -1: with menus 0 and 2 both found, the loop
                // stops at i = 2.
                if (shown != -1)
                    return -1;
                shown = i;
            }
        return shown;
    }
};

TEST_F(UIManagerTest, AMenuButtonShowsItsMenuAloneAndTheBackKeyReturnsToTheFirst)
{
    EXPECT_TRUE(UIManager::canUseBackButton());
    EXPECT_TRUE(tap("MenuCanvas/Menu0/ToMenu2").clicked());
    EXPECT_EQ(shownMenu(), 2);
    EXPECT_EQ(UIManager::currentMenu(), 2);
    pressBack();
    EXPECT_EQ(shownMenu(), 0);
    EXPECT_EQ(UIManager::currentMenu(), 0);
}

TEST_F(UIManagerTest, TheBackKeyKeepsWorkingAfterSeveralSwitches)
{
    for (int menu = 1; menu < kMenuCount; ++menu)
    {
        // Each round taps a button of menu 0, so the previous back press must have returned there.
        ASSERT_TRUE(tap("MenuCanvas/Menu0/ToMenu" + std::to_string(menu)).clicked());
        EXPECT_EQ(shownMenu(), menu);
        pressBack();
        EXPECT_EQ(shownMenu(), 0) << "back from menu " << menu;
    }
    pressBack();
    EXPECT_EQ(shownMenu(), 0) << "the first menu has nothing to go back to";
    EXPECT_EQ(loadedScenes(), (std::vector<std::string>{kMenus}));
}

TEST_F(UIManagerTest, AMenuIndexOutsideTheListIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(tap("MenuCanvas/Menu0/ToMenu1").clicked());
    UIManager* menus = engine::GameObject::find("Scripts")->getComponent<UIManager>();
    // Starting from menu 1 tells a refusal apart from a fall back to the first menu.
    for (int bad : {-1, kMenuCount})
    {
        log.clear();
        menus->ChangeUI(bad);
        EXPECT_TRUE(log.contains("ChangeUI: no UI object", engine::LogLevel::Error)) << bad;
        EXPECT_EQ(shownMenu(), 1);
        EXPECT_EQ(UIManager::currentMenu(), 1);
    }
}

} // namespace
} // namespace navtest
