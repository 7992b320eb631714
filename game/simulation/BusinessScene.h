#pragma once
// The business scenes "Scene_" + id, one for each id of the scene order list, in the build list at
// indexes 1 to 20 in that order (0 is the start scene's). Each has the object "Scripts" with the
// scene's managers, the building, and the HUD canvas "Game_UI" laid out in the 1080 x 1920
// portrait design, with the top bar "Top" (cash, boss money, idle cash) and the bottom bar "Bottom"
// (its buttons are served by the map, HUD and boost screens and the idle manager). Later subsystems add their parts of
// every business scene through addScenePart.
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Scene;
} // namespace engine

class BusinessScene
{
public:
    static constexpr const char* kHudCanvas = "Game_UI";
    static constexpr const char* kTopBar = "Top";
    static constexpr const char* kBottomBar = "Bottom";
    static constexpr const char* kBoostSymbol = "BaseBoostSymbol";
    static constexpr const char* kShopSymbol = "ShopSymbol";
    static constexpr const char* kIdleOverviewButton = "IdleOverviewButton";
    static constexpr const char* kMapSymbol = "MapSymbol";
    static constexpr int kFirstBuildIndex = 1;
    static constexpr const char* kWelcomePack = "WelcomePack";
    static constexpr const char* kWelcomePackShopPanel = "welcomepack";

    /// A later subsystem's part of every business scene: it adds its components to "Scripts" and its
    /// objects to "Game_UI". Parts run after the building and the HUD are built, lower order first.
    using ScenePart = std::function<void(engine::Scene& scene, const std::string& sceneId)>;
    static constexpr int kShopPartOrder = 10;
    static constexpr int kProgressionPartOrder = 20;
    /// Before the interface part: the chest-inventory button and the fly-in counters of the HUD.
    static constexpr int kRewardHudPartOrder = 30;
    /// After every part that places HUD buttons: the interface part collects them for its lock.
    static constexpr int kInterfacePartOrder = 40;
    /// After the interface part, whose HUD holds the calendar button that the rewards part makes glow.
    static constexpr int kRewardsPartOrder = 50;
    /// The online subsystem's tracking components on "Scripts".
    static constexpr int kOnlinePartOrder = 60;
    /// The tutorials, last: their hints go beside controls that every earlier part has placed.
    static constexpr int kTutorialsPartOrder = 100;
    /// Call from a static initialiser (before any scene is built).
    static void addScenePart(int order, ScenePart part);
    /// Takes the parts of that order out and returns them (a test that builds the scenes without
    /// them puts them back with addScenePart when it ends).
    static std::vector<ScenePart> takeSceneParts(int order);

    static void build(engine::Scene& scene, const std::string& sceneId);

private:
    static void buildScripts(engine::Scene& scene);
    static void buildHud(engine::Scene& scene);
    static void buildBoostButtons(engine::GameObject& bottom);
    /// The hidden welcome-pack panel "WelcomePack" (close button; buy opens the shop's panel).
    static void buildWelcomePack(engine::GameObject& hud);
};
