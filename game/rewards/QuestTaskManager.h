#pragma once
// The four cities' story tables (New York 30 rows, Chicago 25, Hollywood and Las Vegas 24), built
// once on first use, and the scene-index table that story tasks' indicators point into. As a
// component of the quest screen's "QuestPanel" it holds the story rewards' icons.
#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "game/foundation/GameManager.h"
#include "game/rewards/QuestTask.h"

#include <optional>
#include <string>
#include <vector>

class QuestTaskManager : public engine::Component
{
public:
    /// Common, rare, epic and legendary card set, then cash.
    std::vector<engine::SpriteRef> cardSetSprites;

    /// "A1", "B1", "D1", "E1", "F1", "A2", ... "F4"; an index outside 0..19 gives "".
    static std::string sceneOfIndex(int index);
    /// The index of the business id in the scene-index table, -1 for none.
    static int indexOfScene(const std::string& sceneId);
    /// The city's table (Location1 New York ... Location4 Las Vegas; any other value New York).
    static const std::vector<QuestTask>& storyTable(GameManager::Location location);
    /// Row `numberOfQuest` of the city's table; none at or past its end (and below 0).
    static std::optional<QuestTask> getStoryQuestTaskAtIndex(int numberOfQuest, GameManager::Location location);
};
