/*
 * Runs the prestige dialog from opening to purchase. startDialog stores the business id, reads its
 * counter and shows either an offer or the maximum state; from then on update keeps the button in
 * step with the city's cash. A tap checks the cash again, takes the price, saves, and loads the
 * business's scene. The flag offered links these steps: while it is false, nothing can be bought.
 */
#include "game/progression/PrestigePanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/PlainNumber.h"
#include "game/progression/Prestige.h"

#include <algorithm>

namespace
{
// The two skill factors multiply, and the table price is divided by their product. If they were 2
// and 1.25, the first price of "A1", 2.33e22, would drop to 9.32e21.
double prestigeCostDivisor()
{
    const ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    return skills.getSkillFactor(SkillItemType::PrestigeCost__19_50__33).getValue() *
           skills.getSkillFactor(SkillItemType::PrestigeCost__10__28).getValue();
}
} // namespace

void PrestigePanelController::awake()
{
    // The base class goes first, before exitButton is read and the dialog's own buttons are bound.
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    prestigeButton = engine::componentAt<engine::Button>(gameObject(), kPrestigeButton);
    if (engine::Button* button = prestigeButton.get())
        bindClick(*button, [this] { onPrestigeButtonClicked(); });
    TutArrow1 = gameObject().findChild(kTutorialArrow);
}

engine::Button* PrestigePanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), "TitlePanel/ExitButton");
}

// Without a GameManager, or without a record for this id, the business counts as never prestiged
// and 0 is returned. It reads sceneId, so startDialog has to set that first.
int PrestigePanelController::getPrestigeCounter()
{
    GameManager* gm = GameManager::find();
    if (!gm)
        return 0;
    // The list refreshes the open business's record first, so a prestige bought a moment ago counts.
    for (const SceneInfo& record : gm->getSceneInfos())
        if (record.SceneId == sceneId)
            return record.PrestigeCounter;
    return 0;
}

void PrestigePanelController::startDialog(std::string id)
{
    sceneId = std::move(id);
    counter = getPrestigeCounter();
    engine::GameObject* overview = gameObject().findChild("PrestigeOverviewPanel");
    if (!overview)
    {
        ZylLogger::Error("PrestigePanelController: the dialog has no PrestigeOverviewPanel");
        return;
    }
    // These lookups start at the overview, not the dialog root, since the paths are relative to
    // it. A text that is not found is skipped later by setText.
    headerText = engine::componentAt<engine::Text>(*overview, "TitlePanel/Text");
    unlockCostsText = engine::componentAt<engine::Text>(*overview, "Value");
    oldFactorText = engine::componentAt<engine::Text>(*overview, "Faktor1");
    newFactorText = engine::componentAt<engine::Text>(*overview, "Faktor2");
    std::vector<float> factors = Service<IPrestige>::get().getPrestigeFactorListForScene(sceneId);
    std::vector<double> costs = Service<IPrestige>::get().getPrestigeCostsListForScene(sceneId);
    // A next step needs a price and a higher factor: "E2" and "F2" end one step early.
    const bool nextExists = counter + 1 < static_cast<int>(factors.size()) && counter < static_cast<int>(costs.size());
    // For "A1" counter 4 still offers the step to 60, and counter 5 is the maximum. "E2" has five
    // factors, so counter 3 is its last offer. In city 4 the cap of 5 ends the offers before the
    // lists do.
    if (counter < Prestige::kMaxPrestigeCounter && counter >= 0 && nextExists)
        showOffer(counter);
    else
        showMaximum(counter);
}

// Expects a counter that startDialog has checked: the price is indexed and the factors
// dereferenced without a further test. For "A1" at counter 0 it shows "1x" and "4x". The button's
// state is left to update.
void PrestigePanelController::showOffer(int c)
{
    std::vector<float> factors = Service<IPrestige>::get().getPrestigeFactorListForScene(sceneId);
    double price = Service<IPrestige>::get().getPrestigeCostsListForScene(sceneId)[static_cast<size_t>(c)];
    cashToUnlock = IdleNumber(price / prestigeCostDivisor());
    offered = true;
    setText(unlockCostsText, cashToUnlock.ToString());
    setText(oldFactorText, factorText(*Prestige::factorAt(factors, c)));
    setText(newFactorText, factorText(*Prestige::factorAt(factors, c + 1)));
    setHeader(false);
}

void PrestigePanelController::showMaximum(int c)
{
    std::vector<float> factors = Service<IPrestige>::get().getPrestigeFactorListForScene(sceneId);
    // Has to be cleared along with the price: a price of 0 would otherwise look affordable, and
    // update would go on setting the button that is disabled below.
    offered = false;
    cashToUnlock = IdleNumber(0.0);
    setText(unlockCostsText, "");
    // An unknown business has no factors at all, in which case the old factor is shown as empty
    // text.
    std::optional<float> current = Prestige::factorAt(factors, c);
    setText(oldFactorText, current ? factorText(*current) : std::string());
    setText(newFactorText, kMaxPrestigeText);
    setHeader(true);
    if (engine::Button* button = prestigeButton.get())
        button->setInteractable(false);
}

