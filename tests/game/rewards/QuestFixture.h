#pragma once
// "Scene_A1" with the quest screen opened from the HUD's "QuestButton": the business's records set
// where the story tasks read them, taps on the boxes, and the quest file as the save system holds it.
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/rewards/QuestManager.h"
#include "game/rewards/QuestPanelController.h"

#include <string>

class QuestFixture : public BusinessSceneFixture
{
protected:
    static inline const std::string kPanel = QuestPanelController::kPanelPath;
    static inline const std::string kContent = kPanel + "/DailyQuests/Scroll View/Viewport/Content";
    static inline const std::string kStory = kContent + "/ContentBox01";
    static inline const std::string kRunning = kStory + "/RunningQuest";
    static inline const std::string kCollect = kRunning + "/CompleteButton";

    QuestFixture() { openBusiness(); }

    /// A1 has `floors` unlocked floors and `prestige` prestiges, live and in its record.
    void setA1(int floors, int prestige = 0)
    {
        for (size_t i = 0; i < idle().HellIdles.size(); ++i)
            idle().HellIdles[i].unlocked = static_cast<int>(i) < floors;
        engine::GameObject::find(GameManager::kScriptsObject)
            ->getComponent<GameSceneManager>()
            ->SetPrestigeCounter("A1", prestige);
        game().updateCurrentSceneInfo(nullptr);
    }
    /// Another business's record (made, which unlocks it) with the prestige counter.
    void setPrestige(const std::string& sceneId, int prestige)
    {
        game().getSceneInfo(sceneId, true)->PrestigeCounter = prestige;
    }
    void openQuests()
    {
        ASSERT_TRUE(tap("Game_UI/QuestButton").clicked());
        for (int i = 0; i < 100 && !sceneLoaded(QuestPanelController::kSceneName); ++i)
            frames(1);
        ASSERT_TRUE(sceneLoaded(QuestPanelController::kSceneName));
        frames(2);
        gameSeconds(0.6); // past the click debounce
    }
    void closeQuests()
    {
        gameSeconds(0.6); // past the debounce of the last tap
        ASSERT_TRUE(tap(kPanel + "/TopBar/ExitButton").clicked());
        for (int i = 0; i < 100 && sceneLoaded(QuestPanelController::kSceneName); ++i)
            frames(1);
        ASSERT_FALSE(sceneLoaded(QuestPanelController::kSceneName));
        gameSeconds(0.6);
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    /// The text of an object that may be hidden.
    std::string hiddenText(const std::string& parent, const std::string& path) const
    {
        engine::GameObject* above = engine::GameObject::find(parent);
        engine::GameObject* object = above ? above->findChild(path) : nullptr;
        engine::Text* t = object ? object->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    QuestManager& quests() { return *QuestManager::find(); }
    int cardSets(CardSetRarity rarity) { return Service<IPosterCardSets>::get().grantedCardSets(rarity); }
    /// The quest file's text as the save system reads it.
    std::string questFile() { return SaveLoadManager::find()->LoadJSon(SaveFileType::QuestCounter).text; }
};
