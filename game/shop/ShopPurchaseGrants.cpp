/*
 * Delivers a product by looking up its id in a fixed table and handing each part of the row to the
 * manager in charge of it. The parts go out in a set order: boosts, instant cash, city cash, boss
 * money, settings and finally the row's extra step. What marks a product as bought lies either in
 * the shop state or in the tutorial settings, and alreadyOwned knows which of the two to read. The
 * grant does not ask alreadyOwned itself, so a caller that must not deliver twice has to ask
 * first.
 */
#include "game/shop/ShopPurchaseGrants.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "game/collection/PosterCardSets.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/progression/BlockadeController.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/InstantCashManager.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopItemsManager.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
using C = ShopCatalogue;

// The amount counts separate boosts, and factor and seconds apply to each of them: {"5m100x", 5,
// 100, 300} stands for five boosts of factor 100 lasting 300 seconds each.
struct BoostGrant
{
    const char* name;
    int amount;
    int factor;
    float seconds;
};

// Here too the amount counts units and the seconds belong to one unit: {"1d", 3, 86400} gives
// three items of 86400 seconds, not one item split in three.
struct InstantCashGrant
{
    const char* name;
    int amount;
    float seconds;
};

struct Setting
{
    const char* key;
    int value;
};

/// One row of the grant table; `more` is what a row grants beyond the common parts.
struct Grant
{
    const char* id;
    std::vector<BoostGrant> boosts;
    std::vector<InstantCashGrant> instantCash;
    // A span of idle income, not a sum of money; cityCashFor turns it into cash at delivery. Zero
    // means the product pays no city cash.
    double cityCashSeconds = 0.0;
    int bossMoney = 0;
    std::vector<Setting> settings;
    // May be empty, so it is tested before the call.
    std::function<void()> more;
};

ShopItemsData& shop()
{
    return ShopItemsManager::state();
}

// The barrier is lifted at once only if the scene and the overlay exist and stage 2 is blocked.
// The flag is set in every case, so a purchase made elsewhere is recorded as well.
void removeBlockades()
{
    GameSceneManager* scene = GameSceneManager::find();
    engine::GameObject* overlay = engine::GameObject::find(BlockadeController::kObjectName);
    BlockadeController* blockade = overlay ? overlay->getComponent<BlockadeController>() : nullptr;
    if (scene && blockade && scene->isBlockadeStage2())
        blockade->Unblock();
    shop().blockadeRemover = true;
}

// Nine chests in all: one legendary, three epic and five rare.
void grantOfferChests()
{
    IChestManager& chests = Service<IChestManager>::get();
    chests.addLegendaryChest();
    for (int i = 0; i < 3; ++i)
        chests.addEpicChest();
    for (int i = 0; i < 5; ++i)
        chests.addRareChest();
}

// Uses the same mix as the chest offer, one, three and five, but with card sets.
void grantOfferCardSets()
{
    PosterCardSets& sets = PosterCardSets::getInstance();
    sets.addNewPosterCardSet(CardSetRarity::LEGENDARY);
    for (int i = 0; i < 3; ++i)
        sets.addNewPosterCardSet(CardSetRarity::EPIC);
    for (int i = 0; i < 5; ++i)
        sets.addNewPosterCardSet(CardSetRarity::RARE);
}

// The members of Grant are filled by position, here and in the table. A member added in the middle
// of the struct would shift the values of each row after it, so both places must change with it.
Grant bossMoney(const char* id, int amount)
{
    return Grant{id, {}, {}, 0.0, amount, {}, {}};
}