void PrestigePanelController::setText(engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->setText(value);
}

void PrestigePanelController::setHeader(bool maximumReached)
{
    const std::string key = headerKey(sceneId, maximumReached);
    // No key means that the header keeps the text it already has.
    if (key.empty())
        return;
    // The header's text names the business by its own text ("{0}"), as the map and the quests do.
    std::string header = ScriptTexts::Localize(key);
    // Only the first "{0}" is replaced, and 3 is the length of that mark. The scene id itself
    // serves as the text key of the business name.
    if (const size_t at = header.find("{0}"); at != std::string::npos)
        header.replace(at, 3, ScriptTexts::Localize(sceneId));
    setText(headerText, header);
}

std::string PrestigePanelController::headerKey(const std::string& id, bool maximumReached)
{
    // The length test protects the two character reads below from short ids and turns away longer
    // ones.
    if (id.size() != 2)
        return {};
    const char letter = id[0];
    // The city digit limits the result before the letter is looked at: "B3" gives "Prestige Bar"
    // while an offer is shown but nothing at the maximum, and ids of city 4 give nothing in either
    // state.
    const char city = id[1];
    // The maximum state names the businesses of the first two cities only.
    if (city < '1' || city > (maximumReached ? '2' : '3'))
        return {};
    switch (letter)
    {
    case 'A':
        return "Prestige Destillery";
    case 'B':
        return "Prestige Bar";
    case 'C':
        return city == '3' ? std::string() : "Prestige Casino";
    case 'D':
        return city == '3' ? std::string() : "Prestige Bank";
    case 'E':
        return city == '3' ? std::string() : "Prestige Laundry";
    default:
        return {};
    }
}

std::string PrestigePanelController::factorText(float factor)
{
    return plainNumber(factor) + "x";
}

bool PrestigePanelController::canPay()
{
    GameManager* gm = GameManager::find();
    // The cash checked is that of the city the dialog's business belongs to, which need not be the
    // business now open. A true result also means that a GameManager exists, which the purchase
    // relies on.
    return offered && gm && gm->hasEnoughCashMoneyInLocationToRemove(cashToUnlock, GameManager::getLocation(sceneId));
}

void PrestigePanelController::update()
{
    // Checked on every update because cash can change while the dialog is open. Without an offer
    // the button is left alone, so the disabled state from showMaximum lasts.
    if (offered)
        if (engine::Button* button = prestigeButton.get())
            button->setInteractable(canPay());
    if (engine::GameObject* arrow = TutArrow1.get())
        if (TutorialSettings::getInstance().GetInt(kPrestigeAvailableKey) == 1 && !arrow->activeSelf())
            arrow->setActive(true);
}

void PrestigePanelController::onPrestigeButtonClicked()
{
    // The button's state dates from the last update, so the cash is tested again. That test comes
    // first, so the double click check is consulted only for a tap that could pay.
    if (!canPay() || DoubleClickSuppressor::suppress())
        return;
    if (engine::GameObject* arrow = TutArrow1.get())
        arrow->setActive(false);
    // Hiding the arrow is not enough: while this value is 1, the next update would show it again.
    TutorialSettings::getInstance().SetInt(kPrestigeAvailableKey, 0);
    SecurePlayerPrefs::SetInt(GameSceneManager::kIncrementPrestigeKey, 1);
    // The pointer needs no test here because canPay has just found the GameManager. The location
    // must match the one canPay checked, or the price would leave another city's cash.
    GameManager::find()->removeCashMoneyInLocation(cashToUnlock, GameManager::getLocation(sceneId));
    // The price and the mark of the prestige to come are saved with the tap (one commit): the
    // business's next load makes the prestige, also after a kill on the way there.
    Service<ISaveLoadManager>::get().Save(true, false);
    engine::PlayerPrefs::Save();
    trackUnlockedLocation();
    // By now the price is paid and the mark is saved, so a missing SceneChangeManager only skips
    // the immediate reload.
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->LoadScene(GameSceneManager::kScenePrefix + sceneId);
    else
        ZylLogger::Error("PrestigePanelController: no SceneChangeManager on Scripts; " + sceneId + " is not reloaded");
}

void PrestigePanelController::trackUnlockedLocation()
{
    // The counter still holds the value read when the dialog started, as the raise comes with the
    // business's next load. The event therefore reports counter + 1: a first prestige, bought at
    // 0, is sent as 1.
    Service<IEventTrackingBase>::get().startGameProgressEventRequest(
        GameProgressDataForm{GameProgress::Prestige, sceneId, counter + 1});
}
