// The screen side of ShopManager: what "ShopScene" shows when it opens and on every frame, the
// boss-money sales with their result panels, and the result panels of real-money purchases.
#include "game/shop/ShopManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "game/rewards/BoostSprites.h"
#include "game/rewards/RewardsHud.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopPurchaseGrants.h"
#include "platform/sdk/PurchaseStore.h"

#include <algorithm>
#include <vector>

namespace
{
using C = ShopCatalogue;

constexpr const char* kRestoreConsumablesPref = "StartConsumableRestore";
constexpr const char* kRestorePurchasesPref = "StartIphoneRestorePurchases";
// Compared with "greater than", so at step 26 of the main tutorial the free boost button can still
// show, and from step 27 on it is hidden.
constexpr int kFreeBoostLastTutorialStep = 26;
/// The main tutorial's step, in the tutorial settings.
constexpr const char* kMainTutorial = "A1";
// Indexed by rarity minus one, so rarity 3 gives "epic". The words end the sprite paths built by
// raritySprite and must match the picture names.
const char* const kRarityNames[] = {"common", "rare", "epic", "legendary"};

/// The panels a real-money purchase changes on the open screen.
struct PurchaseResult
{
    const char* id;
    /// Set on the text "BossMoneyTextLabel" (boss money) or the shown panel's "PackageTextLabel".
    const char* text;
    // "BossMoneyPanel" here also makes showPurchaseResult write the text to "BossMoneyTextLabel"
    // instead of a label inside the panel.
    const char* shown;
    std::vector<const char*> hidden;
};

// Built on the first call and then kept, so the references handed out stay valid for the rest of
// the run.
const std::vector<PurchaseResult>& purchaseResults()
{
    static const std::vector<PurchaseResult> all = {
        {C::bossMoney300, "300", "BossMoneyPanel", {}},
        {C::bossMoney600, "600", "BossMoneyPanel", {}},
        {C::bossMoney1500, "1500", "BossMoneyPanel", {}},
        {C::bossMoney3000, "3000", "BossMoneyPanel", {}},
        {C::bossMoney9000, "9000", "BossMoneyPanel", {}},
        {C::bossMoney18000, "18000", "BossMoneyPanel", {}},
        {C::hollywoodpack, "Hollywood Package", "ConfirmHollywoodPackage", {"HollywoodPackagePanel"}},
        {C::lasvegaspack, "Las Vegas Package", "ConfirmLasVegasPackage", {"LasVegasPackagePanel"}},
        {C::bosspack, "Boss Package", "ConfirmBossPack", {"BossPackPanel"}},
        {C::welcomepack, "Welcome Package", "ConfirmWelcomePack", {"WelcomePackPanel"}},
        {C::chicagopack, "Chicago Package", "ConfirmChicagoPack", {"ChicagoPackPanel"}},
        {C::doubleincome, "", "ConfirmPurchase2xIncome", {"DoubleIncomePanel", "doubleINCButton"}},
        {C::chestoffer, "", "ConfirmPurchasePanelChestOffer", {"ChestOfferPanel"}},
        {C::cardpackoffer, "", "ConfirmPurchasePanelCardPackOffer", {"CardPackOfferPanel"}},
        {C::removeads, "", "ConfirmPurchasePanelRemoveAds", {"RemoveAdsPanel"}},
        {C::removebarriers, "", "ConfirmPurchasePanelRemoveBarrier", {"RemoveBarrierPanel"}},
        {C::oneTimeOffer, "One Time Offer", "ConfirmOneTimeOffer", {"OneTimeOfferPanel"}},
    };
    return all;
}

/// The panels that "PanelToOpen" opens when the shop opens.
const std::pair<const char*, const char*> kOpeningPanels[] = {
    {C::welcomepack, "WelcomePackPanel"},
    {C::doubleincome, "DoubleIncomePanel"},
    {C::removeads, "RemoveAdsPanel"},
    {C::chicagopack, "ChicagoPackPanel"},
    {C::hollywoodpack, "HollywoodPackagePanel"},
    {C::lasvegaspack, "LasVegasPackagePanel"},
};

/// The instant-cash previews: the span, its text and its panel.
struct Preview
{
    // Has to equal a name that ShopSales::instantCash knows as well, because
    // openInstantCashPreview needs both matches before it shows anything.
    const char* span;
    const char* text;
    const char* panel;
};
const Preview kPreviews[] = {{"12 Hours", "YouRecieveText1", "h12ICPanel"},
                             {"3 Days", "YouRecieveText2", "d3ICPanel"},
                             {"7 Days", "YouRecieveText3", "d7ICPanel"}};

// The clamp keeps the index inside the four names: 0 would give "common" and 9 "legendary". With
// the prefix "ChestInventory/chest_" and rarity 2 the path is "ChestInventory/chest_rare".
engine::SpriteRef raritySprite(const char* prefix, int rarity)
{
    return engine::spriteFromPath(std::string(prefix) + kRarityNames[std::clamp(rarity, 1, 4) - 1]);
}

int tutorialValue(const char* key)
{
    return TutorialSettings::getInstance().GetInt(key);
}
} // namespace

