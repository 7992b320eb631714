/*
 * Moves the skill tree between SkillTreeManager and its save record. Loading sets the points
 * first, then replaces the cards, and decides the lock last, because older files derive it from
 * the points. Missing or damaged files return before the manager is touched. Saving gathers the
 * same values in one pass and writes them under the current version.
 */
#include "game/progression/SkilltreePersistency.h"

#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/SkillTreeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using SkillColors = SkilltreeInfo::SkillColors;

// Takes the saved record by value because the checks correct its fields in place before the result
// is built from them. A colour outside 0 to 4 becomes Unknown.
SkilltreeInfo recordFromFile(SkilltreePersistency::SkilltreeInfoSaveData saved, RecordValidator& check)
{
    check.range("skilltreeInfos level", saved.level, 0, SkilltreeInfo::NumLevels);
    check.oneOf("skilltreeInfos skillColor", saved.skillColor, {0, 1, 2, 3, 4}, static_cast<int>(SkillColors::Unknown));
    return SkilltreeInfo(static_cast<SkilltreeInfo::SkillItemType>(saved.skillItem),
                         static_cast<SkillColors>(saved.skillColor), saved.sceneID, saved.level);
}

/// A file before version 2 has no lock flag: it counts as locked while its first card has no
/// level and it holds no Red points; a file without cards counts as locked.
bool lockedFromFile(const SkilltreePersistency::SkilltreeSaveData& data, int redPoints)
{
    // Only files of the current version or later are asked for the flag. In an older file, a first
    // card at level 0 together with 3 Red points means unlocked.
    if (data.Version >= SkilltreePersistency::kVersion)
        return data.isLocked;
    if (data.skilltreeInfos.empty())
        return true;
    return data.skilltreeInfos.front().level == 0 && redPoints == 0;
}
} // namespace

int SkilltreePersistency::pointsFromFile(double stored, const char* field)
{
    // The fraction goes before the range test, so 7.9 loads as 7 and -0.4 as 0 without a warning,
    // while -1 is refused. The test has to precede the cast, as converting an out-of-range double
    // to int is undefined.
    const double cut = std::trunc(stored);
    if (std::isfinite(cut) && cut >= 0 && cut <= static_cast<double>(std::numeric_limits<int>::max()))
        return static_cast<int>(cut);
    ZylLogger::Warning(std::string("Skilltree: ") + field + " " + std::to_string(stored) + " was read as 0");
    return 0;
}

SkilltreePersistency::LoadResult SkilltreePersistency::LoadSkilltree(SkillTreeManager& manager)
{
    SaveLoadManager* saves = SaveLoadManager::find();
    if (!saves)
        return LoadResult::NoSaveSystem;
    SaveFileRecord<SkilltreeSaveData> file = saves->LoadFromJSon<SkilltreeSaveData>(SaveFileType::Skilltree);
    if (file.status == SaveReadStatus::Missing)
        return LoadResult::NoFile;
    if (file.status == SaveReadStatus::Damaged)
    {
        ZylLogger::Error("Skilltree: the file did not read, a new tree is used: " + file.error);
        return LoadResult::Damaged;
    }
    const SkilltreeSaveData& data = file.record;
    // The order must be that of SkillTreeManager::kColors, since the loop below pairs the two by
    // index; the lock test further down relies on Red being first.
    const int points[4] = {pointsFromFile(data.redSkillpoints, "redSkillpoints"),
                           pointsFromFile(data.blueSkillpoints, "blueSkillpoints"),
                           pointsFromFile(data.orangeSkillpoints, "orangeSkillpoints"),
                           pointsFromFile(data.purpleSkillpoints, "purpleSkillpoints")};
    for (int i = 0; i < 4; ++i)
        manager.setSkillpoints(SkillTreeManager::kColors[i], points[i]);
    // The old cards are dropped only now, when the file is known to have been read.
    manager.ClearSkillsDict();
    const size_t stored = std::min(data.skillNames.size(), data.skilltreeInfos.size());
    // The smallest of the three counts wins: numSkills 12 with 11 names and 10 records reads 10
    // cards and logs a warning. A negative numSkills counts as 0.
    const size_t count = std::min(stored, static_cast<size_t>(std::max(data.numSkills, 0)));
    if (count != static_cast<size_t>(std::max(data.numSkills, 0)) || stored != count)
        ZylLogger::Warning("Skilltree: numSkills " + std::to_string(data.numSkills) + " with " +
                           std::to_string(data.skillNames.size()) + " names and " +
                           std::to_string(data.skilltreeInfos.size()) + " records: " + std::to_string(count) +
                           " cards were read");
    RecordValidator check("Skilltree");
    for (size_t i = 0; i < count; ++i)
        manager.CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(
            data.skillNames[i], recordFromFile(data.skilltreeInfos[i], check), false);
    // Uses the points already brought into range, so a Red value refused above counts as 0 here
    // too.
    manager.setLocked(lockedFromFile(data, points[0]));
    return LoadResult::Loaded;
}

bool SkilltreePersistency::SaveSkilltree(SkillTreeManager& manager)
{
    SaveLoadManager* saves = SaveLoadManager::find();
    if (!saves)
        return false;
    SkilltreeSaveData data;
    data.Version = kVersion;
    // The record holds doubles, which represent any 32-bit int exactly, so points survive a save
    // and load unchanged.
    data.redSkillpoints = manager.getSkillpoints(SkillColors::Red);
    data.blueSkillpoints = manager.getSkillpoints(SkillColors::Blue);
    data.orangeSkillpoints = manager.getSkillpoints(SkillColors::Orange);
    data.purpleSkillpoints = manager.getSkillpoints(SkillColors::Purple);
    // Names and records are two parallel lists; filling both in the same pass keeps entry i of one
    // belonging to entry i of the other.
    for (const auto& [name, record] : manager.GetSkillsDict())
    {
        data.skillNames.push_back(name);
        // The values are matched by position to the fields of SkilltreeInfoSaveData, so reordering
        // those fields must be followed here.
        data.skilltreeInfos.push_back(
            {record.level, static_cast<int>(record.SkillItem), record.SceneID, static_cast<int>(record.SkillColor)});
    }
    data.numSkills = static_cast<int>(data.skillNames.size());
    data.isLocked = manager.isLocked();
    const SaveWriteStatus written = saves->SaveToJSon(SaveFileType::Skilltree, data);
    // An unchanged file counts as saved; only the remaining statuses are reported as failure.
    return written == SaveWriteStatus::Written || written == SaveWriteStatus::Unchanged;
}
