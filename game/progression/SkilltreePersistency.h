#pragma once
// The skill-tree save file (file type Skilltree): one SkilltreeSaveData record, version 2, written
// and read through the save system's record store. Loading brings every value into its range:
// points that are negative, not finite or past an int load as 0 (a fraction is cut off), levels
// clamp to 0-10, lists shorter than numSkills load their common part; each change is logged.
#include "platform/json/JsonFields.h"

#include <string>
#include <vector>

class SkillTreeManager;

class SkilltreePersistency
{
public:
    struct SkilltreeInfoSaveData
    {
        int level = 0;
        int skillItem = 0;
        std::string sceneID;
        int skillColor = 0;
        RAVELWICK_RECORD(SkilltreeInfoSaveData, level, skillItem, sceneID, skillColor)
    };

    struct SkilltreeSaveData
    {
        int Version = 0;
        double redSkillpoints = 0;
        double blueSkillpoints = 0;
        double orangeSkillpoints = 0;
        double purpleSkillpoints = 0;
        int numSkills = 0;
        std::vector<std::string> skillNames;
        std::vector<SkilltreeInfoSaveData> skilltreeInfos;
        bool isLocked = true;
        RAVELWICK_RECORD(SkilltreeSaveData, Version, redSkillpoints, blueSkillpoints, orangeSkillpoints,
                         purpleSkillpoints, numSkills, skillNames, skilltreeInfos, isLocked)
    };

    static constexpr int kVersion = 2;

    enum class LoadResult
    {
        /// The file was read into the tree.
        Loaded,
        /// There is no file: the tree stays as it is (a successful load).
        NoFile,
        /// The file did not read (kept aside as ".bad"): the tree stays as it is.
        Damaged,
        /// No save system is reachable.
        NoSaveSystem
    };

    LoadResult LoadSkilltree(SkillTreeManager& manager);
    /// False when no save system is reachable or the write failed.
    bool SaveSkilltree(SkillTreeManager& manager);

    /// Points as stored brought to an int: 0 for a negative, non-finite or too large value.
    static int pointsFromFile(double stored, const char* field);
};
