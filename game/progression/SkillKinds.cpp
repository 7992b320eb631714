/*
 * Answers questions about a skill kind from two constant tables: rows that give each kind a name
 * and a curve letter, and the fifteen curves the letters select. A lookup uses the enum value as
 * the row index, reads the letter there and turns it into an index into the curves. A value
 * outside the table is no error: it gets its number as name, the letter '-' and no curve. The
 * tables never change, so calls may come in any order.
 */
#include "game/progression/SkillKinds.h"

#include <algorithm>

namespace
{
struct KindRow
{
    // Only all() reads this field. The lookups go by position, so a row in the wrong place would
    // give another kind's name and curve without any error.
    SkillItemType kind;
    const char* name;
    char curve;
};

// The curves as the design gives them (single precision), by letter.
constexpr std::array<SkillKinds::Curve, 15> kCurves{{
    {1.4f, 1.44f, 1.485f, 1.53f, 1.575f, 1.62f, 1.67f, 1.72f, 1.77f, 1.825f},       // A
    {1.2f, 1.235f, 1.27f, 1.31f, 1.35f, 1.39f, 1.43f, 1.475f, 1.52f, 1.565f},       // B
    {1.2f, 1.215f, 1.23f, 1.245f, 1.26f, 1.275f, 1.29f, 1.305f, 1.32f, 1.335f},     // C
    {1.15f, 1.185f, 1.22f, 1.255f, 1.295f, 1.335f, 1.375f, 1.415f, 1.455f, 1.495f}, // D
    {1.15f, 1.19f, 1.23f, 1.27f, 1.31f, 1.375f, 1.415f, 1.455f, 1.495f, 1.535f},    // E
    {1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f, 1.3f, 1.315f, 1.33f},     // F
    {1.2f, 1.24f, 1.28f, 1.32f, 1.36f, 1.4f, 1.44f, 1.48f, 1.52f, 1.565f},          // G
    {1.15f, 1.165f, 1.18f, 1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f},    // H
    {1.1f, 1.13f, 1.16f, 1.19f, 1.22f, 1.25f, 1.3f, 1.34f, 1.39f, 1.435f},          // I
    {1.1f, 1.135f, 1.17f, 1.205f, 1.24f, 1.275f, 1.31f, 1.345f, 1.38f, 1.415f},     // J
    {1.1f, 1.12f, 1.14f, 1.16f, 1.18f, 1.2f, 1.22f, 1.24f, 1.26f, 1.28f},           // K
    {1.4f, 1.44f, 1.48f, 1.52f, 1.56f, 1.6f, 1.64f, 1.68f, 1.72f, 1.76f},           // L
    {1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f, 1.5f},     // M
    {1.15f, 1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f},    // N
    {1.2f, 1.235f, 1.27f, 1.305f, 1.34f, 1.375f, 1.41f, 1.445f, 1.48f, 1.515f},     // O
}};

// Row n must hold the kind whose value is n. A new kind needs its row and a larger array size: too
// many rows do not compile, too few leave trailing rows with a null name. The letter cannot be
// told from the numbers in a kind's name: B and G both run from 1.2 to 1.565 but differ between,
// 1.235 against 1.24 at level 2.
constexpr std::array<KindRow, 51> kKinds{{
    {SkillItemType::NoScene, "NoScene", '-'},
    {SkillItemType::Scene__40__82_50, "Scene__40__82_50", 'A'},
    {SkillItemType::AllScenesLocation1, "AllScenesLocation1", '-'},
    {SkillItemType::AllScenesLocation2, "AllScenesLocation2", '-'},
    {SkillItemType::AllScenesLocation3, "AllScenesLocation3", '-'},
    {SkillItemType::AllScenesInAllLocations__20__56_50, "AllScenesInAllLocations__20__56_50", 'B'},
    {SkillItemType::BarrierTime__20__33_50, "BarrierTime__20__33_50", 'C'},
    {SkillItemType::LongerVideoBonusTime__15__49_50, "LongerVideoBonusTime__15__49_50", 'D'},
    {SkillItemType::BarrierCost__20__33_50, "BarrierCost__20__33_50", 'C'},
    {SkillItemType::MaxVideoBonusDuration__15__53_5, "MaxVideoBonusDuration__15__53_5", 'E'},
    {SkillItemType::PrestigeCost__19_50__33, "PrestigeCost__19_50__33", 'F'},
    {SkillItemType::VideoBonusFactor__20__56_50, "VideoBonusFactor__20__56_50", 'G'},
    {SkillItemType::WelcomeBackBonus, "WelcomeBackBonus", '-'},
    {SkillItemType::BaseManagerMoveSpeed__18_5__50_0, "BaseManagerMoveSpeed__18_5__50_0", 'M'},
    {SkillItemType::ElevatorManagerLoadSpeed__15_0__49_5, "ElevatorManagerLoadSpeed__15_0__49_5", 'D'},
    {SkillItemType::ManagerCost__15_0__28_5, "ManagerCost__15_0__28_5", 'H'},
    {SkillItemType::ElevatorManagerMoveSpeed__15_0__46_5, "ElevatorManagerMoveSpeed__15_0__46_5", 'N'},
    {SkillItemType::FloorManagerEarnSpeed__15_0__46_5, "FloorManagerEarnSpeed__15_0__46_5", 'N'},
    {SkillItemType::BaseManagerBoostTime__20_0__51_5, "BaseManagerBoostTime__20_0__51_5", 'O'},
    {SkillItemType::FloorManagerMoveSpeed__15_0__46_5, "FloorManagerMoveSpeed__15_0__46_5", 'N'},
    {SkillItemType::BaseManagerLoadSpeed__15_0__46_5, "BaseManagerLoadSpeed__15_0__46_5", 'N'},
    {SkillItemType::ElevatorManagerCapacity__15_0__46_5, "ElevatorManagerCapacity__15_0__46_5", 'N'},
    {SkillItemType::BaseManagerCoolDownTime__15_0__28_5, "BaseManagerCoolDownTime__15_0__28_5", 'H'},
    {SkillItemType::ElevatorManagerBurnTime__15_0__28_5, "ElevatorManagerBurnTime__15_0__28_5", 'H'},
    {SkillItemType::BaseManagerUpgradeDecrease__20_0__51_5, "BaseManagerUpgradeDecrease__20_0__51_5", 'O'},
    {SkillItemType::BarrierTime__15__28_50, "BarrierTime__15__28_50", 'H'},
    {SkillItemType::LongerVideoBonusTime__10__43_50, "LongerVideoBonusTime__10__43_50", 'I'},
    {SkillItemType::BarrierCost__15__28_50, "BarrierCost__15__28_50", 'H'},
    {SkillItemType::MaxVideoBonusDuration__10__41_50, "MaxVideoBonusDuration__10__41_50", 'J'},
    {SkillItemType::PrestigeCost__10__28, "PrestigeCost__10__28", 'K'},
    {SkillItemType::VideoBonusFactor__40__76, "VideoBonusFactor__40__76", 'L'},
    {SkillItemType::SceneIncomeNY__20__56_50, "SceneIncomeNY__20__56_50", 'B'},
    {SkillItemType::SceneIncomeCH__20__56_50, "SceneIncomeCH__20__56_50", 'B'},
    {SkillItemType::SceneIncomeHW__20__56_50, "SceneIncomeHW__20__56_50", 'B'},
    {SkillItemType::SceneIncomeLV__20__56_50, "SceneIncomeLV__20__56_50", 'B'},
    {SkillItemType::BaseUpgradeCostDecreaseNY__20__33_50, "BaseUpgradeCostDecreaseNY__20__33_50", 'C'},
    {SkillItemType::BaseUpgradeCostDecreaseCH__20__33_50, "BaseUpgradeCostDecreaseCH__20__33_50", 'C'},
    {SkillItemType::BaseUpgradeCostDecreaseHW__20__33_50, "BaseUpgradeCostDecreaseHW__20__33_50", 'C'},
    {SkillItemType::BaseUpgradeCostDecreaseLV__20__33_50, "BaseUpgradeCostDecreaseLV__20__33_50", 'C'},
    {SkillItemType::ElevatorUpgradeCostDecreaseNY__20__33_50, "ElevatorUpgradeCostDecreaseNY__20__33_50", 'C'},
    {SkillItemType::ElevatorUpgradeCostDecreaseCH__20__33_50, "ElevatorUpgradeCostDecreaseCH__20__33_50", 'C'},
    {SkillItemType::ElevatorUpgradeCostDecreaseHW__20__33_50, "ElevatorUpgradeCostDecreaseHW__20__33_50", 'C'},
    {SkillItemType::ElevatorUpgradeCostDecreaseLV__20__33_50, "ElevatorUpgradeCostDecreaseLV__20__33_50", 'C'},
    {SkillItemType::FloorUpgradeCostDecreaseNY__20__33_50, "FloorUpgradeCostDecreaseNY__20__33_50", 'C'},
    {SkillItemType::FloorUpgradeCostDecreaseCH__20__33_50, "FloorUpgradeCostDecreaseCH__20__33_50", 'C'},
    {SkillItemType::FloorUpgradeCostDecreaseHW__20__33_50, "FloorUpgradeCostDecreaseHW__20__33_50", 'C'},
    {SkillItemType::FloorUpgradeCostDecreaseLV__20__33_50, "FloorUpgradeCostDecreaseLV__20__33_50", 'C'},
    {SkillItemType::UpgradeCostDecreaseNY__15__28_50, "UpgradeCostDecreaseNY__15__28_50", 'H'},
    {SkillItemType::UpgradeCostDecreaseCH__15__28_50, "UpgradeCostDecreaseCH__15__28_50", 'H'},
    {SkillItemType::UpgradeCostDecreaseHW__15__28_50, "UpgradeCostDecreaseHW__15__28_50", 'H'},
    {SkillItemType::UpgradeCostDecreaseLV__15__28_50, "UpgradeCostDecreaseLV__15__28_50", 'H'},
}};

// Finds a kind's row by position, or gives null for a value outside the table. The pointer leads
// to constant static data and stays valid.
const KindRow* row(SkillItemType kind)
{
    const int index = static_cast<int>(kind);
    // An enum can carry a value that has no enumerator, so both ends are tested before the index
    // becomes unsigned: 50 is the last one accepted, 51 and -1 give null.
    if (index < 0 || index >= static_cast<int>(kKinds.size()))
        return nullptr;
    return &kKinds[static_cast<size_t>(index)];
}
} // namespace

