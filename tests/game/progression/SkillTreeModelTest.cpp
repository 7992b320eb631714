// The skill tree's model: factors and their aggregation, the prices of points, the open business id,
// and the save file with the files a player may bring (old, short, damaged, out of range).
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/Service.h"
#include "game/progression/SkillTreeManager.h"
#include "game/simulation/FloorIdle.h"
#include "tests/game/foundation/GameSaveFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Kind = SkillItemType;
using Colors = SkilltreeInfo::SkillColors;
// Builds a skill tree either card by card or from a crafted file, then checks factors, point
// prices, refusals and what is saved. tree() hands out the running tree after a frame in which it
// has read its file, and add() puts cards into it. startWithFile restarts the app on a file
// composed with card() and file(). Cards of one kind multiply into a factor that the stages read
// through ISkillTreeManager, so a changed level must also reach prices the stages have already
// computed. Unspent points and points spent on cards both raise the price of the next point.
constexpr const char* kFile = "Skilltree.dat";

class SkillTreeModelTest : public GameSaveFixture
{
protected:
    void SetUp() override
    {
        // Many of these tests provoke error lines. The captured log can still be checked; TearDown
        // turns the output on again because the setting outlives the fixture.
        engine::Log::setStderrEnabled(false);
        startGame();
    }
    void TearDown() override { engine::Log::setStderrEnabled(true); }

    SkillTreeManager& tree()
    {
        SkillTreeManager* made = SkillTreeManager::Instance();
        // Throws because a GoogleTest ASSERT cannot be used in a function that returns a value.
        if (!made)
            throw std::runtime_error("no skill tree");
        frames(1); // started: the file is read
        return *made;
    }
    void add(SkillTreeManager& t, const std::string& name, Kind kind, Colors color, int level,
             const std::string& sceneId = "")
    {
        // Only registers the card; a test that then reads factors calls calcFactorInfos first.
        t.CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(name, SkilltreeInfo(kind, color, sceneId, level), false);
    }
    /// Writes a skill-tree file as the game does and starts the app again on it.
    void startWithFile(const nlohmann::json& file)
    {
        // The file is written after the restart and before the game starts, so the new tree finds
        // it on its first read.
        restartApp();
        writeEnciphered(kFile, file);
        startGame();
    }
    // Kind and colour are stored as numbers; colour 2 is Blue and 0 is no colour.
    static nlohmann::json card(int level, int kind = 1, const std::string& sceneId = "A1", int color = 1)
    {
        return {{"level", level}, {"skillItem", kind}, {"sceneID", sceneId}, {"skillColor", color}};
    }
    // Names the cards Card0, Card1 and so on by position. red is a double so that a test can store
    // fractions and values too big for an int.
    static nlohmann::json file(int version, double red, std::vector<nlohmann::json> cards, bool locked = false)
    {
        nlohmann::json names = nlohmann::json::array();
        for (size_t i = 0; i < cards.size(); ++i)
            names.push_back("Card" + std::to_string(i));
        return {{"Version", version},     {"redSkillpoints", red},   {"blueSkillpoints", 0},
                {"orangeSkillpoints", 0}, {"purpleSkillpoints", 0},  {"numSkills", cards.size()},
                {"skillNames", names},    {"skilltreeInfos", cards}, {"isLocked", locked}};
    }
};

TEST_F(SkillTreeModelTest, AFreshTreeIsLockedWithoutPointsAndEveryFactorIsOne)
{
    SkillTreeManager& t = tree();
    EXPECT_TRUE(t.isLocked());
    EXPECT_EQ(&Service<ISkillTreeManager>::get(), static_cast<ISkillTreeManager*>(&t)) << "installed for the stages";
    for (Kind kind : {Kind::Scene__40__82_50, Kind::AllScenesInAllLocations__20__56_50, Kind::ManagerCost__15_0__28_5})
        EXPECT_EQ(t.getSkillFactor(kind).getValue(), 1.0);
    for (Colors color : SkillTreeManager::kColors)
        EXPECT_EQ(t.getSkillpointsBought(color), 0);
    // With nothing bought, this is the base price that the other cash prices grow from.
    EXPECT_EQ(t.getCashMoneyNeededToBuy(1, Colors::Red).getValue(), 8.47e15);
    EXPECT_EQ(t.getBossMoneyNeededToBuy(1, Colors::Purple).getValue(), 200);
    EXPECT_EQ(SkillTreeManager::getUnlockCosts().getValue(), 2.88e18);
}

