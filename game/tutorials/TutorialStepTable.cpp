/*
 * Builds the step rows once, on first use, and hands out pointers and references into static
 * tables that last until the program ends. A row lists the full set of controls for its step, not
 * just the new ones, so rows are put together from shared name sets with cat(). Names are bare
 * `const char*`, so their texts must outlive the tables: they are literals or strings kept by
 * numbered(). allHints and allControls are written by hand apart from the rows, while tapControls
 * is collected from them.
 */
#include "game/tutorials/TutorialStepTable.h"

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <string>

namespace
{
using Names = std::vector<const char*>;
using S = TutorialStep;

// Joins the lists in the order given and keeps repeats. Only the pointers are copied, never the
// texts.
Names cat(std::initializer_list<Names> parts)
{
    Names all;
    for (const Names& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// These sets are initialised from top to bottom, so a set must stand below the ones it is made of;
// otherwise it would copy a list that is still empty.
const Names kStage{"WorkerElevator", "WorkerBase", "Auto"};
const Names kUpgrade{"UpgradeButtonFloor", "UpgradeButtonElevator", "UpgradeButtonBase"};
const Names kManagers{"ManagerSchattenBase", "ManagerSchattenFloor", "ManagerSchattenElevator"};
const Names kBoostBar{"BoostBackground", "Boost", "ImageBoost", "MenueLeiste", "MenueItemObjekt"};
const Names kDaily{"Overview", "DailyRewardButton", "DailyRewardImage"};
const Names kLate{"RouletteButton", "questIcon", "posterCardsIcon"};
// kBase does not include kUntilUnlock: a control added straight to kUntilBoost or kUntilUnlock
// would be gone again from step 24 on unless it is added here too. A change to kBase reaches every
// step from 24 to 41.
const Names kBase = cat({kStage, kUpgrade, kManagers, kBoostBar, {"Shop", "BossMoney", "SecondFloor"}});
const Names kUntilBoost = cat({kStage, kUpgrade, kManagers});
const Names kUntilUnlock = cat({kUntilBoost, kBoostBar});
const Names kChests = cat({kBase, {"BoostButton"}, kDaily, {"CardSceneButton", "ChestButton", "FastForwardButton"}});
// This is not kChests with more added: CardSceneButton is absent, while Map and kLate are new.
const Names kFinished = cat({kBase, {"BoostButton"}, kDaily, {"ChestButton", "FastForwardButton", "Map"}, kLate});

constexpr const char* kPanel = "TutorialPanel";

// After animationTime<n> the tutorial shows whatever step is stored by then. Row 8 stores 8 + 1 =
// 9 and waits animationTime1, so step 9 follows without a tap.
TutorialDelay advanceAfter(int animationTime)
{
    return {animationTime, 0.0, true, {}};
}
// Give either a number above 0 or the seconds: message(6, 0.0, ...) waits animationTime6, while
// message(0, 5.0, ...) waits five seconds. The panel, the Don and the text then appear together.
TutorialDelay message(int animationTime, double seconds, const char* don, const char* text)
{
    return {animationTime, seconds, false, {kPanel, don, text}};
}

std::vector<TutorialStepRow> makeRows()
{
    // One entry more than there are steps, so that a step number is its own index. Entry 0 stays a
    // default row, which row() never returns.
    std::vector<TutorialStepRow> rows(TutorialStepTable::kLastStep + 1);
    for (int page = 1; page <= 7; ++page)
    {
        static const std::array<const char*, 7> kIntro{"Intro1", "Intro2", "Intro3", "Intro4",
                                                       "Intro5", "Intro6", "Intro7"};
        // Page 6 stores 6 + 2 = 8 and so passes over page 7; page 7, if it is shown, stores 7 + 1
        // = 8 as well. An empty {} for the record or the delay means that there is none.
        rows[page] = {{kPanel, kIntro[page - 1]}, {}, {}, kPanel, page == 6 ? 2 : 1, {}};
    }
    rows[8] = {{}, {}, S::TutorialIntroFinished, nullptr, 1, advanceAfter(1)};
    rows[9] = {{"TutArrow1", "TutText1"}, {}, {}, "FloorWorker", 1, {}};
    rows[10] = {{}, {}, S::FloorWorkerClicked, nullptr, 1, advanceAfter(2)};
    rows[11] = {{"TutArrow2", "TutText2"}, {"WorkerElevator"}, {}, "WorkerElevator", 1, {}};
    rows[12] = {{}, {"WorkerElevator"}, S::ElevatorClicked, nullptr, 1, advanceAfter(3)};
    // The text shows at once and its arrow only after five seconds. A tap on Auto can move the
    // step on before that.
    rows[13] = {{"TutText3"}, kStage, {}, "Auto", 1, TutorialDelay{0, 5.0, false, {"TutArrow3"}}};
    rows[14] = {{}, kStage, S::CarClicked, nullptr, 1, advanceAfter(4)};
    // No tap, no delay and a stored offset of 0: nothing in this row leads on, so the move to step
    // 16 has to come from outside the table.
    rows[15] = {{"TutArrow4", "TutText4"}, cat({kStage, {"UpgradeButtonFloor"}}), {}, nullptr, 0, {}};
    rows[16] = {{}, cat({kStage, kUpgrade}), S::UpgradeToLVL5, nullptr, 1, advanceAfter(5)};
    // Showing this step with progressTutorialMain(true) already stores 17 + 1 = 18. Row 18 keeps
    // the same controls but has no hints and an offset of 0, so the tutorial then waits there with
    // the arrows gone.
    rows[17] = {{"TutArrow5_1", "TutArrow5_2", "TutArrow5_3", "TutText5", "TutText6", "TutText7"},
                kUntilBoost,
                {},
                nullptr,
                1,
                {}};
    rows[18] = {{}, kUntilBoost, {}, nullptr, 0, {}};
    // The record goes out with the step, but the message that a tap on the panel dismisses appears
    // only after animationTime6. The later rows that use message() work the same way.
    rows[19] = {{}, kUntilBoost, S::HireManagers, kPanel, 1, message(6, 0.0, "Don1", "Tut6")};
    rows[20] = {{"TutArrow6", "TutText8"}, kUntilUnlock, {}, "Boost", 1, {}};
    rows[21] = {{}, kUntilUnlock, S::IntroductionBoostButton, kPanel, 1, message(8, 0.0, "Don1", "Tut8")};
    rows[22] = {{}, cat({kUntilUnlock, {"UnlockFloor", "SecondFloor"}}), {}, nullptr, 0, {}};
    rows[23] = {{},
                cat({kUntilUnlock, {"BossMoney", "SecondFloor"}}),
                S::Unlock2ndFloor,
                kPanel,
                1,
                message(7, 0.0, "Don2", "Tut7")};
    rows[24] = {{"TutArrow7", "TutText9"}, kBase, {}, "Shop", 1, {}};
    rows[25] = {{}, kBase, S::IntroductionShop, kPanel, 1, message(0, 5.0, "Don3", "Tut13")};
    rows[26] = {{"TutArrow12", "TutText14"}, cat({kBase, {"BoostButton"}}), {}, "BoostButton", 1, {}};
    rows[27] = {{}, cat({kBase, {"BoostButton"}}), S::IntroductionPowerUp, kPanel, 1, message(9, 0.0, "Don2", "Tut9")};
    // Overview comes in alone here; the rest of kDaily joins it at step 30.
    rows[28] = {{"TutArrow9", "TutText11"}, cat({kBase, {"BoostButton", "Overview"}}), {}, "Overview", 1, {}};
    rows[29] = {{}, cat({kBase, {"BoostButton", "Overview"}}), S::IntroductionOverview, kPanel,
                1,  message(10, 0.0, "Don2", "Tut10")};
    rows[30] = {{"TutArrow10", "TutText12"}, cat({kBase, {"BoostButton"}, kDaily}), {}, "DailyRewardButton", 1, {}};
    rows[31] = {{}, cat({kBase, {"BoostButton"}, kDaily}), S::IntroductionDailyReward, kPanel,
                1,  message(0, 5.0, "Don3", "Tut14")};
    rows[32] = {{"TutArrow13", "TutText15"}, kChests, {}, "ChestButton", 1, {}};
    rows[33] = {{},
                cat({kBase, {"BoostButton"}, kDaily, {"ChestButton", "FastForwardButton"}}),
                S::IntrodutionChestSystem,
                kPanel,
                1,
                message(0, 5.0, "Don3", "Tut15")};
    rows[34] = {{"TutArrow15", "TutText17"}, kChests, {}, "FastForwardButton", 1, {}};
    rows[35] = {{}, kChests, S::IntroductionFastForwardButton, nullptr, 0, {}};
    rows[36] = {{}, kChests, S::Unlock4thFloor, kPanel, 1, message(11, 0.0, "Don3", "Tut11")};
    rows[37] = {{"TutArrow11", "TutText13"}, cat({kChests, {"Map"}}), {}, "Map", 1, {}};
    rows[38] = {{}, cat({kChests, {"Map"}, kLate}), S::ClickedOnMap, nullptr, 0, {}};
    // The message is listed as hints instead of a delay, so it shows together with the step.
    rows[39] = {{kPanel, "Don3", "Tut12"}, kFinished, {}, kPanel, 1, {}};
    rows[40] = {{"TutArrow11", "TutText16"}, kFinished, {}, "Map", 1, {}};
    // The last step: an offset of 0 keeps 41 stored, so the table never leads past its end.
    rows[41] = {{}, kFinished, {}, nullptr, 0, {}};
    return rows;
}

// Filled on the first call and not at program start, when the name sets above might not be ready
// for a caller in another source file.
const std::vector<TutorialStepRow>& rows()
{
    static const std::vector<TutorialStepRow> table = makeRows();
    return table;
}

// numbered("Tut", 1, 3) gives Tut1, Tut2 and Tut3. A deque does not move its elements when it
// grows at the end; a vector would, and the pointers already handed out would dangle. Each call
// adds new strings that are never freed, so call it only while building a static list.
Names numbered(const char* prefix, int first, int last)
{
    static std::deque<std::string> texts; // kept in place: the tables point at them
    Names names;
    for (int n = first; n <= last; ++n)
        names.push_back(texts.emplace_back(prefix + std::to_string(n)).c_str());
    return names;
}
} // namespace

// The range test comes before the index: 0 and 42 give nullptr, 41 gives the last entry. The
// pointer stays valid because the table is never changed after it is built.
const TutorialStepRow* TutorialStepTable::row(int step)
{
    return step >= kFirstStep && step <= kLastStep ? &rows()[step] : nullptr;
}

// TutArrow14 and Tut16 are the scene's own: this tutorial never switches them.
const std::vector<const char*>& TutorialStepTable::allHints()
{
    // A hint newly used in a row must be added here too, or hideAllTutorials will leave it on
    // screen. The numbered ranges include both ends.
    static const Names hints = cat({{kPanel},
                                    numbered("Intro", 1, 7),
                                    {"Don1", "Don2", "Don3"},
                                    numbered("Tut", 1, 15),
                                    numbered("TutText", 1, 17),
                                    {"TutArrow1", "TutArrow2", "TutArrow3", "TutArrow4", "TutArrow5_1"},
                                    {"TutArrow5_2", "TutArrow5_3"},
                                    numbered("TutArrow", 6, 13),
                                    {"TutArrow15", "WellDone"},
                                    {"WellDoneText1", "WellDoneText2"}});
    return hints;
}

// MenueItemObjekt and UnlockFloor are left as they are; SecondFloor follows its unlock.
const std::vector<const char*>& TutorialStepTable::allControls()
{
    // The same holds for a new control and hideAllObjects.
    static const Names controls = cat({{"BoostButton"},
                                       kStage,
                                       kManagers,
                                       kUpgrade,
                                       {"MenueLeiste", "DailyRewardImage", "Shop", "Boost", "ImageBoost", "Overview"},
                                       {"Map", "DailyRewardButton", "BossMoney", "CardSceneButton", "ChestButton"},
                                       {"RouletteButton", "questIcon", "posterCardsIcon", "FastForwardButton"},
                                       {"BoostBackground"}});
    return controls;
}

// Names come in step order, starting with the panel of step 1. Rows without an advancedBy, entry 0
// among them, add nothing, and a new advancedBy in a row is picked up without an edit here.
const std::vector<const char*>& TutorialStepTable::tapControls()
{
    static const Names controls = []
    {
        Names found;
        for (const TutorialStepRow& step : rows())
            if (step.advancedBy && std::find(found.begin(), found.end(), step.advancedBy) == found.end())
                found.push_back(step.advancedBy);
        return found;
    }();
    return controls;
}
