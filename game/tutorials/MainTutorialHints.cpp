/*
 * Builds the main tutorial's hints from four constant tables: message pages, arrows, short texts
 * and pictures. Each build method walks one table and hands its rows to TutorialCanvas, which
 * makes the objects; buildPanel also adds the speakers and the praise labels. Rows of the last
 * three tables name a scene object by path, and control looks it up while build runs, so those
 * objects must exist by then. A path that finds nothing is logged and costs that row alone.
 */
#include "game/tutorials/MainTutorialHints.h"

#include "game/foundation/ZylLogger.h"
#include "game/tutorials/TutorialCanvas.h"
#include "game/tutorials/TutorialObjects.h"

#include <array>
#include <string>

namespace
{
struct Page
{
    const char* name;
    const char* text;
};
// buildPanel takes the rows as they come, so a new message needs just a row here. By its words,
// Intro7 greets a returning player and does not follow on from Intro6.
constexpr Page kPages[] = {
    {"Intro1", "New York. The family has sent you to take over a small business."},
    {"Intro2", "Under the building lie the floors where your people earn the cash."},
    {"Intro3", "The lift carries the cash up, and the getaway car takes it away."},
    {"Intro4", "Level up floors, lift and base, and the cash keeps growing."},
    {"Intro5", "Hire managers, and the work goes on while you are away."},
    {"Intro6", "The Don is watching. Make him proud. Tap to begin."},
    {"Intro7", "Welcome back. Let us go on with your first lessons."},
    {"Tut1", "Good. That is how the money is made."},
    {"Tut2", "The lift brings the cash up to the surface."},
    {"Tut3", "Now the car takes it to the base."},
    {"Tut4", "Every delivery makes you richer."},
    {"Tut5", "A stronger floor earns more."},
    {"Tut6", "Managers work for you, even while you are away."},
    {"Tut7", "A new floor: more workers, more cash."},
    {"Tut8", "Watch a video and double your income for a while."},
    {"Tut9", "Power-ups make your businesses earn faster."},
    {"Tut10", "The overview shows what every business earns."},
    {"Tut11", "Four floors already. The city is waiting for you."},
    {"Tut12", "You know the business now. Take over the city."},
    {"Tut13", "Here is a gift from the family: a free hour of double income."},
    {"Tut14", "Come back every day for your daily reward."},
    {"Tut15", "Chests hold worker cards that raise your income."},
    {"Tut16", "Well done."},
};

// An arrow and the control it points at. The control is a path of object names, such as "Floor
// -1/Manager", which the compiler cannot check: renaming a scene object means changing its rows
// here too.
struct Arrow
{
    const char* name;
    const char* control;
    // Shift from the control, with y growing upwards: 170 puts the lift's arrow above it, -110
    // hangs the daily reward's arrow below its button.
    engine::Vec2 offset;
    bool bouncing;
};
// Arrow and text numbers do not run in step: the boost button has TutArrow6 but TutText8, the
// chests have TutArrow13 but TutText15. Match rows by control, not by number.
constexpr Arrow kArrows[] = {
    {"TutArrow1", "Floor -1/FloorWorker", {0.f, 150.f}, false},
    {"TutArrow2", "Lift", {0.f, 170.f}, false},
    {"TutArrow3", "GetAwayCar", {0.f, 140.f}, false},
    {"TutArrow4", "Floor -1/LevelButton", {0.f, 110.f}, true},
    {"TutArrow5_1", "ElevatorManager", {0.f, 130.f}, true},
    {"TutArrow5_2", "BaseManager", {0.f, 130.f}, true},
    {"TutArrow5_3", "Floor -1/Manager", {0.f, 130.f}, true},
    {"TutArrow6", "Game_UI/Bottom/BoostButton", {0.f, 160.f}, false},
    {"TutArrow7", "Game_UI/Bottom/ShopSymbol", {0.f, 130.f}, false},
    {"TutArrow8", "Floor -2/FloorLockedSymbol/UnlockPanel", {0.f, 160.f}, false},
    {"TutArrow9", "Game_UI/Bottom/IdleOverviewButton", {0.f, 130.f}, false},
    {"TutArrow10", "Game_UI/DailyRewardButton", {0.f, -110.f}, false},
    {"TutArrow11", "Game_UI/Bottom/MapSymbol", {0.f, 130.f}, false},
    {"TutArrow12", "Game_UI/Bottom/BaseBoostSymbol", {0.f, 130.f}, false},
    {"TutArrow13", "Game_UI/ChestInventory", {0.f, 150.f}, false},
    {"TutArrow14", "Game_UI/CardSceneButton", {0.f, -110.f}, false},
    {"TutArrow15", "Game_UI/Bottom/FastForwardBoostButton", {0.f, 160.f}, false},
    {"explainArrow", "Game_UI/TutorialExplanation", {0.f, -110.f}, false},
    {"questArrow", "Game_UI/QuestButton", {0.f, -110.f}, false},
};

struct Label
{
    const char* name;
    const char* control;
    const char* text;
    engine::Vec2 offset;
};
// Where a control has both, the text lies 120 further out than the arrow (130 at the lift), which
// keeps the two apart: the boost button has its arrow at 160 and its text at 280. TutText13 and
// TutText16 share one control and one offset, so they would cover each other if shown together.
constexpr Label kLabels[] = {
    {"TutText1", "Floor -1/FloorWorker", "Tap your worker to start the work", {150.f, 270.f}},
    {"TutText2", "Lift", "Tap the lift to collect the cash", {230.f, 300.f}},
    {"TutText3", "GetAwayCar", "Tap the car to deliver the cash", {-150.f, 260.f}},
    {"TutText4", "Floor -1/LevelButton", "Level the floor up to level 5", {-170.f, 230.f}},
    {"TutText5", "ElevatorManager", "Hire a manager for the lift", {120.f, 250.f}},
    {"TutText6", "BaseManager", "Hire a manager for the base", {-200.f, 250.f}},
    {"TutText7", "Floor -1/Manager", "Hire a manager for the floor", {-190.f, 250.f}},
    {"TutText8", "Game_UI/Bottom/BoostButton", "Double your income", {160.f, 280.f}},
    {"TutText9", "Game_UI/Bottom/ShopSymbol", "Open the shop", {80.f, 250.f}},
    {"TutText10", "Floor -2/FloorLockedSymbol/UnlockPanel", "Unlock the second floor", {0.f, 280.f}},
    {"TutText11", "Game_UI/Bottom/IdleOverviewButton", "See what you earn", {-60.f, 250.f}},
    {"TutText12", "Game_UI/DailyRewardButton", "Take your daily reward", {-130.f, -230.f}},
    {"TutText13", "Game_UI/Bottom/MapSymbol", "Open the map", {-150.f, 250.f}},
    {"TutText14", "Game_UI/Bottom/BaseBoostSymbol", "Use your power-ups", {150.f, 250.f}},
    {"TutText15", "Game_UI/ChestInventory", "Open your chests", {-150.f, 270.f}},
    {"TutText16", "Game_UI/Bottom/MapSymbol", "Conquer the city", {-150.f, 250.f}},
    {"TutText17", "Game_UI/Bottom/FastForwardBoostButton", "Jump ahead in time", {-150.f, 280.f}},
};

struct Picture
{
    const char* name;
    const char* parent;
    // Null for a picture made without a sprite path, as in two of the rows below.
    const char* sprite;
    engine::Vec2 offset;
    engine::Vec2 size;
    /// Drawn under the parent's other children (a background).
    bool behind = false;
};
constexpr Picture kPictures[] = {
    {"BoostBackground", "Game_UI/Bottom/BoostButton", nullptr, {0.f, 0.f}, {220.f, 220.f}, true},
    {"ImageBoost", "Game_UI/Bottom/BoostButton/Button", "Sprites/Hud/VideoBoost", {60.f, 60.f}, {60.f, 60.f}},
    {"MenueItemObjekt", "Game_UI/Bottom", nullptr, {0.f, -140.f}, {1000.f, 20.f}},
    {"DailyRewardImage", "Game_UI/DailyRewardButton", "Sprites/Hud/Calendar", {35.f, 30.f}, {36.f, 36.f}},
};

// Returns null after logging the path and the scene's name, so callers must test the result; they
// pass over that row and go on with the next.
engine::GameObject* control(engine::Scene& scene, const char* path)
{
    engine::GameObject* found = TutorialObjects::find(scene, path);
    if (!found)
        ZylLogger::Error(std::string("MainTutorialHints: no control ") + path + " in " + scene.name());
    return found;
}
} // namespace