TEST_F(SkillTreeModelTest, PricesOfPointsGrowWithEveryPointBought)
{
    // bought is what the player already has, so the price is that of the next point: 1 gives
    // 8.47e15 x 1.7 = 1.4399e16, and 32 gives the 33rd point, the first whose step is no longer
    // 1.7. Comparing the ratio with 1 keeps the tolerance relative from 1e15 to 1e24.
    struct Case
    {
        int bought;
        double price;
    };
    // 8.47e15 x 1.7 per point up to the 32nd; then 2.297.., 2.302.., 2.291.., 2.307.. (the design's table).
    for (Case c : {Case{0, 8.47e15}, Case{1, 1.4399e16}, Case{32, 2.71e23}, Case{33, 6.24e23}, Case{34, 1.43e24},
                   Case{35, 3.3e24}})
        EXPECT_NEAR(SkillTreeManager::getCashMoneyNeededToBuyOneSkillPoint(c.bought).getValue() / c.price, 1.0, 1e-12)
            << "point " << c.bought + 1;
    EXPECT_FALSE(std::isfinite(SkillTreeManager::getCashMoneyNeededToBuyOneSkillPoint(1'000'000).getValue()))
        << "a huge count ends in an infinite price, quickly";

    SkillTreeManager& t = tree();
    // Ten from none: 8.47e15 x (1.7^10 - 1) / 0.7.
    EXPECT_NEAR(t.getCashMoneyNeededToBuy(10, Colors::Blue).getValue() / 2.42725261954329e18, 1.0, 1e-12);
    // Ten after five bought: the one-point prices for 5 to 14 bought, summed.
    t.setSkillpoints(Colors::Blue, 5);
    // Taken before the loop, which raises the points and with them the price.
    const double tenAtOnce = t.getCashMoneyNeededToBuy(10, Colors::Blue).getValue();
    double oneByOne = 0;
    for (int i = 0; i < 10; ++i)
    {
        oneByOne += t.getCashMoneyNeededToBuy(1, Colors::Blue).getValue();
        // Each point added counts as bought, so the next pass asks for the next higher price.
        t.setSkillpoints(Colors::Blue, t.getSkillpoints(Colors::Blue) + 1);
    }
    EXPECT_DOUBLE_EQ(tenAtOnce, oneByOne);
    // Equals the sum for ten from none times 1.7^5: 2.42725e18 x 14.19857.
    EXPECT_NEAR(tenAtOnce / 3.4463516226268766e19, 1.0, 1e-12);
    // Spent points count as bought: a Blue card at level 2 (10 + 1) and 4 unspent make 15.
    t.setSkillpoints(Colors::Blue, 4);
    // A card's first level costs ten points and its second one more.
    add(t, "B", Kind::ManagerCost__15_0__28_5, Colors::Blue, 2);
    EXPECT_EQ(t.getSkillpointsBought(Colors::Blue), 15);
    // Points are counted per colour, so the Blue ones leave Red's price alone.
    EXPECT_EQ(t.getSkillpointsBought(Colors::Red), 0);
}