const std::vector<Grant>& grants()
{
    // Built once, on the first call, and kept for the rest of the run, so pointers to its rows
    // stay valid. The lambdas fetch the shop state when they run, not when the table is built.
    static const std::vector<Grant> table = {
        bossMoney(C::bossMoney300, 300),
        bossMoney(C::bossMoney600, 600),
        bossMoney(C::bossMoney1500, 1500),
        bossMoney(C::bossMoney3000, 3000),
        bossMoney(C::bossMoney9000, 9000),
        bossMoney(C::bossMoney18000, 18000),
        {C::hollywoodpack,
         {{"5m100x", 5, 100, 300.f}, {"5m20x", 5, 20, 300.f}, {"5m10x", 5, 10, 300.f}},
         {{"1d", 3, 86400.f}},
         0.0,
         5000,
         {{"HollywoodBought", 1}},
         {}},
        {C::lasvegaspack,
         {{"1h100x", 2, 100, 3600.f}, {"1h50x", 3, 50, 3600.f}, {"1h10x", 5, 10, 3600.f}},
         {{"5d", 1, 432000.f}},
         0.0,
         5000,
         {{"LasVegasBought", 1}},
         {}},
        {C::bosspack,
         {{"1h50x", 1, 50, 3600.f}, {"12h10x", 2, 10, 43200.f}, {"12h2x", 2, 2, 43200.f}},
         {},
         259200.0,
         2400,
         {{"NumberOfBoughtPackages", 2}},
         {}},
        {C::welcomepack,
         {{"7d5x", 1, 5, 604800.f}, {"1h10x", 1, 10, 3600.f}, {"1h2x", 2, 2, 3600.f}},
         {},
         43200.0,
         1000,
         {{"NumberOfBoughtPackages", 1}},
         [] { shop().welcomePackage = true; }},
        {C::chicagopack,
         {{"12h10x", 1, 10, 43200.f}, {"1h10x", 2, 10, 3600.f}, {"12h2x", 2, 2, 43200.f}},
         {},
         57600.0,
         1500,
         {{"ChicagoBought", 1}},
         {}},
        {C::doubleincome,
         {},
         {},
         0.0,
         0,
         {{"BoughtDoubleINC", 1}},
         []
         {
             GameManager::setAllTimeCashBoost(true);
             GameManager::setAllTimeIdleCashBoost(true);
         }},
        {C::chestoffer,
         {},
         {},
         0.0,
         0,
         {{"BoughtChestOffer", 1}},
         []
         {
             grantOfferChests();
             shop().chestOffer = true;
         }},
        {C::cardpackoffer,
         {},
         {},
         0.0,
         0,
         {},
         []
         {
             grantOfferCardSets();
             shop().cardPackOffer = true;
         }},
        {C::removeads, {}, {}, 0.0, 0, {{"BoughtRemoveAds", 1}}, [] { shop().removeAds = true; }},
        {C::removebarriers, {}, {}, 0.0, 0, {{"BoughtRemoveBarriers", 1}}, &removeBlockades},
        {C::testsubscription,
         {},
         {},
         0.0,
         0,
         {},
         []
         {
             // The time is taken anew at each delivery, since this product has no entry in
             // alreadyOwned.
             shop().timeSinceLastLoginCorvasoClub = engine::DeviceClock::now();
             shop().corvasoClubActive = true;
         }},
        {C::oneTimeOffer,
         {{"5m50x", 1, 50, 300.f}, {"1h5x", 10, 5, 3600.f}},
         {},
         0.0,
         1200,
         {},
         [] { shop().oneTimeOfferPack = true; }},
        {C::ticketOffer, {}, {}, 0.0, 0, {}, [] { shop().revolverTickets += 10; }},
    };
    return table;
}

// Returns null for an unknown id, which lets the grant stop before it has changed anything.
const Grant* grantOf(const std::string& productId)
{
    for (const Grant& g : grants())
        if (productId == g.id)
            return &g;
    return nullptr;
}

// Exactly 1 counts as bought; any other value reads as not bought.
bool settingIsOne(const char* key)
{
    return TutorialSettings::getInstance().GetInt(key) == 1;
}
} // namespace

// With an idle income of 10 and 43200 seconds, the result is 5 x 10 x 43200 = 2160000. If there is
// no game manager, it is 0.
double ShopPurchaseGrants::cityCashFor(double seconds)
{
    GameManager* game = GameManager::find();
    return game ? 5.0 * game->getTotalIdleCashOfCurrentLocation().getValue() * seconds : 0.0;
}

bool ShopPurchaseGrants::grant(const std::string& productId)
{
    const Grant* g = grantOf(productId);
    if (!g)
        return false;
    // Each unit is added by its own call with an amount of 1, so the row {"1h5x", 10, 5, 3600}
    // makes ten calls.
    for (const BoostGrant& b : g->boosts)
        for (int i = 0; i < b.amount; ++i)
            BoostManager::getInstance().addBoostToList(BoostInfo(b.name, 1, b.factor, b.seconds));
    for (const InstantCashGrant& c : g->instantCash)
        for (int i = 0; i < c.amount; ++i)
            InstantCashManager::getInstance().addItemToList(InstantCash(c.name, 1, c.seconds));
    // The income is read at this moment, so the sum depends on the city that is open when the
    // product is delivered.
    if (g->cityCashSeconds > 0.0)
        if (GameManager* game = GameManager::find())
            game->addCashMoney(IdleNumber(cityCashFor(g->cityCashSeconds)));
    if (g->bossMoney > 0)
        GameManager::addSuperCash(IdleNumber(static_cast<double>(g->bossMoney)));
    for (const Setting& s : g->settings)
        TutorialSettings::getInstance().SetInt(s.key, s.value);
    if (g->more)
        g->more();
    return true;
}

// Products without an entry, such as the boss money amounts and ticketOffer, return false just as
// unknown ids do, so they can be delivered repeatedly.
bool ShopPurchaseGrants::alreadyOwned(const std::string& productId)
{
    const ShopItemsData& s = shop();
    // Built on each call because some lambdas refer to the local s. Only the test of the matching
    // product is run.
    const std::pair<const char*, std::function<bool()>> flags[] = {
        {C::bosspack, [] { return TutorialSettings::getInstance().GetInt("NumberOfBoughtPackages") >= 2; }},
        {C::chicagopack, [] { return settingIsOne("ChicagoBought"); }},
        {C::welcomepack, [&s] { return s.welcomePackage; }},
        {C::doubleincome, [] { return settingIsOne("BoughtDoubleINC"); }},
        {C::removeads, [&s] { return s.removeAds; }},
        {C::removebarriers, [&s] { return s.blockadeRemover; }},
        {C::chestoffer, [&s] { return s.chestOffer; }},
        {C::cardpackoffer, [&s] { return s.cardPackOffer; }},
        {C::hollywoodpack, [] { return settingIsOne("HollywoodBought"); }},
        {C::oneTimeOffer, [&s] { return s.oneTimeOfferPack; }},
        {C::lasvegaspack, [] { return settingIsOne("LasVegasBought"); }},
    };
    for (const auto& [id, owned] : flags)
        if (productId == id)
            return owned();
    return false;
}
