/*
 * Connects the eight skill-point rows of the shop to the skill tree and the game's balances. A row
 * index is the common key: it selects the entry in kSkillPointRows, the row object, its
 * confirmation panel and its pending purchase, and the click handlers capture it. City and number
 * of points are not stored per row but worked out from the row's name whenever they are needed.
 * Paying with boss money takes two steps joined by _pending, whereas paying with cash takes one.
 * Both finish by refreshing the rows of that city. The start step has to run before a handler,
 * because it fills the references that the handlers read.
 */
#include "game/shop/ShopPanelController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IShopManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/progression/SkillTreeManager.h"
#include "game/shop/NotEngoughCash.h"
#include "game/shop/NotEnoughBossMoneyPanelController.h"

#include <string>

namespace
{
// One past the four city numbers, so it can't be mistaken for a city. The row handlers test for it
// before they use the number as a location or a colour.
constexpr int kUnknownCity = 5;
constexpr const char* kConfirmButton = "Content/Button";
constexpr const char* kCloseConfirmButton = "Content/CloseButton";

// Gives null both when the path leads nowhere and when the object there has no text, so callers
// need a single test.
engine::Text* textAt(engine::GameObject& parent, const std::string& path)
{
    engine::GameObject* o = parent.findChild(path);
    return o ? o->getComponent<engine::Text>() : nullptr;
}

engine::Button* buttonAt(engine::GameObject& parent, const std::string& path)
{
    engine::GameObject* o = parent.findChild(path);
    return o ? o->getComponent<engine::Button>() : nullptr;
}

// A missing label is skipped, so a row that lacks one still gets its other texts.
void setText(engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->setText(value);
}

/// The city number is both the city whose cash pays and the lane whose points grow.
ShopPanelController::SkillColors colorOf(int city)
{
    return static_cast<ShopPanelController::SkillColors>(city);
}
} // namespace

// Looks for the city anywhere in the name, so a prefix does no harm: "x10LasVegasSkillPoint" gives
// 4. Pass the row's name and not the panel's: "ConfirmPurchasePanelNewx10YorkSkillPoint" splits
// the city's name and would give 5.
int ShopPanelController::getLocationFromName(const std::string& name)
{
    const char* cities[] = {"NewYork", "Chicago", "LosAngeles", "LasVegas"};
    for (int i = 0; i < 4; ++i)
        if (name.find(cities[i]) != std::string::npos)
            return i + 1;
    return kUnknownCity;
}

int ShopPanelController::pointsOfRow(const std::string& name)
{
    return name.find("x10") != std::string::npos ? 10 : 1;
}

engine::Button* ShopPanelController::getExitButton()
{
    return buttonAt(gameObject(), std::string(kTopNav) + "/Exit");
}

engine::Text* ShopPanelController::getText(engine::GameObject& parentTransform, const char* name) const
{
    return textAt(parentTransform, std::string(name) + "/Text");
}

void ShopPanelController::awake()
{
    // The base goes first because exitButton, read just below, is not set in this method.
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    if (engine::GameObject* top = gameObject().findChild(kTopNav))
    {
        cashText = getText(*top, "Cash");
        superCashText = getText(*top, "Super Cash");
    }
    engine::GameObject* content = gameObject().findChild(kContent);
    if (disableReferral && content)
        for (const char* entry : {"referal code", "ReferalCode"})
            if (engine::GameObject* referral = content->findChild(entry))
                referral->setActive(false);
}

// The rows are taken when the screen starts, once the skill tree has read its file.
void ShopPanelController::start()
{
    _skillTreeManager = SkillTreeManager::Instance();
    _gameManager = GameManager::find();
    engine::GameObject* section = gameObject().findChild(std::string(kContent) + "/" + kSkillPointsSection);
    // Sized before the loop because addSkillpointsTransforms writes by index. A row that is not
    // found keeps an empty reference, which the refresh by colour passes over.
    skillPointTransforms.resize(kSkillPointRows.size());
    for (size_t row = 0; section && row < kSkillPointRows.size(); ++row)
        addSkillpointsTransforms(*section, row);
}