TEST_F(SkillTreeModelTest, FactorsMultiplyPerKindAndPerBusinessAndFallBackToOne)
{
    enter("A1");
    SkillTreeManager& t = tree();
    int announced = 0;
    t.addValueChangedListener([&] { ++announced; });
    add(t, "S1", Kind::Scene__40__82_50, Colors::Red, 2, "A1");
    add(t, "S2", Kind::Scene__40__82_50, Colors::Red, 1, "A1");
    // Belongs to B2 and must not enter A1's product.
    add(t, "S3", Kind::Scene__40__82_50, Colors::Red, 3, "B2");
    // This card and the next have levels, yet their kinds are expected to give a factor of 1.
    add(t, "W", Kind::WelcomeBackBonus, Colors::Blue, 5);
    add(t, "N", Kind::AllScenesLocation1, Colors::Blue, 7);
    add(t, "M1", Kind::ManagerCost__15_0__28_5, Colors::Blue, 1);
    add(t, "M2", Kind::ManagerCost__15_0__28_5, Colors::Orange, 10);
    t.calcFactorInfos();
    EXPECT_EQ(announced, 1);
    // 1.44f x 1.4f, widened to double.
    EXPECT_EQ(t.getSkillFactor(Kind::Scene__40__82_50).getValue(), 2.016000045776366);
    EXPECT_TRUE(t.isSceneSkillActive());
    EXPECT_EQ(t.getSkillFactor(Kind::WelcomeBackBonus).getValue(), 1.0);
    EXPECT_EQ(t.getSkillFactor(Kind::AllScenesLocation1).getValue(), 1.0);
    // One card is Blue and the other Orange: cards of a kind multiply across lanes. Each float is
    // widened before multiplying, which the exact comparison depends on.
    EXPECT_EQ(t.getSkillFactor(Kind::ManagerCost__15_0__28_5).getValue(), double(1.15f) * double(1.285f));
    t.calcFactorInfos();
    EXPECT_EQ(announced, 1) << "nothing changed, nothing announced";

    // Entering a business is enough to switch the scene factor; no calcFactorInfos is needed.
    enter("A2");
    EXPECT_EQ(t.getLastSceneID(), "A2");
    EXPECT_EQ(t.getSkillFactor(Kind::Scene__40__82_50).getValue(), 1.0) << "A1's cards apply only in A1";
    EXPECT_FALSE(t.isSceneSkillActive());

    t.removeSkill("M1");
    t.removeSkill("M2");
    t.calcFactorInfos();
    EXPECT_EQ(t.getSkillFactor(Kind::ManagerCost__15_0__28_5).getValue(), 1.0);
    // Leaving A1 and removing both cards have together brought one more announcement.
    EXPECT_EQ(announced, 2);
    t.Reset(false);
    t.calcFactorInfos();
    // S3 at level 3 would give B2 a factor of 1.485, so 1 shows that the reset took it out.
    enter("B2");
    EXPECT_EQ(t.getSkillFactor(Kind::Scene__40__82_50).getValue(), 1.0);
}

TEST_F(SkillTreeModelTest, AChangedFactorDropsTheStagesMemoisedPricesAlsoByTheFirstReadOfTheFile)
{
    // A floor cost card of New York at level 1 divides the prices of New York's floors by 1.2f.
    const double dividedPrice = 11.0 / double(1.2f);
    // The card has no scene id, as its kind covers a whole city rather than one business.
    startWithFile(file(2, 0, {card(1, static_cast<int>(Kind::FloorUpgradeCostDecreaseNY__20__33_50), "", 1)}));
    enter("A1");
    frames(2);
    FloorIdle* floor = engine::GameObject::find("HellFloorgrid")->findChild("Floor -1")->getComponent<FloorIdle>();
    ASSERT_NE(floor, nullptr);
    EXPECT_DOUBLE_EQ(floor->getLevelUpCost().getValue(), dividedPrice) << "the file read after the stage woke";

    SkillTreeManager& t = tree();
    // No calcFactorInfos follows: changing a level must itself make the floor drop its stored
    // price. Level 0 brings back the undivided 11.
    t.decrementLevel("Card0");
    EXPECT_DOUBLE_EQ(floor->getLevelUpCost().getValue(), 11.0);
    t.incrementLevel("Card0");
    EXPECT_DOUBLE_EQ(floor->getLevelUpCost().getValue(), dividedPrice);
}