void MainTutorialHints::build(engine::Scene& scene)
{
    buildPictures(scene);
    buildPanel(scene);
    buildArrows(scene);
    buildLabels(scene);
}

// Speakers and pages go on the panel, but the praise labels go on the canvas itself, so hiding the
// panel does not hide them with it.
void MainTutorialHints::buildPanel(engine::Scene& scene)
{
    engine::GameObject& panel = TutorialCanvas::panel(scene);
    for (const char* don : {"Don1", "Don2", "Don3"})
        TutorialCanvas::speaker(panel, don, "Sprites/DonBonus/Don");
    for (const Page& page : kPages)
        TutorialCanvas::page(panel, page.name, page.text);
    engine::GameObject& canvas = TutorialCanvas::canvas(scene);
    // The praise lines stand one below the other at y 300, 150 and 20; the first passes its own
    // size, the others leave it to the default.
    TutorialCanvas::label(canvas, "WellDone", "Well done!", {0.f, 300.f}, {600.f, 160.f});
    TutorialCanvas::label(canvas, "WellDoneText1", "Great work.", {0.f, 150.f});
    TutorialCanvas::label(canvas, "WellDoneText2", "Keep going.", {0.f, 20.f});
}

void MainTutorialHints::buildArrows(engine::Scene& scene)
{
    for (const Arrow& arrow : kArrows)
        if (engine::GameObject* target = control(scene, arrow.control))
            TutorialCanvas::arrow(*target, arrow.name, arrow.offset, arrow.bouncing);
}

void MainTutorialHints::buildLabels(engine::Scene& scene)
{
    for (const Label& label : kLabels)
        if (engine::GameObject* target = control(scene, label.control))
            TutorialCanvas::label(*target, label.name, label.text, label.offset);
}

void MainTutorialHints::buildPictures(engine::Scene& scene)
{
    for (const Picture& picture : kPictures)
        if (engine::GameObject* parent = control(scene, picture.parent))
        {
            engine::GameObject& made =
                TutorialCanvas::picture(*parent, picture.name, picture.sprite, picture.offset, picture.size);
            // The first sibling is drawn first, so the parent's other children cover it. Without
            // this the 220 by 220 boost background could lie over the button's own parts.
            if (picture.behind)
                made.setSiblingIndex(0);
        }
}
