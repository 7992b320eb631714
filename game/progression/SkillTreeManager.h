#pragma once
// The skill tree: the card records by card name (in insertion order, the order of the save file),
// the unspent points per colour, the lock flag, and the aggregated factors per kind and per
// business that the rest of the game reads through getSkillFactor. It lives on the object
// "SkillTreeManager", kept across scene loads and made on first use (Instance(); the game's
// Service<ISkillTreeManager> makes it when a stage first asks for a factor). Its file is the
// skill-tree save (SkilltreePersistency).
//
// The player's actions (SkillTreeActions.cpp) are one call each that reports a SkillTreeResult:
// the unlock, raising a card, buying points, and a paid reset, which gives the spent points back
// one step at a time (stepReset) until it has run out; every action that pays or changes a level
// writes the tree and the game save before it returns.
//
// Lifecycle: awake installs the manager as Service<ISkillTreeManager> and as the owner of the
// skill-tree file in the save-all, and follows the loaded scenes for the open business id; start
// reads the file (StartVrax); a pause and onDestroy finish a running reset; onDestroy writes the
// file while it is dirty and leaves the service. Prices of points: SkillPointPrices.cpp.
#include "engine/core/Component.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/IdleNumber.h"
#include "game/progression/SkillTreeResult.h"
#include "game/progression/SkilltreeInfo.h"
#include "game/progression/SkilltreePersistency.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class SkillTreeManager : public engine::Component, public ISkillTreeManager, public ISaveFileOwner
{
public:
    using SkillColors = SkilltreeInfo::SkillColors;
    using SkillItemType = SkilltreeInfo::SkillItemType;
    using NotifyValuesChanged = std::function<void()>;
    using SkillsDict = std::vector<std::pair<std::string, SkilltreeInfo>>;

    static constexpr const char* kObjectName = "SkillTreeManager";
    static constexpr double kUnlockCosts = 2.88e18;
    static constexpr double kFirstPointPrice = 8.47e15;
    static constexpr int kBossMoneyPerPoint = 200;
    static constexpr int kLaneResetPrice = 100;
    static constexpr int kAllLanesResetPrice = 400;
    /// An all-lanes reset drains Orange, Blue, Red, then Purple.
    static constexpr SkillColors kFirstLaneOfAllLanesReset = SkillColors::Orange;
    /// Points per level, indexed by the card's current level.
    static constexpr int SkillPointsNeeded[SkilltreeInfo::NumLevels] = {10, 1, 2, 3, 5, 7, 10, 10, 10, 10};
    /// The colours whose points are kept, in the order of their fields in the file.
    static constexpr SkillColors kColors[4] = {SkillColors::Red, SkillColors::Blue, SkillColors::Orange,
                                               SkillColors::Purple};

    SkillTreeManager();

    /// The manager; made (on an object kept across loads) when none exists and a scene is loaded.
    /// nullptr only while no scene is loaded to make it in.
    static SkillTreeManager* Instance();

    // Factors.
    IdleNumber getSkillFactor(SkillItemType kind) const override;
    void calcFactorInfos() override;
    bool isSceneSkillActive() const override { return isAnySceneSkillActive(); }
    bool isAnySceneSkillActive() const { return _isAnySceneSkillActive; }
    static float calcSkillFactor(SkillItemType kind, int index);
    static int calcSkillPointsNeeded(int index);

    // Changes.
    /// Marks the tree for saving; with calculationChanges the factors are recomputed, which
    /// announces a change of them to the ValueChanged listeners.
    void setDirty(bool calculationChanges);
    void SkilltreeSceneUpdated() { setDirty(true); }
    bool isDirty() const { return isDirty4Save; }
    int addValueChangedListener(NotifyValuesChanged listener) override;
    void removeValueChangedListener(int id) override;

    // Points.
    int getSkillpoints(SkillColors color) const;
    void setSkillpoints(SkillColors color, int points);
    /// Unspent points of the colour plus the points of every level of its held records.
    int getSkillpointsBought(SkillColors color) const;
    IdleNumber getCashMoneyNeededToBuy(int howMany, SkillColors color) const;
    static IdleNumber getCashMoneyNeededToBuyOneSkillPoint(int boughtAlready);
    static double getSkillPointFactor(int index);
    static IdleNumber getBossMoneyNeededToBuy(int howMany, SkillColors color);
    static IdleNumber getUnlockCosts() { return IdleNumber(kUnlockCosts); }

    bool isLocked() const { return _isLocked; }
    void setLocked(bool locked);

    // The player's actions (SkillTreeActions.cpp).
    /// Pays the unlock price with New York's cash and opens the tree.
    SkillTreeResult unlockTree();
    /// Spends the card's points for its next level.
    SkillTreeResult upgradeSkill(const std::string& name);
    /// Buys points with the cash of the colour's city.
    SkillTreeResult buySkillpointsWithCash(SkillColors color, int howMany);
    SkillTreeResult buySkillpointsWithBossMoney(SkillColors color, int howMany);
    /// Pays a reset of one lane or of all lanes (a running reset is finished first); the points come
    /// back through stepReset.
    SkillTreeResult startReset(SkillColors color, bool allLanes);
    bool resetRunning() const { return _resetColor != SkillColors::Unknown; }
    /// One step of a running reset: the last raised card of every run of the colour goes down one
    /// level, its points back. True when a level went down; a step that finds none moves to the next
    /// lane of an all-lanes reset or ends the reset, which is then written.
    bool stepReset();
    /// Runs a running reset to its end at once.
    void finishReset();
    /// The points spent on the cards of a colour.
    int getSkillpointsInLane(SkillColors color) const;
    /// A card may be raised: it has a level, or every card before it in its lane's run has one.
    bool isSkillOpen(const std::string& name) const;
    /// Makes the tree hold the shown cards in their order: a held record of the same kind and
    /// business stays and lends the card its level and lists, one of another kind gives way to the
    /// card at its level, a new card is added, records of cards not shown go. Written at once.
    void alignWithCards(std::vector<std::pair<std::string, SkilltreeInfo>>& shown);

    // Card records.
    bool hasSkillInfo(const std::string& name) const { return findSkill(name) != nullptr; }
    /// The held record, or nullptr.
    const SkilltreeInfo* getSkillInfo(const std::string& name) const { return findSkill(name); }
    std::vector<std::string> getSkillNames() const;
    const SkillsDict& GetSkillsDict() const { return _skills; }
    void ClearSkillsDict() { _skills.clear(); }
    void removeSkill(const std::string& name);
    void incrementLevel(const std::string& name, bool decrement = false);
    void decrementLevel(const std::string& name) { incrementLevel(name, true); }
    /// Fills the record's lists; adds it when no record of the name is held, else replaces the held
    /// one only with `replace`.
    void CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(const std::string& name, SkilltreeInfo record,
                                                            bool replace);
    void CheckInfoAndSetListsAndSavedLevelAndReplaceInSkillDict(const std::string& name, SkilltreeInfo record,
                                                                bool replace);
    static void fillLists(SkilltreeInfo& record);

    void skillsCrossCheckBegins();
    void skillsCrossCheckEnds();
    bool hasSkills() const;

    /// The open business id; while it is empty it is read again from the active scene (10 times).
    std::string getLastSceneID() const;
    /// Takes the business id from a loaded scene's name ("Scene_B3" gives "B3"); other names keep it.
    void setLastSceneId(const std::string& sceneName);

    // The file.
    bool LoadSkilltree();
    bool SaveSkilltree();
    void Reset(bool save);
    void Reload(const std::string& sceneId);
    void StartVrax();
    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    SkilltreeInfo* findSkill(const std::string& name);
    const SkilltreeInfo* findSkill(const std::string& name) const;
    void raiseValueChanged();
    bool sceneSkillActiveFor(const std::string& sceneId) const;
    /// Writes the tree and the game save as one commit: the end of every action that pays or changes a level.
    void commit();
    /// Raises or lowers a card and rescales the stored idle cash its factor scales.
    void changeLevel(const std::string& name, bool decrement);
    void rescaleIdleCash(const SkilltreeInfo& record, int oldLevel);
    bool lowerLastLevels();

    SkillsDict _skills;
    std::map<SkillColors, int> _skillpoints;
    bool _isLocked = true;
    bool isDirty4Save = false;
    mutable std::string _lastSceneId;
    mutable int _lastSceneIdCounter = 0;
    bool _skillsCrossCheckStarted = false;
    bool _skillsCrossCheckFinished = false;
    std::map<std::string, IdleNumber> _factor4Scene;
    std::map<SkillItemType, IdleNumber> _factor4NonScene;
    bool _isAnySceneSkillActive = false;
    SkilltreePersistency _skilltreePersistency;
    std::map<int, NotifyValuesChanged> ValueChanged;
    int _nextListener = 1;
    int _sceneLoadedSubscription = 0;
    SkillColors _resetColor = SkillColors::Unknown;
    bool _resetAllLanes = false;
};