TEST_F(SkillTreeModelTest, ARefusedActionSaysWhyWithItsFiguresAndChangesNothing)
{
    using Status = SkillTreeResult::Status;
    SkillTreeManager& t = tree();
    // A Red lane of two cards at 0 (the second waits for the first), a Purple card at its top level.
    add(t, "R1", Kind::Scene__40__82_50, Colors::Red, 0, "A1");
    add(t, "R2", Kind::SceneIncomeNY__20__56_50, Colors::Red, 0);
    add(t, "P1", Kind::ManagerCost__15_0__28_5, Colors::Purple, 10);
    // Four of the ten points that a first level costs.
    t.setSkillpoints(Colors::Red, 4);
    // Location2 is Chicago, which pays for Blue points, and Location1 is New York, which pays for
    // the unlock. Each amount is below its price: 1e18 against 2.43e18, and 2e18 against 2.88e18.
    gm().setCashMoney(GameManager::Location::Location2, IdleNumber(1e18));
    gm().setCashMoney(GameManager::Location::Location1, IdleNumber(2e18));
    const int bossMoney = GameManager::getBossMoney();
    // 100 is the lowest boss money price among the cases, so all of them must be refused.
    ASSERT_LT(bossMoney, 100) << "a new game cannot pay a reset";
    struct Case
    {
        const char* what;
        std::function<SkillTreeResult()> act;
        Status status;
        // For skill points, needed is what is still missing (10 - 4 = 6); for cash and boss money
        // it is the full price. Refusals that are not about an amount leave both at 0.
        double needed, available;
    };
    const Case cases[] = {
        {"the second card of a lane before the first", [&] { return t.upgradeSkill("R2"); }, Status::CardLocked, 0, 0},
        {"ten points needed, four held", [&] { return t.upgradeSkill("R1"); }, Status::NotEnoughSkillpoints, 6, 4},
        {"a card at level 10", [&] { return t.upgradeSkill("P1"); }, Status::MaxLevelReached, 0, 0},
        {"a card the tree does not hold", [&] { return t.upgradeSkill("Gone"); }, Status::Unavailable, 0, 0},
        // Ten Blue points from none: 8.47e15 x (1.7^10 - 1) / 0.7, in Chicago's cash.
        {"Blue points beyond Chicago's cash", [&] { return t.buySkillpointsWithCash(Colors::Blue, 10); },
         Status::NotEnoughCash, 2.42725261954329e18, 1e18},
        {"a point for boss money", [&] { return t.buySkillpointsWithBossMoney(Colors::Red, 1); },
         Status::NotEnoughBossMoney, 200, double(bossMoney)},
        {"a lane reset", [&] { return t.startReset(Colors::Blue, false); }, Status::NotEnoughBossMoney, 100,
         double(bossMoney)},
        {"an all-lanes reset", [&] { return t.startReset(Colors::Blue, true); }, Status::NotEnoughBossMoney, 400,
         double(bossMoney)},
        {"the unlock beyond New York's cash", [&] { return t.unlockTree(); }, Status::NotEnoughCash, 2.88e18, 2e18},
    };
    for (const Case& c : cases)
    {
        // The cases run on one tree with no reset between them, which works only because a refusal
        // leaves everything as it was.
        const SkillTreeResult result = c.act();
        EXPECT_EQ(result.status, c.status) << c.what;
        // Where needed is 0 the tolerance is 0 too, so the comparison is exact.
        EXPECT_NEAR(result.needed.getValue(), c.needed, c.needed * 1e-12) << c.what;
        EXPECT_EQ(result.available.getValue(), c.available) << c.what;
        EXPECT_EQ(t.getSkillpoints(Colors::Red), 4) << c.what;
        EXPECT_EQ(t.getSkillpoints(Colors::Blue), 0) << c.what;
        EXPECT_EQ(t.getSkillInfo("R1")->level + t.getSkillInfo("R2")->level, 0) << c.what;
        EXPECT_EQ(t.getSkillInfo("P1")->level, 10) << c.what;
        EXPECT_EQ(cash(GameManager::Location::Location2), 1e18) << c.what;
        EXPECT_EQ(cash(GameManager::Location::Location1), 2e18) << c.what;
        EXPECT_EQ(GameManager::getBossMoney(), bossMoney) << c.what;
        EXPECT_FALSE(t.resetRunning()) << c.what;
        EXPECT_TRUE(t.isLocked()) << c.what;
    }
}

TEST_F(SkillTreeModelTest, AnUpgradeSpendsThePointsOpensTheNextCardAndWritesTheTreeAndTheGameSaveAtOnce)
{
    SkillTreeManager& t = tree();
    add(t, "R1", Kind::Scene__40__82_50, Colors::Red, 0, "B1");
    add(t, "R2", Kind::SceneIncomeNY__20__56_50, Colors::Red, 0);
    add(t, "R3", Kind::Scene__40__82_50, Colors::Red, 0, "D1");
    t.setSkillpoints(Colors::Red, 12);
    // Stored idle cash for R1's business, so that its new factor has something to raise.
    gm().getSceneInfo("B1", true)->IdleCash = IdleNumber(100.0);
    EXPECT_FALSE(t.isSkillOpen("R2"));
    ASSERT_TRUE(t.upgradeSkill("R1").done());
    EXPECT_EQ(t.getSkillInfo("R1")->level, 1);
    // 12 points less the 10 for a first level.
    EXPECT_EQ(t.getSkillpoints(Colors::Red), 2);
    EXPECT_TRUE(t.isSkillOpen("R2")) << "the card before it has a level now";
    EXPECT_FALSE(t.isSkillOpen("R3")) << "R2 at 0 still closes the rest of the lane";
    // Read without calling SaveSkilltree: the upgrade itself must have written the file.
    EXPECT_EQ(json(kFile)["skilltreeInfos"][0]["level"], 1);
    EXPECT_EQ(json(kFile)["redSkillpoints"], 2);
    // B1's stored idle cash, 100 x 1.4, is in the game save already.
    double savedB1 = 0;
    const nlohmann::json save = json("Game_save.dat");
    for (const nlohmann::json& record : save["savedSceneInfos"])
        if (record["SceneId"] == "B1")
            savedB1 = record["IdleCash"]["value"];
    // The factor is the float 1.4f, which is slightly below 1.4, hence the tolerance. A save
    // without a B1 record would leave 0 here and fail.
    EXPECT_NEAR(savedB1, 140.0, 1e-4);
}