// emplace does not overwrite, so an object already registered under the same name keeps its place.
// Names that must be reachable through object() therefore have to be unique.
void ShopManager::addObject(engine::GameObject& object)
{
    _objects.emplace(object.name(), &object);
}

// Walks depth first and registers each child before its own descendants. The root itself is not
// registered; a caller that needs it by name adds it with addObject.
void ShopManager::addObjectsBelow(engine::GameObject& root)
{
    for (size_t i = 0; i < root.childCount(); ++i)
    {
        addObject(*root.child(i));
        addObjectsBelow(*root.child(i));
    }
}

// Returns null for an unregistered name. The helpers below test for that, so a scene without some
// panel or label simply skips the step.
engine::GameObject* ShopManager::object(std::string_view name) const
{
    auto it = _objects.find(name);
    return it == _objects.end() ? nullptr : it->second.get();
}

void ShopManager::setShown(std::string_view name, bool shown)
{
    if (engine::GameObject* o = object(name))
        o->setActive(shown);
}

void ShopManager::setText(std::string_view name, const std::string& text)
{
    // One null test covers both a missing object and an object without a Text component; in either
    // case nothing is written.
    engine::GameObject* o = object(name);
    if (engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr)
        t->setText(text);
}

void ShopManager::setSprite(std::string_view imageName, engine::SpriteRef sprite)
{
    engine::GameObject* o = object(imageName);
    if (engine::Image* image = o ? o->getComponent<engine::Image>() : nullptr)
        image->setSprite(std::move(sprite));
}

// Start-up.

void ShopManager::initializeScriptComponents()
{
    gameManager = GameManager::find();
    // Looks the entries up among the registered objects, so registration has to come first. An
    // entry not found then stays null, and showEntry ignores it.
    takeEntries();
}

void ShopManager::handleCurrentLocationForShop()
{
    // A value that matches no row of kOpeningPanels opens nothing and stays stored.
    panelToOpen = engine::PlayerPrefs::GetString(kPanelToOpenPref);
    for (const auto& [id, panel] : kOpeningPanels)
        if (panelToOpen == id)
            setShown(panel, true);
    // The navigation bar reads the other values; only the welcome pack is taken here.
    if (panelToOpen == C::welcomepack)
        engine::PlayerPrefs::DeleteKey(kPanelToOpenPref);
    // Either reason is enough to hide the button. It is never switched on here, so otherwise it
    // keeps the state it had.
    if (Service<IShopItemsManager>::get().getFreeBoostState() ||
        tutorialValue(kMainTutorial) > kFreeBoostLastTutorialStep)
        setShown("freeBoostButton", false);
    shopSceneOpen = true;
}

// The settings' two restore entries ask for a restore by preference; the shop runs it once.
void ShopManager::restorePurchasesWhenAsked()
{
    // Both preferences are read before anything starts, so two pending requests end in a single
    // restore.
    bool asked = false;
    for (const char* key : {kRestoreConsumablesPref, kRestorePurchasesPref})
        if (engine::PlayerPrefs::GetInt(key) == 1)
        {
            // Cleared before the outcome is known: a restore that fails is only logged and has to
            // be asked for again.
            engine::PlayerPrefs::SetInt(key, 0);
            asked = true;
        }
    if (!asked)
        return;
    // Stored before the restore begins, so that an app closed in the middle of it does not find
    // the request still set at the next start.
    engine::PlayerPrefs::Save();
    // The callback captures nothing, so it may arrive after this screen is gone.
    platform::PurchaseStore::instance().restore(
        [](bool ok) { ZylLogger::Info(ok ? "Purchases restored" : "Purchases could not be restored"); });
}

void ShopManager::SetLocalizedPrices()
{
    for (const ShopCatalogue::Product& p : ShopCatalogue::products())
    {
        const std::string price = getLocalizedText(p.id);
        // A product without a label, or whose price text is empty, is passed over, which leaves
        // the label's present text instead of blanking it.
        if (*p.priceLabel && !price.empty())
            setText(p.priceLabel, price);
    }
}

// Every frame.