// Finds the objects of one row, binds its buttons and fills in its texts for the first time. The
// panel is stored even if the row itself is missing, but in that case no button is bound.
void ShopPanelController::addSkillpointsTransforms(engine::GameObject& skillPointsTransform, size_t row)
{
    engine::GameObject* transform = skillPointsTransform.findChild(kSkillPointRows[row].row);
    engine::GameObject* view = gameObject().findChild(kScrollView);
    confirmPurchasePanels[row] = view ? view->findChild(kSkillPointRows[row].confirmPanel) : nullptr;
    if (!transform)
        return;
    skillPointTransforms[row] = transform;
    // The index is captured by value, since the click comes long after the loop in start has
    // ended.
    if (engine::Button* bossMoney = buttonAt(*transform, "ButtonBossMoney"))
        bindClick(*bossMoney, [this, row] { OnBossMoneyClicked(row); });
    if (engine::Button* cash = buttonAt(*transform, "ButtonCash"))
        bindClick(*cash, [this, row] { OnCashMoneyClicked(row); });
    if (engine::GameObject* panel = confirmPanel(row))
    {
        if (engine::Button* confirm = buttonAt(*panel, kConfirmButton))
            bindClick(*confirm, [this, row] { buySkillPoint(row); });
        if (engine::Button* close = buttonAt(*panel, kCloseConfirmButton))
            bindClick(*close, [this, row] { closeConfirmPanel(row); });
    }
    OnSkillPointTransformChanged(*transform);
}

// These four references are shared by all rows and point at the row refreshed last, so they must
// be set again right before each write. A label the row lacks becomes null here, which keeps its
// value from landing in the previous row's label.
void ShopPanelController::setSkillPointVariables(engine::GameObject& skillpointTransform)
{
    youHaveSkillText = textAt(skillpointTransform, "YouHaveTextSkill");
    youHaveCashText = textAt(skillpointTransform, "YouHaveTextCash");
    youNeedBossMoneyText = textAt(skillpointTransform, "ButtonBossMoney/Price");
    youNeedCashText = textAt(skillpointTransform, "ButtonCash/Price");
}

// One city number serves as both location and skill colour. For "x10ChicagoSkillPoint" the city is
// 2 and the amount 10, so the row shows Chicago's points and cash and the prices of ten points.
void ShopPanelController::OnSkillPointTransformChanged(engine::GameObject& skillpointTransform)
{
    const int city = getLocationFromName(skillpointTransform.name());
    SkillTreeManager* tree = _skillTreeManager.get();
    GameManager* game = _gameManager.get();
    if (city == kUnknownCity || !tree || !game)
        return;
    const int howMany = pointsOfRow(skillpointTransform.name());
    setSkillPointVariables(skillpointTransform);
    setText(youHaveSkillText, std::to_string(tree->getSkillpoints(colorOf(city))));
    setText(youHaveCashText, game->getCashMoney(static_cast<GameManager::Location>(city)).ToString());
    setText(youNeedBossMoneyText, SkillTreeManager::getBossMoneyNeededToBuy(howMany, colorOf(city)).ToString());
    setText(youNeedCashText, tree->getCashMoneyNeededToBuy(howMany, colorOf(city)).ToString());
}

// A city has two rows, for one point and for ten, and a purchase through either changes the points
// and cash that both display.
void ShopPanelController::OnSkillPointTransformChanged(SkillColors skillColor)
{
    for (engine::Ref<engine::GameObject>& row : skillPointTransforms)
        if (engine::GameObject* transform = row.get())
            if (colorOf(getLocationFromName(transform->name())) == skillColor)
                OnSkillPointTransformChanged(*transform);
}

