/*
 * Maps tutorial field names to the scene paths of their objects through one constant table,
 * searched from the top.
 */
#include "game/tutorials/TutorialControls.h"

#include <string_view>

namespace
{
// field is a string_view so that the comparison in pathOf goes by text; a plain pointer would
// match only the same literal.
struct Control
{
    std::string_view field;
    const char* path;
};
constexpr Control kControls[] = {
    {TutorialControls::kWorkerElevator, "Lift"},
    {TutorialControls::kWorkerFloor, "Floor -1/FloorWorker"},
    {TutorialControls::kWorkerBase, "SkyScraperEntranceMoneyReceiver"},
    {TutorialControls::kAuto, TutorialControls::kCarObject},
    {TutorialControls::kManagerElevator, "ElevatorManager"},
    {TutorialControls::kManagerBase, "BaseManager"},
    {TutorialControls::kManagerFloor, "Floor -1/Manager"},
    {TutorialControls::kUpgradeElevator, "Elevator/LevelButton"},
    {TutorialControls::kUpgradeBase, "SkyScraper/Entrance/LevelButton"},
    {TutorialControls::kUpgradeFloor, "Floor -1/LevelButton"},
    {TutorialControls::kUnlockFloor, "Floor -2/FloorLockedSymbol/UnlockPanel"},
    {TutorialControls::kSecondFloor, "Floor -2"},
};
} // namespace

// Returns null for a name outside the table, so callers must check the result. The path points to
// static text and needs no release.
const char* TutorialControls::pathOf(const char* field)
{
    for (const Control& control : kControls)
        if (control.field == field)
            return control.path;
    return nullptr;
}