void ShopManager::takeEntries()
{
    // The order has to follow the Entry enum, because the position in this list is the index that
    // showEntry uses. A new entry needs its name at the matching place.
    static const char* const kNames[kEntryCount] = {"ChicagoPackButton", "HollywoodPackage",  "LasVegasPackage",
                                                    "doubleINCButton",   "WelcomePackButton", "BossPackButton",
                                                    "OneTimeOffer",      "cardPackOfferGO",   "removeAdsGO",
                                                    "removeBlockadesGO", "chestOfferGO"};
    // Keeping the pointers spares the per-frame update a search by name. Objects registered after
    // this point are not picked up until takeEntries runs again.
    for (size_t i = 0; i < _entries.size(); ++i)
        _entries[i] = object(kNames[i]);
}

void ShopManager::showEntry(Entry entry, bool shown)
{
    if (engine::GameObject* o = _entries[entry].get())
        o->setActive(shown);
}

// Works in both directions: most entries are shown or hidden anew on each run, so a change made to
// them elsewhere lasts only until the next one. In Location3 with "HollywoodBought" at 0, the
// Hollywood entry shows while the Chicago and Las Vegas entries are hidden.
void ShopManager::deactivateObjects()
{
    using Location = GameManager::Location;
    GameManager* game = gameManager.get();
    // Without a game manager the city is unknown and matches none of the three below, so all city
    // packs are hidden.
    const Location city = game ? game->getCurrentLocation() : Location::UnknownLocation;
    showEntry(ChicagoPackEntry, city == Location::Location2 && tutorialValue("ChicagoBought") != 1);
    showEntry(HollywoodPackEntry, city == Location::Location3 && tutorialValue("HollywoodBought") != 1);
    showEntry(LasVegasPackEntry, city == Location::Location4 && tutorialValue("LasVegasBought") != 1);
    // This entry is only ever hidden here; with any value other than 1 it keeps the state it has.
    if (tutorialValue("BoughtDoubleINC") == 1)
        showEntry(DoubleIncomeEntry, false);
    // The count moves the player from one pack to the next. At 0 the welcome pack shows and the
    // boss pack is left as it is; at 1 the boss pack replaces the welcome pack; from 2 on both are
    // hidden.
    const int packages = tutorialValue("NumberOfBoughtPackages");
    showEntry(WelcomePackEntry, packages < 1);
    if (packages >= 1)
        showEntry(BossPackEntry, packages == 1);
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // This call answers whether the offer is available, so it is used as it is. The four getters
    // after it hide their entry when true, hence the negation.
    showEntry(OneTimeOfferEntry, shop.oneTimeOfferAvailable());
    showEntry(CardPackOfferEntry, !shop.getCardPackOffer());
    showEntry(RemoveAdsEntry, !shop.getRemoveAds());
    showEntry(RemoveBlockadesEntry, !shop.getBlockadeRemover());
    showEntry(ChestOfferEntry, !shop.getChestOffer());
}

// Boss-money sales.

void ShopManager::sell(const ShopSales::Sale& sale)
{
    // Closed before the outcome is known, so the confirmation goes away on a refused sale too.
    setShown(sale.confirmPanel, false);
    const ShopSales::Status status = ShopSales::sell(sale);
    if (status == ShopSales::Status::NotEnoughBossMoney)
    {
        setShown("NotEnoughBossMoneyPanel", true);
        return;
    }
    // Any remaining status ends silently, with neither a sound nor a result panel.
    if (status != ShopSales::Status::Sold)
        return;
    PlayKatschingSound();
    switch (sale.item)
    {
    case ShopSales::Item::Boost:
        confirmSaleBoosts(sale.itemName, false);
        break;
    case ShopSales::Item::InstantCash:
        confirmSaleInstantCash(sale.itemName);
        break;
    case ShopSales::Item::Chest:
        confirmSaleChest(sale.itemName);
        break;
    case ShopSales::Item::CardSet:
        confirmSaleCardSet(sale.itemName);
        break;
    }
}

// Does not go through sell(), so there is no status to check and no sale sound; the result panel
// is the one a sold "1h2x" would open.
void ShopManager::BuyBoost1h2xFree()
{
    setShown("ConfirmPurchasePanel1h2xFree", false);
    ShopSales::takeFreeBoost();
    setShown("freeBoostButton", false);
    confirmSaleBoosts("1h2x", true);
}

void ShopManager::confirmSaleBoosts(const std::string& boostName, bool free)
{
    (void)free; // the free boost is granted by the tutorial, the sold one by the sale
    setShown("BoostPanel", true);
    // The panel is already open at this point, so an unknown name leaves it with the picture and
    // text it had before.
    const ShopSales::BoostKind* kind = ShopSales::boost(boostName);
    if (!kind)
        return;
    setSprite("BoostImage", BoostSprites::getSprite(kind->factor));
    setText("BoostTextLabel", "x" + std::to_string(kind->factor));
}