// Nothing is paid here. The balance test only decides between the confirmation panel and the
// dialog for too little boss money.
void ShopPanelController::OnBossMoneyClicked(size_t row)
{
    const std::string name = kSkillPointRows[row].row;
    const int city = getLocationFromName(name);
    if (city == kUnknownCity)
        return;
    const int howMany = pointsOfRow(name);
    if (!GameManager::hasEnoughBossMoneyToRemove(SkillTreeManager::getBossMoneyNeededToBuy(howMany, colorOf(city))))
    {
        loadDialog(NotEnoughBossMoneyPanelController::kSceneName);
        return;
    }
    initConfirmPanel(row, colorOf(city), howMany);
}

void ShopPanelController::initConfirmPanel(size_t row, SkillColors skillColor, int howMany)
{
    if (engine::GameObject* panel = confirmPanel(row))
        panel->setActive(true);
    // Replaces whatever an earlier opening left, so the panel buys what was asked for last.
    _pending[row] = PendingPurchase{skillColor, howMany};
}

// The balance is tested again here: boss money spent since the panel opened leaves it short.
void ShopPanelController::buySkillPoint(size_t row)
{
    // Copied before the panel is closed, because closing clears _pending. A second click then
    // finds nothing pending and returns, so one opening leads to one purchase at most.
    const std::optional<PendingPurchase> pending = _pending[row];
    closeConfirmPanel(row);
    SkillTreeManager* tree = _skillTreeManager.get();
    if (!pending || !tree)
        return;
    const SkillTreeResult result = tree->buySkillpointsWithBossMoney(pending->color, pending->howMany);
    if (result.status == SkillTreeResult::Status::NotEnoughBossMoney)
        loadDialog(NotEnoughBossMoneyPanelController::kSceneName);
    // Runs after a refusal too, so the row shows the current values whatever the result was.
    OnSkillPointTransformChanged(pending->color);
}

void ShopPanelController::closeConfirmPanel(size_t row)
{
    if (engine::GameObject* panel = confirmPanel(row))
        panel->setActive(false);
    // Without this, a panel that was closed could still buy if its button were triggered later.
    _pending[row].reset();
}

// A price above the city's cash is short even when both print alike.
void ShopPanelController::OnCashMoneyClicked(size_t row)
{
    const std::string name = kSkillPointRows[row].row;
    const int city = getLocationFromName(name);
    SkillTreeManager* tree = _skillTreeManager.get();
    GameManager* game = _gameManager.get();
    if (city == kUnknownCity || !tree || !game)
        return;
    const int howMany = pointsOfRow(name);
    const IdleNumber price = tree->getCashMoneyNeededToBuy(howMany, colorOf(city));
    const bool tooLittle = game->getCashMoney(static_cast<GameManager::Location>(city)).getValue() < price.getValue();
    // The purchase is attempted only if the first test passes, and cash equal to the price passes
    // it. Any status other than Done leads to the same dialog and leaves the texts as they were.
    if (tooLittle || tree->buySkillpointsWithCash(colorOf(city), howMany).status != SkillTreeResult::Status::Done)
    {
        loadDialog(NotEngoughCash::kSceneName);
        return;
    }
    OnSkillPointTransformChanged(colorOf(city));
}

void ShopPanelController::loadDialog(const char* sceneName)
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->LoadSceneAdditive(sceneName);
}

// The index must be below the size of kSkillPointRows; it is not checked here. The result is null
// if the panel was not found at start.
engine::GameObject* ShopPanelController::confirmPanel(size_t row) const
{
    return confirmPurchasePanels[row].get();
}

// Because the top bar is rewritten here, the purchase handlers need to refresh only the rows.
void ShopPanelController::update()
{
    if (engine::Text* cash = cashText.get())
        cash->setText(GameManager::statics().cashMoney.ToString());
    if (engine::Text* bossMoney = superCashText.get())
        bossMoney->setText(std::to_string(GameManager::getBossMoney()));
}

void ShopPanelController::onDestroy()
{
    PanelControllerBase::onDestroy();
    Service<IShopManager>::get().setStartedInAppPurchase(false);
}