const std::vector<SkillItemType>& SkillKinds::all()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const std::vector<SkillItemType> kinds = []
    {
        std::vector<SkillItemType> list;
        for (const KindRow& r : kKinds)
            list.push_back(r.kind);
        return list;
    }();
    return kinds;
}

// An unknown value still gives a usable text: 51 comes back as "51".
std::string SkillKinds::name(SkillItemType kind)
{
    const KindRow* r = row(kind);
    return r ? r->name : std::to_string(static_cast<int>(kind));
}

char SkillKinds::curveLetter(SkillItemType kind)
{
    const KindRow* r = row(kind);
    return r ? r->curve : '-';
}

// Goes through the letter, so a kind marked '-' and a value outside the table end the same way,
// with nullopt. The caller gets its own copy of the factors.
std::optional<SkillKinds::Curve> SkillKinds::curve(SkillItemType kind)
{
    const char letter = curveLetter(kind);
    // '-' sorts below 'A' and fails the first test. The upper letter must stay that of the last
    // entry in kCurves: 'O' is entry 14 of 15, and a further curve would need this bound raised
    // too.
    if (letter < 'A' || letter > 'O')
        return std::nullopt;
    // For example, BarrierTime__20__33_50 has the letter C, entry 2, so its factors run from 1.2
    // at level 1 to 1.335 at level 10.
    return kCurves[static_cast<size_t>(letter - 'A')];
}
