// The tutorials' part of the business scenes other than the first: each carrier gets its tutorial
// component on "Scripts" and its hint objects (TutorialCanvas): the message panel with its pages,
// the Don's pictures and the praise on the hint canvas, and the arrows at the controls they point
// at. B1 also gets the lead to the first prestige. Businesses without a carrier show all controls.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BusinessScene.h"
#include "game/tutorials/IntroChicago.h"
#include "game/tutorials/StepTables.h"
#include "game/tutorials/TutorialBank.h"
#include "game/tutorials/TutorialBar.h"
#include "game/tutorials/TutorialBar2.h"
#include "game/tutorials/TutorialCanvas.h"
#include "game/tutorials/TutorialCasino.h"
#include "game/tutorials/TutorialCasino2.h"
#include "game/tutorials/TutorialGW.h"
#include "game/tutorials/TutorialGW2.h"
#include "game/tutorials/TutorialHarbor.h"
#include "game/tutorials/TutorialObjects.h"
#include "game/tutorials/TutorialPrestigeInvokerBar.h"

#include <map>
#include <vector>

namespace
{
constexpr const char* kFloorWorker = "Floor -1/FloorWorker";
constexpr const char* kCar = "GetAwayCar";
constexpr const char* kDonSprite = "Sprites/DonBonus/Don";

struct Page
{
    const char* name;
    const char* text;
};
using Pages = std::vector<Page>;

const Pages kIntroPages{{"Intro1", "A new business for the family. Tap to go on."},
                        {"Intro2", "Your people earn the cash on the floors below."},
                        {"Intro3", "The lift brings it up, and it leaves for the base."},
                        {"Intro4", "Level up what earns, and the cash grows."},
                        {"Intro5", "Managers keep the work going while you are away."},
                        {"Intro6", "The Don is watching. Make him proud."}};
// Must stay defined before the casino's list, which copies the first three entries while the
// globals are initialised in the order of their definition. The level 5 in the last message is the
// level index 4 that BankLineTutorial waits for, so text and goal have to change together.
const Pages kBankMessages{{"Tut1", "Tap your floor worker to start the work."},
                          {"Tut2", "Tap the lift to bring the cash up."},
                          {"Tut3", "Now tap the car: it takes the cash to the base."},
                          {"Tut4", "Well done. The business is yours now."},
                          {"Tut5", "Level the first floor up to level 5."}};
// The casino (and the harbor after it) speaks the bank's last two messages the other way round.
const Pages kCasinoMessages{kBankMessages[0],
                            kBankMessages[1],
                            kBankMessages[2],
                            {"Tut4", "Level the first floor up to level 5."},
                            {"Tut5", "Well done. The business is yours now."}};
// Car, lift, worker: the order of the first three messages matches the arrows {kCar, kFloorWorker}
// of the rows that use this list, with the lift's arrow between them. Reordering the messages
// means swapping those arrows too.
const Pages kBarMessages{{"Tut1", "The car is home: tap it to send the cash away."},
                         {"Tut2", "Tap the lift to bring the cash up."},
                         {"Tut3", "Now tap your floor worker."},
                         {"Tut4", "Well done. The business is yours now."},
                         {"Tut5", "Level the first floor up to level 5."},
                         {"Tut6", "Hire managers to keep the work going."}};
const Pages kShortMessages{{"Tut1", "Good. Now level the first floor up to level 5."}};
const Pages kChicagoPages{{"Outro1", "New York knows your name now."},
                          {"Outro2", "The family looks to a new city."},
                          {"Intro1", "Welcome to your new city."},
                          {"Intro2", "Its businesses earn more, and cost more."},
                          {"Intro3", "Your skills and cards come with you."},
                          {"Intro4", "Build it up as you built New York."},
                          {"Intro5", "The Don counts on you. Tap to begin."},
                          {"Intro6", "Hollywood: the brightest city of them all."}};

/// Where the arrows of a tutorial point: the first and the third at the floor worker or the car.
struct Arrows
{
    // Both are object paths for TutorialObjects::find; a path that finds nothing leaves that arrow
    // out.
    const char* first;
    const char* third;
};

/// Moves a speaker made on the hint canvas to where the panel's own speakers stand: the Don may
/// speak while the panel is hidden (the bar's praise).
void besidePanel(engine::GameObject& speaker, engine::GameObject& panel)
{
    // Both objects need a RectTransform, as neither lookup is checked for null.
    engine::RectTransform& at = *speaker.getComponent<engine::RectTransform>();
    // The panel's offset is added to the speaker's own: a speaker at (-300, 50) with a panel at
    // (0, 100) ends at (-300, 150). A second call on the same speaker would shift it again.
    at.setAnchoredPosition(at.anchoredPosition() + panel.getComponent<engine::RectTransform>()->anchoredPosition());
}

/// The pages, speakers and arrows that a table names, made under these names.
void buildHints(engine::Scene& scene, const StepTable& table, const char* panelName,
                const std::vector<const Pages*>& pages, Arrows arrows)
{
    // The panel comes first because the pages go into it and the speakers below take their offset
    // from its position.
    engine::GameObject& panel = TutorialCanvas::panel(scene, panelName);
    for (const Pages* list : pages)
        for (const Page& page : *list)
            TutorialCanvas::page(panel, page.name, page.text);
    engine::GameObject& canvas = TutorialCanvas::canvas(scene);
    // Maps the hint name to the path of the control it points at and the arrow's offset there.
    // Only the first and third targets differ between businesses: in B1, TutArrow1 goes to the car
    // and TutArrow3 to the floor worker.
    const std::map<std::string, std::pair<const char*, engine::Vec2>> arrowAt{
        {"TutArrow1", {arrows.first, {0.f, 150.f}}},
        {"TutArrow2", {"Lift", {0.f, 170.f}}},
        {"TutArrow3", {arrows.third, {0.f, 150.f}}},
        {"TutArrow4", {"Floor -1/LevelButton", {0.f, 110.f}}},
        {"TutArrow5", {"BaseManager", {0.f, 130.f}}}};
    // Maps the praise name to its text and its height on the canvas; the horizontal position is 0
    // for all three.
    const std::map<std::string, std::pair<const char*, float>> praise{{"WellDone", {"Well done!", 300.f}},
                                                                      {"WellDoneText1", {"Great work.", 150.f}},
                                                                      {"WellDoneText2", {"Keep going.", 20.f}}};
    // The table's hide set doubles as the list of hints to make, so a speaker, praise or arrow
    // missing from it is not created here. Names that fit none of the three kinds are passed over.
    for (const char* name : table.hideSet)
    {
        const std::string hint = name;
        // True only where the name begins with "Don": "Don1" matches at position 0, while
        // "WellDone" has the same letters at position 4 and goes on to the praise lookup.
        if (hint.rfind("Don", 0) == 0)
            besidePanel(TutorialCanvas::speaker(canvas, hint, kDonSprite), panel);
        else if (auto text = praise.find(hint); text != praise.end())
            TutorialCanvas::label(canvas, hint, text->second.first, {0.f, text->second.second});
        else if (auto arrow = arrowAt.find(hint); arrow != arrowAt.end())
            if (engine::GameObject* control = TutorialObjects::find(scene, arrow->second.first))
                TutorialCanvas::arrow(*control, hint, arrow->second.second);
    }
}

// Runs after the carrier's own hints are made and uses a separate panel. The speaker is made
// inside that panel, so it needs no shift by besidePanel. The arrow is left out when the map
// symbol is not found, but the component is added either way.
void addBarPrestigeLead(engine::Scene& scene, engine::GameObject& scripts)
{
    engine::GameObject& panel = TutorialCanvas::panel(scene, "TutPanel");
    TutorialCanvas::page(panel, "TutPrestige",
                         "You are rich enough now: a prestige starts your corner store again with a higher "
                         "income. Open the map.");
    TutorialCanvas::speaker(panel, "Don", kDonSprite);
    if (engine::GameObject* map = TutorialObjects::find(scene, "Game_UI/Bottom/MapSymbol"))
        TutorialCanvas::arrow(*map, "TutArrowMap", {0.f, 130.f});
    scripts.addComponent<TutorialPrestigeInvokerBar>();
}

// Each instantiation has the same signature whatever the tutorial type, so its address can stand
// in a Carrier row. T must offer steps() with the two fields set here.
template <class T> void addTo(engine::GameObject& scripts, const std::string& sceneId)
{
    T& tutorial = scripts.addComponent<T>();
    tutorial.steps().ActiveScene = sceneId;
    // Has to be set before the tutorial's start runs: with 1, a first start of a bar or bank line
    // tutorial stores step 1, with another value it stores 7.
    tutorial.steps().isIntroActive = 1;
}

// One business scene with a tutorial: what buildHints needs to make its objects, and the function
// that puts the matching component on "Scripts".
struct Carrier
{
    const char* sceneId;
    // A function instead of a reference, so the table is fetched only when a matching scene is
    // built.
    const StepTable& (*table)();
    const char* panel;
    // Points at the page lists above, which live as long as the program; the pages of all lists
    // end up in the one panel.
    std::vector<const Pages*> pages;
    Arrows arrows;
    void (*add)(engine::GameObject& scripts, const std::string& sceneId);
};

const std::vector<Carrier>& carriers()
{
    using S = StepTables;
    // Built on the first call and kept from then on. A2 and A3 share table, pages and component
    // type, and differ only in the scene id handed to addTo.
    static const std::vector<Carrier> all{
        {"B1", &S::bar, S::kBarPanel, {&kIntroPages, &kBarMessages}, {kCar, kFloorWorker}, &addTo<TutorialBar>},
        {"D1", &S::gw, S::kBarPanel, {&kIntroPages, &kBarMessages}, {kCar, kFloorWorker}, &addTo<TutorialGW>},
        {"E1",
         &S::casino,
         S::kBankPanel,
         {&kIntroPages, &kCasinoMessages},
         {kFloorWorker, kCar},
         &addTo<TutorialCasino>},
        {"F1", &S::harbor, S::kBankPanel, {&kCasinoMessages}, {kFloorWorker, kCar}, &addTo<TutorialHarbor>},
        {"F2", &S::bank, S::kBankPanel, {&kIntroPages, &kBankMessages}, {kFloorWorker, kCar}, &addTo<TutorialBank>},
        {"B2",
         &S::bar2,
         S::kBankPanel,
         {&kIntroPages, &kShortMessages},
         {kFloorWorker, kFloorWorker},
         &addTo<TutorialBar2>},
        {"D2", &S::gw2, S::kBankPanel, {&kIntroPages, &kShortMessages}, {kCar, kFloorWorker}, &addTo<TutorialGW2>},
        {"E2",
         &S::casino2,
         S::kBankPanel,
         {&kIntroPages, &kShortMessages},
         {kFloorWorker, kCar},
         &addTo<TutorialCasino2>},
        {"A2", &S::introChicago, S::kBankPanel, {&kChicagoPages}, {kFloorWorker, kCar}, &addTo<IntroChicago>},
        {"A3", &S::introChicago, S::kBankPanel, {&kChicagoPages}, {kFloorWorker, kCar}, &addTo<IntroChicago>},
    };
    return all;
}

// Does nothing for a scene id without a row or a scene without the scripts object.
void addBusinessTutorial(engine::Scene& scene, const std::string& sceneId)
{
    engine::GameObject* scripts = scene.find(GameManager::kScriptsObject);
    // The loop does not stop at a match, so each scene id may have only one row; a second one
    // would build the hints and add a component again.
    for (const Carrier& carrier : carriers())
        if (scripts && sceneId == carrier.sceneId)
        {
            // The hints are made before the component is added, so they already exist when the
            // tutorial looks them up by name.
            buildHints(scene, carrier.table(), carrier.panel, carrier.pages, carrier.arrows);
            carrier.add(*scripts, sceneId);
            if (sceneId == "B1")
                addBarPrestigeLead(scene, *scripts);
        }
}

// The lambda runs while the globals are initialised, which registers the part without a call from
// elsewhere; the bool exists only to give it something to initialise.
const bool g_registered = []
{
    // The order value matters because the arrows attach to controls found by path: a control that
    // is created after this part has run gets no arrow.
    BusinessScene::addScenePart(BusinessScene::kTutorialsPartOrder, &addBusinessTutorial);
    return true;
}();
} // namespace
