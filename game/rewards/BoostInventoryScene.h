#pragma once
// The object names of the scene "BoostInventoryScene" (built in BoostInventoryScene.cpp). The
// window "BoostInventoryCanvas/SafeAreaPanel/BoostInventoryPanel" holds "TitlePanel" (with
// "ExitButton"), "TabBar" and "Pages"; a page "<Name>Page" under "Pages" is shown by the tab
// "<Name>Tab" under "TabBar" (InventoryTabs).
namespace engine
{
class GameObject;
}

class BoostInventoryScene
{
public:
    static constexpr const char* kCanvas = "BoostInventoryCanvas";
    static constexpr const char* kWindow = "BoostInventoryPanel";
    static constexpr const char* kTabBar = "TabBar";
    static constexpr const char* kBoostsTab = "BoostsTab";
    static constexpr const char* kBoostsPage = "BoostsPage";
    /// The window's path, for taps and lookups.
    static constexpr const char* kWindowPath = "BoostInventoryCanvas/SafeAreaPanel/BoostInventoryPanel";
    /// The boosts page, relative to the window.
    static constexpr const char* kBoostsPagePath = "Pages/BoostsPage";

    /// A row made from the template as the grid's last child, named "Row<its index>" ("Row0" first).
    static engine::GameObject* addRow(engine::GameObject& grid, const char* templatePath);
    /// The mystery-boost buttons and their result panel on a page (MysteryBoostScene.cpp).
    static void buildMysteryBoosts(engine::GameObject& page);
};