TEST_F(SkillTreeModelTest, OnlyABusinessSceneNameChangesTheOpenBusiness)
{
    SkillTreeManager& t = tree();
    // The valid name comes first, so any later one that was accepted would replace B3. Scene_B3x
    // begins like a business scene but has a letter too many.
    for (const char* name : {"Scene_B3", "MapScene", "Scene_B3x", "LevelScene", "Skilltree"})
        t.setLastSceneId(name);
    EXPECT_EQ(t.getLastSceneID(), "B3");
}

TEST_F(SkillTreeModelTest, TheFileKeepsCardsPointsAndLockAcrossARestart)
{
    SkillTreeManager& t = tree();
    add(t, "01Card01", Kind::Scene__40__82_50, Colors::Red, 3, "A1");
    add(t, "02Card01", Kind::BarrierCost__20__33_50, Colors::Blue, 1);
    t.setSkillpoints(Colors::Orange, 7);
    t.setLocked(false);
    ASSERT_TRUE(t.SaveSkilltree());
    nlohmann::json saved = json(kFile);
    EXPECT_EQ(saved["Version"], 2);
    EXPECT_EQ(saved["orangeSkillpoints"], 7);
    // Names and card records are parallel lists, matched by position.
    EXPECT_EQ(saved["skillNames"], (nlohmann::json{"01Card01", "02Card01"}));
    // BarrierCost__20__33_50 is stored as 8.
    EXPECT_EQ(saved["skilltreeInfos"][1], card(1, 8, "", 2));
    EXPECT_EQ(saved.begin().key(), "Version");

    restartApp();
    startGame();
    SkillTreeManager& again = tree();
    EXPECT_FALSE(again.isLocked());
    EXPECT_EQ(again.getSkillpoints(Colors::Orange), 7);
    EXPECT_EQ(again.getSkillNames(), (std::vector<std::string>{"01Card01", "02Card01"}));
    // Level 3 is what was saved; the factor follows from it.
    EXPECT_EQ(again.getSkillInfo("01Card01")->getFactor(), 1.485f);
    // Available straight after the load, without a call to calcFactorInfos.
    EXPECT_EQ(again.getSkillFactor(Kind::BarrierCost__20__33_50).getValue(), double(1.2f));
}

TEST_F(SkillTreeModelTest, FilesFromOlderVersionsAndOutOfRangeValuesAreBroughtIntoRange)
{
    // file() writes isLocked as false throughout, yet two version 1 cases expect a locked tree:
    // there the lock follows from having no Red points and no card, or a first card at 0. Version
    // 2 takes the flag as stored. Points lose their fraction, and negative ones or ones too big
    // for an int become 0. Levels are held between 0 and 10.
    struct Case
    {
        const char* what;
        nlohmann::json file;
        bool locked;
        int red;
        std::vector<int> levels;
    };
    nlohmann::json shortLists = file(2, 3, {card(2), card(1), card(4)});
    // Two names for three cards: the third card is dropped and levels 2 and 1 remain.
    shortLists["skillNames"].erase(2);
    nlohmann::json tooMany = file(2, 0, {card(1)});
    // Claims five cards where the lists hold one; only that one is read.
    tooMany["numSkills"] = 5;
    const std::vector<Case> cases{
        {"points 12.9", file(2, 12.9, {card(1)}), false, 12, {1}},
        {"version 1, first card at 0, no Red points", file(1, 0, {card(0), card(4)}), true, 0, {0, 4}},
        {"version 1, first card at 1", file(1, 0, {card(1)}), false, 0, {1}},
        {"version 1, Red points", file(1, 3, {card(0)}), false, 3, {0}},
        {"version 1 without cards", file(1, 0, {}), true, 0, {}},
        {"negative points", file(2, -4, {card(1)}), false, 0, {1}},
        {"points past an int", file(2, 1e300, {card(1)}), false, 0, {1}},
        {"levels out of range", file(2, 0, {card(-3), card(25)}), false, 0, {0, 10}},
        {"names shorter than numSkills", shortLists, false, 3, {2, 1}},
        {"numSkills past the lists", tooMany, false, 0, {1}},
    };
    for (const Case& c : cases)
    {
        // Each case gets a restarted app, so nothing of the previous file is left in the tree.
        startWithFile(c.file);
        SkillTreeManager& t = tree();
        EXPECT_EQ(t.isLocked(), c.locked) << c.what;
        EXPECT_EQ(t.getSkillpoints(Colors::Red), c.red) << c.what;
        std::vector<int> levels;
        for (const auto& [name, record] : t.GetSkillsDict())
            levels.push_back(record.level);
        EXPECT_EQ(levels, c.levels) << c.what;
    }
}

