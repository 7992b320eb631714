#pragma once
// The shop as the player reaches it: the real business scene, the shop opened from the bottom bar's
// shop symbol, its buttons tapped by path under the window "ShopCanvas/SafeAreaPanel/ShopPanel",
// the stand-in store answering each purchase sheet, and a tracking stand-in that records the
// boss-money spends, tutorial steps and payment records the shop reports.
#include "game/progression/ProgressionFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/TutorialSettings.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopScene.h"
#include "platform/sdk/PurchaseStore.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

class ShopTracking : public IEventTrackingBase
{
public:
    void startBossMoneyPurchaseEventRequest(int amount, BossMoneyPurchase kind, const std::string& sceneId) override
    {
        spends.push_back({amount, kind});
        (void)sceneId;
    }
    void startTutorialEventRequest(TutorialStep step, const std::string& sceneId) override
    {
        steps.emplace_back(static_cast<int>(step), sceneId);
    }
    void startPaymentEventRequest(const PaymentsDataForm& record) override { payments.push_back(record); }

    struct Spend
    {
        int amount;
        BossMoneyPurchase kind;
    };
    std::vector<Spend> spends;
    std::vector<std::pair<int, std::string>> steps;
    std::vector<PaymentsDataForm> payments;
};

/// New York's story at a quest of the test's choice (by default past the first quest: the shop
/// shows its card-set section); none when `questId` is empty.
class NewYorkStoryUnderway : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override
    {
        if (!questId)
            return std::nullopt;
        return StoryQuestStep{*questId, EARN_CASH};
    }
    std::optional<int> questId = 2;
};

class ShopFixture : public ProgressionFixture
{
protected:
    static constexpr const char* kShopSymbol = "Game_UI/Bottom/ShopSymbol";

    ShopFixture() { Service<IEventTrackingBase>::install(tracking); }
    ~ShopFixture() override
    {
        Service<IEventTrackingBase>::uninstall(tracking);
        Service<IQuestManager>::uninstall(story);
    }

    /// The business opened; unless a test clears `storyUnderway`, New York's story stands past its
    /// first quest (a fresh game's story hides the shop's card sets).
    void openBusiness()
    {
        ProgressionFixture::openBusiness();
        if (storyUnderway)
            Service<IQuestManager>::install(story);
    }

    /// Writes the store's file as it stands after the purchases `pending` were paid and not yet
    /// confirmed (a kill before the game confirmed them).
    void writeStoreFile(const std::vector<std::pair<std::string, std::string>>& pending) const
    {
        nlohmann::json file{
            {"serial", pending.size()}, {"pending", nlohmann::json::array()}, {"owned", nlohmann::json::array()}};
        for (const auto& [productId, transactionId] : pending)
            file["pending"].push_back({{"productId", productId},
                                       {"transactionId", transactionId},
                                       {"price", 0.99},
                                       {"currency", "EUR"},
                                       {"priceText", "0,99 €"}});
        dataDir.write(platform::PurchaseLedger::kFileName, file.dump(2));
    }
    /// The purchases the store's file holds as not yet confirmed.
    nlohmann::json storePending() const
    {
        std::ifstream in(dataDir.path() / platform::PurchaseLedger::kFileName);
        return nlohmann::json::parse(in, nullptr, false)["pending"];
    }

    /// The business, opened and run until the store has started.
    void openBusinessWithStore()
    {
        openBusiness();
        realSeconds(platform::PurchaseStore::kInitializeSeconds + 0.1);
    }
    void openShop()
    {
        ASSERT_TRUE(tap(kShopSymbol).clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(ShopScene::kSceneName));
        gameSeconds(0.6);
    }
    static std::string at(const std::string& path) { return std::string(ShopScene::kWindowPath) + "/" + path; }
    static std::string inList(const std::string& path) { return at(std::string(ShopScene::kContentPath) + "/" + path); }
    /// Taps a button of the shop window by its path below the window.
    void tapShop(const std::string& path)
    {
        const engine::TapResult result = tap(at(path));
        ASSERT_TRUE(result.clicked()) << path;
        gameSeconds(0.6);
    }
    /// Scrolls the list to the entry's section (as the player drags it there), then taps the entry.
    void tapList(const std::string& path)
    {
        scrollTo(path.substr(0, path.find('/')));
        tapShop(std::string(ShopScene::kContentPath) + "/" + path);
    }
    /// Scrolls the list so that the section's top lies at the top of the view, as far as the list goes.
    void scrollTo(const std::string& section)
    {
        auto* scroll = engine::GameObject::find(at("Scroll View"))->getComponent<engine::ScrollRect>();
        auto* rect = engine::GameObject::find(inList(section))->getComponent<engine::RectTransform>();
        const float top = -rect->anchoredPosition().y - rect->sizeDelta().y / 2.f;
        scroll->content()->setAnchoredPosition(scroll->clampedPosition({0.f, top}));
        frames(2);
    }
    bool shownInShop(const std::string& path) const { return shown(at(path)); }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    /// Runs until the store's purchase sheet has answered and the outcome was handled.
    void waitForStore() { realSeconds(platform::PurchaseStore::kSheetSeconds + 0.2); }
    void realSeconds(double seconds) { engine->runRealSeconds(seconds); }

    static int bossMoney() { return GameManager::getBossMoney(); }
    static void setBossMoney(int amount) { GameManager::statics().newBossMoney = amount; }
    /// The boss money the game save holds.
    double savedBossMoney() const { return gameSave()["savedSuperCacheMoney"].value("value", -1.0); }
    static int setting(const std::string& key) { return TutorialSettings::getInstance().GetInt(key); }

    ShopTracking tracking;
    NewYorkStoryUnderway story;
    bool storyUnderway = true;
};