void ShopManager::confirmSaleInstantCash(const std::string& span)
{
    setShown("InstantCashPanel", true);
    if (const ShopSales::InstantCashKind* kind = ShopSales::instantCash(span))
        setText("InstantCashTextLabel", kind->name);
}

void ShopManager::confirmSaleChest(const std::string& chestName)
{
    setShown("ChestPanel", true);
    // 0 stands for a name without a rarity. Returning then keeps _rarityType from the previous
    // sale.
    const int rarity = ShopSales::rarity(chestName);
    if (rarity == 0)
        return;
    // Unlike raritySprite, the lookup in this list does not clamp, so ShopSales::rarity must not
    // return more than 4.
    static const char* const kTexts[] = {"Common Chest", "Rare Chest", "Epic Chest", "Legendary Chest"};
    setSprite("ChestImage", raritySprite("ChestInventory/chest_", rarity));
    setText("ChestText", kTexts[rarity - 1]);
    // Remembered for flyItemIcon when the panel closes. Chests and card sets share the field, so
    // the latest sale decides which icon flies.
    _rarityType = rarity;
}

void ShopManager::confirmSaleCardSet(const std::string& cardSetName)
{
    setShown("CardSetPanel", true);
    const int rarity = ShopSales::rarity(cardSetName);
    if (rarity == 0)
        return;
    setSprite("CardSetImage", raritySprite("ChestInventory/cardpack_", rarity));
    // The card set's name doubles as its text key, whereas the chest texts are fixed words.
    setText("CardSetText", ScriptTexts::Localize(cardSetName));
    _rarityType = rarity;
}

// Only shows what the span would bring and sells nothing. The amount is worked out at the moment
// of opening: "3 Days" writes the city cash for that span's seconds to "YouRecieveText2" and opens
// "d3ICPanel".
void ShopManager::openInstantCashPreview(const std::string& span)
{
    const ShopSales::InstantCashKind* kind = ShopSales::instantCash(span);
    for (const Preview& p : kPreviews)
        if (kind && span == p.span)
        {
            setText(p.text, IdleNumber(ShopPurchaseGrants::cityCashFor(kind->seconds)).ToString());
            setShown(p.panel, true);
        }
}

// A chest or card-set icon of the sold rarity flies from the result picture to the HUD's chest counter.
void ShopManager::flyItemIcon(const char* imageName, int targetType, const char* panelName)
{
    // Searched in the scene rather than among the registered objects. If the counter, its script
    // or the picture is missing, no icon flies, but the panel still closes.
    engine::GameObject* counter = engine::GameObject::find(RewardsHud::kChestButton);
    AnimateRewardsScript* flyIn = counter ? counter->getComponent<AnimateRewardsScript>() : nullptr;
    engine::GameObject* image = object(imageName);
    if (flyIn && image)
        flyIn->SpawnItemFlyer(_rarityType, object("Top Nav"), image->transform().position(),
                              static_cast<AnimateRewardsScript::TARGETTYPE>(targetType));
    setShown(panelName, false);
}

void ShopManager::CloseChestPanel()
{
    flyItemIcon("ChestImage", static_cast<int>(AnimateRewardsScript::TARGETTYPE::Chest), "ChestPanel");
}

void ShopManager::closeCardSetPanel()
{
    flyItemIcon("CardSetImage", static_cast<int>(AnimateRewardsScript::TARGETTYPE::CardPack), "CardSetPanel");
}

void ShopManager::playSound(std::string_view objectName)
{
    engine::GameObject* o = object(objectName);
    engine::AudioSource* source = o ? o->getComponent<engine::AudioSource>() : nullptr;
    // The setting is read at each call, so switching sound off takes effect from the next sound
    // on.
    if (source && GameManager::statics().soundOn)
        source->play();
}

void ShopManager::PlayClickSound()
{
    playSound("Sound");
}

void ShopManager::PlayKatschingSound()
{
    playSound("winning");
}

// Real-money results.

void ShopManager::showPurchaseResult(const std::string& productId)
{
    // An id without a row changes nothing and plays no sound.
    for (const PurchaseResult& r : purchaseResults())
    {
        if (productId != r.id)
            continue;
        for (const char* hidden : r.hidden)
            setShown(hidden, false);
        setShown(r.shown, true);
        engine::GameObject* panel = object(r.shown);
        // Compared as a string_view because comparing the two char pointers would compare
        // addresses, not words.
        const bool bossMoney = std::string_view(r.shown) == "BossMoneyPanel";
        if (bossMoney)
            setText("BossMoneyTextLabel", r.text);
        else if (engine::GameObject* label = panel && *r.text ? panel->findChild("PackageTextLabel") : nullptr)
            if (engine::Text* t = label->getComponent<engine::Text>())
                t->setText(r.text);
        PlayKatschingSound();
    }
}
