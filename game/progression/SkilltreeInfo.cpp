/*
 * Reads a card's bonus and point costs from its two lists and turns them into the texts of the
 * card. The lists are indexed differently: Factor by the level reached, SkillPointsNeeded by the
 * level being left. The texts are built on first request and rebuilt when kind, business id or
 * level differ from the values remembered with them.
 */
#include "game/progression/SkilltreeInfo.h"

#include "game/foundation/ScriptTexts.h"
#include "game/progression/PlaceholderText.h"
#include "game/progression/SkillKinds.h"

#include <cstdio>

// Level 0 has no entry of its own, so the index is shifted by one: level 1 reads Factor[0] and
// level 10 reads Factor[9].
float SkilltreeInfo::getFactor(int atLevel) const
{
    if (atLevel <= 0 || atLevel > static_cast<int>(Factor.size()))
        return 1.f;
    return Factor[static_cast<size_t>(atLevel - 1)];
}

// Not shifted, unlike getFactor: entry 0 is the cost of going from level 0 to level 1.
int SkilltreeInfo::getSkillPointsNeeded(int atLevel) const
{
    if (atLevel < 0 || atLevel >= static_cast<int>(SkillPointsNeeded.size()))
        return 0;
    return SkillPointsNeeded[static_cast<size_t>(atLevel)];
}

// A card at level 3 adds entries 0, 1 and 2. Entries past the end of the list count as 0.
int SkilltreeInfo::getSkillPointsSpent() const
{
    int sum = 0;
    for (int l = 0; l < level; ++l)
        sum += getSkillPointsNeeded(l);
    return sum;
}

// The plain cast works only while the colours and the cities share the numbers 1 to 4; renumbering
// either enum breaks both conversions.
GameManager::Location SkilltreeInfo::getLocation() const
{
    const int color = static_cast<int>(SkillColor);
    if (color < 1 || color > 4)
        return GameManager::Location::UnknownLocation;
    return static_cast<GameManager::Location>(color);
}

SkilltreeInfo::SkillColors SkilltreeInfo::getSkillColorFromLocation(GameManager::Location city)
{
    const int number = static_cast<int>(city);
    if (number < 1 || number > 4)
        return SkillColors::Unknown;
    return static_cast<SkillColors>(number);
}

std::string SkilltreeInfo::kindName(SkillItemType kind)
{
    return SkillKinds::name(kind);
}

std::string SkilltreeInfo::basePrefix(SkillItemType kind)
{
    const std::string name = kindName(kind);
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore == 0)
        return name;
    return name.substr(0, underscore);
}

// A factor of 1.25 gives "25.00", a factor of 1 gives "0.00", and one below 1 gives a negative
// figure.
std::string SkilltreeInfo::percentText(float factor)
{
    // The percent is formed in single precision, as the factors are.
    const float percent = (factor - 1.f) * 100.f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(percent));
    return text;
}

std::string SkilltreeInfo::buildDescription(const std::string& sceneName) const
{
    const std::string key = "SkillDescription_" + basePrefix(SkillItem);
    if (!ScriptTexts::HasKey(key))
        return "(Please add description text ScriptText:" + key + " to the script texts for " + key + ")";
    const std::string format = ScriptTexts::Localize(key);
    const std::string percent = percentText(getFactor());
    // This kind takes two values, the business name first and the percent second; the other kinds
    // take the percent alone.
    if (SkillItem == SkillItemType::Scene__40__82_50)
        return fillPlaceholders(format, {sceneName, percent});
    // A text asking for a second value that this kind does not supply yields a visible notice
    // instead of a half-filled sentence.
    if (format.find("{1}") != std::string::npos)
        return "(Please add description text handling in SkilltreeInfo.getDescription() for " + kindName(SkillItem);
    return fillPlaceholders(format, {percent});
}

std::string SkilltreeInfo::getDescription(const std::string& sceneName)
{
    // An empty text counts as not built yet, so the first call always builds.
    if (!description.empty() && oldSkillItem4description == SkillItem && oldSceneID4description == SceneID &&
        oldLevel4description == level)
        return description;
    description = buildDescription(sceneName);
    oldSkillItem4description = SkillItem;
    oldSceneID4description = SceneID;
    oldLevel4description = level;
    return description;
}

std::string SkilltreeInfo::getNextLevelString()
{
    if (!nextLevelString.empty() && oldSkillItem4nextLevel == SkillItem && oldSceneID4nextLevel == SceneID &&
        oldLevel4nextLevel == level)
        return nextLevelString;
    // Below the maximum the text shows the total bonus of the next level, not the gain: at level 4
    // it uses the factor of level 5.
    if (level >= NumLevels)
        nextLevelString = ScriptTexts::Localize("MaxLevelReached");
    else
        nextLevelString =
            fillPlaceholders(ScriptTexts::Localize("SkilltreeScene_Information2"), {percentText(getFactor(level + 1))});
    oldSkillItem4nextLevel = SkillItem;
    oldSceneID4nextLevel = SceneID;
    oldLevel4nextLevel = level;
    return nextLevelString;
}

// Neither list is resized, so this record's lists need their length beforehand; an empty list
// receives nothing.
void SkilltreeInfo::copyCalculatedListsFrom(const SkilltreeInfo& other)
{
    for (size_t i = 0; i < Factor.size() && i < other.Factor.size(); ++i)
        Factor[i] = other.Factor[i];
    for (size_t i = 0; i < SkillPointsNeeded.size() && i < other.SkillPointsNeeded.size(); ++i)
        SkillPointsNeeded[i] = other.SkillPointsNeeded[i];
}