// A colour of no kind reads as none; the file logs one line for all of them, and one for the levels.
TEST_F(SkillTreeModelTest, ColoursOfNoKindReadAsNoneWithOneLineForTheFile)
{
    startWithFile(file(2, 0, {card(1, 1, "A1", 99), card(-2, 1, "A1", -1), card(12, 1, "A1", 2)}));
    std::vector<std::pair<Colors, int>> read;
    for (const auto& [name, record] : tree().GetSkillsDict())
        read.emplace_back(record.SkillColor, record.level);
    // The colours 99 and -1 belong to no kind. The levels are corrected independently of the
    // colour: -2 becomes 0 and 12 becomes 10.
    EXPECT_EQ(read,
              (std::vector<std::pair<Colors, int>>{{Colors::Unknown, 1}, {Colors::Unknown, 0}, {Colors::Blue, 10}}));
    // The line quotes the first change and counts them all: 99 and then -1 make two.
    EXPECT_EQ(log.linesWith("Skilltree: skilltreeInfos skillColor was 99, is now 0 (2 changes of it in all)"), 1u);
    EXPECT_EQ(log.linesWith("Skilltree: skilltreeInfos level was -2, is now 0 (2 changes of it in all)"), 1u);
    // One line for colours and one for levels, however many cards were corrected.
    EXPECT_EQ(log.linesWith("Skilltree: "), 2u);
}

TEST_F(SkillTreeModelTest, ADamagedFileIsKeptAsideAndANewTreeIsNotWrittenUntilItChanges)
{
    restartApp();
    // Written as plain text, not enciphered, so it cannot be read as a save.
    dataDir.write(kFile, "not a file of the game");
    startGame();
    SkillTreeManager& t = tree();
    EXPECT_TRUE(log.contains("Skilltree")) << "the damaged file is logged";
    EXPECT_TRUE(t.isLocked());
    EXPECT_TRUE(t.GetSkillsDict().empty());
    EXPECT_TRUE(exists("Skilltree.dat.bad"));
    // Succeeds although nothing is written, because the new tree has no change to save.
    ASSERT_TRUE(t.SaveSkilltree());
    EXPECT_FALSE(exists(kFile)) << "nothing written";
    EXPECT_EQ(read("Skilltree.dat.bad"), "not a file of the game") << "moved aside whole";
    // A change makes the tree worth writing, so the next save creates the file.
    t.setSkillpoints(Colors::Red, 2);
    ASSERT_TRUE(t.SaveSkilltree());
    EXPECT_EQ(json(kFile)["redSkillpoints"], 2);
}

TEST_F(SkillTreeModelTest, WithoutASaveSystemTheTreeStaysDirtyUntilAWriteSucceeds)
{
    SkillTreeManager& t = tree();
    t.setSkillpoints(Colors::Red, 1);
    // The tree itself does not depend on this object, as it is still used afterwards; one frame
    // runs before the save is tried.
    engine::GameObject::destroy(engine::GameObject::find("Scripts"));
    frames(1);
    EXPECT_FALSE(t.SaveSkilltree());
    // Staying dirty is what lets a later save try again instead of taking the point as already
    // written.
    EXPECT_TRUE(t.isDirty());
}
} // namespace
