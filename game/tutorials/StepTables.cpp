/*
 * Builds nine step tables from small row helpers and hands each out as a shared constant. Most
 * rows store their successor as soon as they are shown, so a tap just redraws from the stored
 * number; waiting rows keep their own number until something else stores another. The casino edits
 * a copy of the bank's table, the harbor renumbers part of the casino's, and the bar extends the
 * step list that the GW uses as it is. A change to a shared builder therefore reaches the tables
 * derived from it.
 */
#include "game/tutorials/StepTables.h"

#include "game/tutorials/TutorialControls.h"

#include <initializer_list>
#include <string_view>

namespace
{
using C = TutorialControls;
using Names = std::vector<const char*>;
using TS = TutorialStep;
constexpr const char* kBankPanel = StepTables::kBankPanel;
constexpr const char* kBarPanel = StepTables::kBarPanel;
constexpr const char* kIntros[] = {"Intro1", "Intro2", "Intro3", "Intro4", "Intro5", "Intro6"};

// Keeps the given order and any repeats; StepTutorial drops duplicate names when it collects the
// fields to bind.
Names join(std::initializer_list<Names> parts)
{
    Names all;
    for (const Names& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The count must stay within 0 to 6, because the end is plain pointer arithmetic on the array. A
// count of 4 gives Intro1 to Intro4.
Names intros(int count)
{
    return Names(std::begin(kIntros), std::begin(kIntros) + count);
}

// These lists are built during static initialisation, while the tables that copy them are built on
// first request. A request from another file's static initialiser could come too early and find
// them unconstructed.
const Names kManagersAndButtons{C::kManagerBase,     C::kManagerElevator, C::kManagerFloor, C::kUpgradeBase,
                                C::kUpgradeElevator, C::kUpgradeFloor,    C::kUnlockFloor,  C::kSecondFloor};
const Names kManagers{C::kManagerBase, C::kManagerElevator, C::kManagerFloor};
const Names kDons{"Don1", "Don2", "Don3"};
// The stage lists feed the hide sets. The bank's omits kWorkerFloor and the bar's omits kAuto, the
// control tapped at step 8, so hiding leaves that control as it was.
const Names kBankStage{C::kWorkerElevator, C::kWorkerBase, C::kAuto};
const Names kBarStage{C::kWorkerElevator, C::kWorkerFloor};

// The row keeps the default Next: showing step 8 stores 9 at once, and the tap merely redraws. A
// null `by` leaves the row without a tap, for callers that fill in several fields themselves.
StepRow tapRow(Names shows, const char* by, int delay = -1)
{
    StepRow row;
    row.shows = std::move(shows);
    row.delay = delay;
    if (by)
        row.advancedBy = {by};
    return row;
}
// The stored number stays at this step, so a redraw shows the same row again until code outside
// the row stores another step.
StepRow waitRow(Names shows)
{
    StepRow row;
    row.shows = std::move(shows);
    row.store = StepStore::Unchanged;
    return row;
}
StepRow recordRow(TS record, StepRow row)
{
    row.record = record;
    return row;
}
/// Steps 1 to 6 of the intro pages: 1 waits for a panel tap, 2 runs the chain to 7.
void addIntroChain(StepTable& table, const char* panel)
{
    for (int page = 1; page <= 6; ++page)
        table.rows[page] = tapRow({panel, kIntros[page - 1]}, panel);
    // Showing 2 stores 3 and redraws five times, through 3, 4, 5, 6 and 7, all within one call.
    // That leaves 7 on screen and 8 stored, so a table using this helper needs a row 7 that stores
    // its successor.
    table.rows[2].store = StepStore::IntroChain;
}
/// The hidden parts of a table: every field but those left alone.
Names withoutSecondFloor(const Names& names)
{
    Names kept;
    // Compares the text, not the pointers, since equal literals need not share an address.
    for (const char* name : names)
        if (std::string_view(name) != C::kSecondFloor)
            kept.push_back(name);
    return kept;
}

// The bank line's delayed messages, by their index in the rows.
enum BankDelay
{
    Welcome0,
    Welcome1,
    Welcome2,
    Welcome3,
    Welcome4,
    Arrow
};

StepTable makeBank()
{
    StepTable t;
    const Names finished = join({kBankStage, kManagersAndButtons});
    // The entries must stay in BankDelay order, because a row holds just the index. The first
    // number picks an animationTime: with the defaults of 2, 7, 8 and 5, Welcome0 waits 2 s,
    // Welcome1 7 s, Welcome2 to Welcome4 8 s and Arrow 5 s.
    t.delays = {{1, 0, {kBankPanel, "Don1", "Tut1"}}, {2, 0, {kBankPanel, "Don1", "Tut2"}},
                {3, 0, {kBankPanel, "Don2", "Tut3"}}, {3, 0, {kBankPanel, "Don3", "Tut4"}},
                {3, 0, {kBankPanel, "Don3", "Tut5"}}, {4, 0, {"TutArrow3"}}};
    addIntroChain(t, kBankPanel);
    // Nothing appears at first: the hide routine has turned the panel off, and the delayed message
    // brings back the panel whose tap leads on to 8.
    t.rows[7] = tapRow({}, kBankPanel, Welcome0);
    t.rows[8] = tapRow({"TutArrow1"}, C::kWorkerFloor);
    t.rows[9] = tapRow({}, kBankPanel, Welcome1);
    t.rows[10] = tapRow({"TutArrow2", C::kWorkerElevator}, C::kWorkerElevator);
    t.rows[11] = tapRow({C::kWorkerElevator}, kBankPanel, Welcome2);
    t.rows[12] = tapRow(kBankStage, C::kAuto, Arrow);
    t.rows[13] = tapRow(kBankStage, kBankPanel, Welcome4);
    t.rows[14] = tapRow(join({{"TutArrow4"}, kBankStage, {C::kUpgradeFloor}}), C::kUpgradeFloor);
    t.rows[15] = waitRow(join({kBankStage, {C::kUpgradeFloor, C::kUpgradeBase, C::kUpgradeElevator}}));
    t.rows[16] = tapRow(join({{kBankPanel, "Don3", "Tut4"}, finished}), kBankPanel);
    // Unlike the bar's default row, this one keeps Next: showing 17 stores 18, and later redraws
    // go on raising the number while the finished set stays the same.
    t.defaultRow.shows = finished;
    // A control added to a row must be added here too if it should vanish at the next step,
    // because a redraw turns off nothing outside this list.
    t.hideSet = withoutSecondFloor(join({{kBankPanel},
                                         intros(6),
                                         kDons,
                                         {"Tut1", "Tut2", "Tut3", "Tut4", "Tut5"},
                                         {"TutArrow1", "TutArrow2", "TutArrow3", "TutArrow4"},
                                         finished}));
    // Steps that do not name kSecondFloor show it by its unlocked flag. The finished set does name
    // it, so from step 16 it is turned on whatever the flag says.
    t.secondFloorFollowsUnlock = true;
    return t;
}

StepTable makeCasino()
{
    StepTable t = makeBank();
    const Names finished = join({kBankStage, kManagersAndButtons});
    // Together with row 16 below, this swaps two texts against the bank: Tut4 comes at step 13 and
    // Tut5 at step 16.
    t.rows[13].delay = Welcome3;
    t.rows[15] = waitRow(join({kBankStage, {C::kUpgradeFloor}}));
    t.rows[16] = tapRow(join({{kBankPanel, "Don3", "Tut5"}, finished}), kBankPanel);
    // The two changes belong together. Listed here and no longer following the flag, the second
    // floor stays hidden before step 16 even when unlocked; clearing the flag alone would leave
    // nothing to hide it.
    t.hideSet.push_back(C::kSecondFloor);
    t.secondFloorFollowsUnlock = false;
    return t;
}

/// The Casino's steps 7 to 16 as steps 1 to 10, without the intro pages.
StepTable makeHarbor()
{
    const StepTable casino = makeCasino();
    StepTable t;
    t.delays = casino.delays;
    // Casino step 7 becomes 1 and 16 becomes 10. Renumbering works because Next adds 1 to the step
    // being run, and the row with the fixed-number intro chain, step 2, is not copied. The delays
    // are copied whole so that the row indexes still fit.
    for (int step = 7; step <= 16; ++step)
        t.rows[step - 6] = casino.rows.at(step);
    t.defaultRow = casino.defaultRow;
    // Starts from the bank's hide set, which lacks kSecondFloor, to match the flag set below. The
    // loop binds to a data member of the temporary table, which keeps that table alive until the
    // loop ends.
    for (const char* name : makeBank().hideSet)
        if (std::string_view(name).rfind("Intro", 0) != 0)
            t.hideSet.push_back(name);
    t.secondFloorFollowsUnlock = true;
    return t;
}

// The bar line's delayed messages.
enum BarDelay
{
    BarWelcome1,
    BarWelcome2,
    BarWelcome4
};

/// The bar's steps 1 to 16 (the GW's whole table), with or without the bar's records.
StepTable makeBarSteps(bool withRecords)
{
    StepTable t;
    const Names finished = join({kBarStage, kManagersAndButtons});
    // In BarDelay order; with the default times the waits are 7, 8 and 5 s.
    t.delays = {
        {2, 0, {kBarPanel, "Don1", "Tut2"}}, {3, 0, {kBarPanel, "Don2", "Tut3"}}, {4, 0, {kBarPanel, "Don3", "Tut5"}}};
    addIntroChain(t, kBarPanel);
    t.rows[7] = tapRow({}, kBarPanel);
    t.rows[8] = tapRow({"TutArrow1"}, C::kAuto);
    t.rows[9] = tapRow({}, kBarPanel, BarWelcome1);
    t.rows[10] = tapRow({C::kWorkerElevator, "TutArrow2"}, C::kWorkerElevator);
    t.rows[11] = tapRow({C::kWorkerElevator}, kBarPanel, BarWelcome2);
    t.rows[12] = tapRow(join({{"TutArrow3"}, kBarStage}), C::kWorkerFloor);
    t.rows[13] = tapRow(kBarStage, kBarPanel, BarWelcome4);
    t.rows[14] = tapRow(join({{"TutArrow4"}, kBarStage, {C::kUpgradeFloor}}), C::kUpgradeFloor);
    t.rows[15] = waitRow(join({{"Don2", "WellDone", "WellDoneText2"}, kBarStage, {C::kUpgradeFloor}}));
    t.rows[16] = tapRow(join({{kBarPanel, "Don3", "Tut4"}, finished}), kBarPanel);
    if (withRecords)
    {
        // A record is sent when its row is shown, so it sits on the row that the action leads to:
        // the kAuto tap belongs to step 8, and its record goes out as 9 appears.
        t.rows[9].record = TS::CarClicked;
        t.rows[11].record = TS::ElevatorClicked;
        t.rows[13].record = TS::FloorWorkerClicked;
        t.rows[16].record = TS::UpgradeToLVL5;
        t.rows[16].initializesNewFloors = true;
        t.recordSceneId = "B1";
    }
    // Waiting here stops the count: the GW shows 17 with this row and 17 stays stored.
    t.defaultRow = waitRow(finished);
    t.hideSet = withoutSecondFloor(join({{kBarPanel},
                                         intros(6),
                                         kDons,
                                         {"Tut1", "Tut2", "Tut3", "Tut4", "Tut5"},
                                         {"TutArrow1", "TutArrow2", "TutArrow3", "TutArrow4"},
                                         {"WellDone", "WellDoneText1", "WellDoneText2"},
                                         finished}));
    t.secondFloorFollowsUnlock = true;
    return t;
}

// Nothing in the bar moves 17 on by itself: a tap on a manager slot stores 18 and shows it, the
// next one shows 19 with its arrow at the base's manager, and from 20 the prestige rule waits.
StepTable makeBar()
{
    StepTable t = makeBarSteps(true);
    const Names finished = t.defaultRow.shows;
    // Since 17 waits, a tap must raise the number before redrawing. Without tapUpdatesFirst it
    // would show 17 again and send its record a second time.
    t.rows[17] = recordRow(TS::HireManagers, waitRow(finished));
    t.rows[17].advancedBy = kManagers;
    t.rows[17].tapUpdatesFirst = true;
    t.rows[18] = tapRow(finished, nullptr);
    t.rows[18].advancedBy = kManagers;
    t.rows[19] = tapRow(join({{"TutArrow5"}, finished}), C::kManagerBase);
    t.rows[20] = recordRow(TS::TutorialSkipped, waitRow(finished));
    // TutArrow5 is lit at step 19 and has to be in the hide set, or it would still show at 20.
    t.hideSet.insert(t.hideSet.end(), {"Tut6", "TutArrow5"});
    return t;
}

// The short tutorials' delayed arrows.
enum ShortDelay
{
    Arrow1,
    Arrow2,
    Arrow3
};

StepTable makeBar2(bool carFirst)
{
    StepTable t;
    const Names stage{C::kWorkerElevator, C::kWorkerFloor};
    const Names finished = join({stage, kManagersAndButtons});
    // An animationTime of 0 selects the literal seconds. With carFirst false, the first message
    // also reveals kWorkerFloor, which the hide set keeps off and step 7 needs tapped; with
    // carFirst true, step 7 waits for kAuto and the floor worker first appears with Arrow3.
    t.delays = {{0, 4.5, carFirst ? Names{"TutArrow1"} : Names{"TutArrow1", C::kWorkerFloor}},
                {0, 10.5, {"TutArrow2", C::kWorkerElevator}},
                {0, 5.0, {"TutArrow3", C::kWorkerFloor}}};
    // No chain here: the six pages are tapped through one by one.
    for (int page = 1; page <= 6; ++page)
        t.rows[page] = tapRow({kBankPanel, kIntros[page - 1]}, kBankPanel);
    t.rows[7] = tapRow({}, carFirst ? C::kAuto : C::kWorkerFloor, Arrow1);
    t.rows[8] = tapRow({}, C::kWorkerElevator, Arrow2);
    t.rows[9] = tapRow({C::kWorkerElevator}, C::kWorkerFloor, Arrow3);
    t.rows[10] = tapRow(join({{kBankPanel, "Tut1"}, stage}), kBankPanel);
    t.rows[11] = tapRow(join({{"TutArrow4"}, stage, {C::kUpgradeFloor}}), C::kUpgradeFloor);
    t.rows[12] = waitRow(join({stage, {C::kUpgradeFloor}}));
    t.rows[13] = waitRow(finished);
    t.rows[14] = waitRow(finished);
    t.defaultRow = waitRow(finished); // a damaged value keeps the business usable
    // The finished set goes in with kSecondFloor and the follow flag stays false, so steps 1 to 12
    // hide the second floor even when it is unlocked.
    t.hideSet = join({{kBankPanel}, intros(6), {"TutArrow1", "TutArrow2", "TutArrow3", "TutArrow4"}, finished});
    return t;
}

StepTable makeCasino2()
{
    StepTable t;
    const Names finished = join({{C::kWorkerElevator}, kManagersAndButtons, {C::kWorkerBase, C::kAuto}});
    // Indexed by ShortDelay like the table above, but with its own waits of 1, 5 and 6 s. Before
    // Arrow2 fires, the elevator worker that step 6 wants tapped is still hidden.
    t.delays = {{0, 1.0, {"TutArrow1"}},
                {0, 5.0, {"TutArrow2", C::kWorkerElevator}},
                {0, 6.0, {"TutArrow3", C::kAuto, C::kWorkerBase}}};
    for (int page = 1; page <= 4; ++page)
        t.rows[page] = tapRow({kBankPanel, kIntros[page - 1]}, kBankPanel);
    t.rows[5] = tapRow({}, C::kWorkerFloor, Arrow1);
    t.rows[6] = tapRow({}, C::kWorkerElevator, Arrow2);
    t.rows[7] = tapRow({C::kWorkerElevator}, C::kAuto, Arrow3);
    t.rows[8] = tapRow({C::kWorkerElevator, kBankPanel, "Tut1", C::kWorkerBase, C::kAuto}, kBankPanel);
    t.rows[9] = tapRow({C::kWorkerElevator, "TutArrow4", C::kWorkerBase, C::kAuto, C::kUpgradeFloor}, C::kUpgradeFloor);
    t.rows[10] = waitRow({C::kWorkerElevator, C::kWorkerBase, C::kUpgradeFloor});
    t.rows[11] = waitRow(finished);
    t.rows[12] = waitRow(finished);
    t.defaultRow = waitRow(finished);
    // Four intro pages are enough, as no row shows Intro5 or Intro6.
    t.hideSet = join({{kBankPanel}, intros(4), {"Tut1", "TutArrow1", "TutArrow2", "TutArrow3", "TutArrow4"}, finished});
    return t;
}

StepTable makeIntroChicago()
{
    StepTable t;
    const char* pages[] = {"Outro1", "Outro2", "Intro1", "Intro2", "Intro3", "Intro4", "Intro5", "Intro6"};
    for (int step = 1; step <= 8; ++step)
        t.rows[step] = tapRow({kBankPanel, pages[step - 1]}, kBankPanel);
    // In another scene, step 8 stores 9 and is evaluated again at once. Row 9 is the default,
    // which shows nothing and stores nothing, so the evaluation ends there.
    t.rows[8].onlyInScene = "A3";
    // With Next, a stored 0 would turn into 1 on the first redraw and the pages would begin
    // unasked; as it is, something else has to store 1.
    t.defaultRow.store = StepStore::Unchanged;
    t.hideSet = join({{kBankPanel, "Outro1", "Outro2"}, intros(6)});
    return t;
}
} // namespace

// Built once on first call and kept until the program ends, which matters because StepTutorial
// holds the table by reference. The accessors below work the same way.
const StepTable& StepTables::bank()
{
    static const StepTable table = makeBank();
    return table;
}
const StepTable& StepTables::casino()
{
    static const StepTable table = makeCasino();
    return table;
}
const StepTable& StepTables::harbor()
{
    static const StepTable table = makeHarbor();
    return table;
}
const StepTable& StepTables::bar()
{
    static const StepTable table = makeBar();
    return table;
}
const StepTable& StepTables::gw()
{
    static const StepTable table = makeBarSteps(false);
    return table;
}
const StepTable& StepTables::bar2()
{
    static const StepTable table = makeBar2(false);
    return table;
}
const StepTable& StepTables::gw2()
{
    static const StepTable table = makeBar2(true);
    return table;
}
const StepTable& StepTables::casino2()
{
    static const StepTable table = makeCasino2();
    return table;
}
const StepTable& StepTables::introChicago()
{
    static const StepTable table = makeIntroChicago();
    return table;
}
