#pragma once
// The record of one skill-tree card: its kind, lane colour, business id (per-business cards only)
// and level 0 to 10, with the kind's factor curve and the points per level filled in by the
// manager (they are not saved). Card texts are built on demand and cached per kind, business id
// and level.
#include "game/foundation/GameManager.h"
#include "game/foundation/SkillItemType.h"

#include <string>
#include <vector>

class SkilltreeInfo
{
public:
    using SkillItemType = ::SkillItemType;

    /// The lane colours; the number is that of the city whose cash buys the colour's points.
    enum class SkillColors : int
    {
        Unknown = 0,
        Red = 1,
        Blue = 2,
        Orange = 3,
        Purple = 4
    };

    static constexpr int NumLevels = 10;

    SkilltreeInfo() = default;
    SkilltreeInfo(SkillItemType kind, SkillColors color, std::string sceneId, int startLevel = 0)
        : level(startLevel), SkillItem(kind), SceneID(std::move(sceneId)), SkillColor(color)
    {
    }

    /// 1 at level 0 or below and past the curve's end; else the curve entry of that level.
    float getFactor(int atLevel) const;
    float getFactor() const { return getFactor(level); }
    /// The points from `atLevel` to the next level; 0 outside the list (so 0 at level 10).
    int getSkillPointsNeeded(int atLevel) const;
    int getSkillPointsNeeded() const { return getSkillPointsNeeded(level); }
    /// The points of all levels below the record's level.
    int getSkillPointsSpent() const;

    GameManager::Location getLocation() const;
    static SkillColors getSkillColorFromLocation(GameManager::Location city);
    /// The kind's name up to its first underscore ("Scene", "SceneIncomeNY"); the whole name when it
    /// has none or begins with one.
    static std::string basePrefix(SkillItemType kind);
    static std::string kindName(SkillItemType kind);

    /// The card's description; sceneName fills the business placeholder of per-business cards.
    std::string getDescription(const std::string& sceneName);
    /// "Next level: +x%" or the maximum-level text.
    std::string getNextLevelString();

    /// Copies the other record's curve and points entry by entry over the length of this record's lists.
    void copyCalculatedListsFrom(const SkilltreeInfo& other);

    int level = 0;
    SkillItemType SkillItem = SkillItemType::NoScene;
    std::string SceneID;
    SkillColors SkillColor = SkillColors::Unknown;
    std::vector<float> Factor;
    std::vector<int> SkillPointsNeeded;

private:
    static std::string percentText(float factor);
    std::string buildDescription(const std::string& sceneName) const;

    std::string description;
    SkillItemType oldSkillItem4description = SkillItemType::NoScene;
    std::string oldSceneID4description;
    int oldLevel4description = -1;
    std::string nextLevelString;
    SkillItemType oldSkillItem4nextLevel = SkillItemType::NoScene;
    std::string oldSceneID4nextLevel;
    int oldLevel4nextLevel = -1;
};
