#pragma once
// The building of a business scene in the 1080 x 1920 portrait design, with placeholder art from
// the scene's graphics folder ("SceneElements_" + letter + "1"). The building is UI under the root
// canvas "Canvas" (taps reach UI objects only), inside a vertical scroll view whose content starts
// with the ground level at the top and the floors below it:
//
//   Canvas/ScrollView/ScrollContents/House                      HouseController
//     ElevatorManager, BaseManager, ElevatorMoneyAmount/number
//     Sky                                                       MoneyTransportController
//       SkyScraper/Entrance/LevelButton/Text, SkyScraperEntranceMoneyReceiver/{Text,COIN},
//       TransferStation/{Image,Text}, GetAwayCar/Driver/{Image,Text}, Base/{Entrance,basedoor,BaseMoneyText}
//     Hell/HellContent
//       ElevatorSidewalls/shaft_connection_sidewalls_start/shaft_connection_sidewalls/shaft_end_sidewalls
//       Elevator                                                ElevatorController
//         Lift/{LiftFillLevelBackground,MoneyCollector/{Text,COIN}}, LevelButton/Text
//       HellFloorgrid                                           FloorController, one column grid
//         Floor -1 ... Floor -30                                FloorIdle, FloorEffects, Animator
//
// The scene must bring "Scripts" (GameManager and the scene's managers); a root "Canvas" that the
// scene made already is used (the scroll view becomes its first child, so a HUD stays on top).
#include "engine/core/Scene.h"

#include <string>

class BusinessBuilding
{
public:
    static constexpr int kFloorCount = 30;
    static constexpr float kWidth = 1080.f;
    /// The ground level: the sky part above the first floor.
    static constexpr float kSkyHeight = 760.f;
    static constexpr float kShaftLeft = 20.f;
    static constexpr float kShaftWidth = 220.f;
    static constexpr float kGridLeft = 260.f;
    static constexpr float kGridTopPadding = 20.f;
    static constexpr float kGridSpacing = 16.f;
    static constexpr float kBottomMargin = 40.f;
    static constexpr const char* kScrollView = "ScrollView";
    static constexpr const char* kScrollContents = "ScrollContents";
    static constexpr const char* kHouse = "House";

    /// Builds the building into the scene and returns its root object "House".
    static engine::GameObject& build(engine::Scene& scene, const std::string& sceneId);

    /// The height of the underground part and of the whole scroll content, in design units.
    static float hellHeight();
    static float contentHeight();
    /// The top of floor `number` (1 for the top floor) below the content's top, in design units.
    static float floorTop(int number);

private:
    static engine::GameObject& buildScrollContents(engine::Scene& scene);
    static void buildScaleProbe(engine::GameObject& canvas);
    static void buildSky(engine::GameObject& house, const std::string& sceneId);
    static void buildHell(engine::GameObject& house, const std::string& sceneId);
    static void buildElevator(engine::GameObject& content, const std::string& sceneId);
    static void buildFloorGrid(engine::GameObject& content, const std::string& sceneId);
};
