#pragma once
// The scene controls that the business tutorials switch and tap, by the name of their field, and
// the groups the step tables use. A name not listed here is a hint object of its own name.
class TutorialControls
{
public:
    static constexpr const char* kWorkerElevator = "WorkerElevator";
    static constexpr const char* kWorkerFloor = "WorkerFloor";
    static constexpr const char* kWorkerBase = "WorkerBase";
    static constexpr const char* kAuto = "Auto";
    static constexpr const char* kManagerElevator = "ManagerSchattenElevator";
    static constexpr const char* kManagerBase = "ManagerSchattenBase";
    static constexpr const char* kManagerFloor = "ManagerSchattenFloor";
    static constexpr const char* kUpgradeElevator = "UpgradeButtonElevator";
    static constexpr const char* kUpgradeBase = "UpgradeButtonBase";
    static constexpr const char* kUpgradeFloor = "UpgradeButtonFloor";
    static constexpr const char* kUnlockFloor = "UnlockFloor";
    static constexpr const char* kSecondFloor = "SecondFloor";
    static constexpr const char* kCarObject = "GetAwayCar";

    /// The scene path of a control's field; nullptr for a hint object (found by its own name).
    static const char* pathOf(const char* field);
};
