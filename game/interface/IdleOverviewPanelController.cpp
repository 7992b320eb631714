/*
 * Fills the production overview from the simulation and keeps it live. startDialog resolves the
 * scene's objects, gathers the managers and fills the cards once; only then does it set started,
 * which lets update refresh totals, cards and the button from _idleManager. Cards, HellIdles
 * entries and the children of the floor grid share one index, so the three must stay in the same
 * order. Objects are found by name path, and one that is not found is skipped, so renaming it in
 * the scene leaves its text unfilled.
 */
#include "game/interface/IdleOverviewPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace
{
// Both paths are relative to the panel's own object. This one ends in a slash because totalText
// appends the bare object name.
constexpr const char* kTotalsPath = "FloorIdlePanel/IdleTotalPanel/";
constexpr const char* kGridPath = "FloorIdlePanel/Scroll View/Viewport/PanelGrid";

std::string perSecond(const IdleNumber& value)
{
    return value.ToString() + ScriptTexts::Localize("perSecond");
}

void setText(engine::GameObject& parent, const char* path, const std::string& value)
{
    engine::GameObject* object = parent.findChild(path);
    if (engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr)
        text->setText(value);
}

void show(engine::GameObject& parent, const char* path, bool shown)
{
    if (engine::GameObject* object = parent.findChild(path))
        object->setActive(shown);
}

/// A float in its shortest usual text form: "2", "1.5".
std::string floatText(float value)
{
    // The stream's default format drops trailing zeros and keeps six significant digits, so
    // 1234567 would read "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

engine::Button* IdleOverviewPanelController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild("TitlePanel/ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

void IdleOverviewPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}

engine::Text* IdleOverviewPanelController::totalText(const char* name) const
{
    engine::GameObject* object = gameObject().findChild(std::string(kTotalsPath) + name);
    return object ? object->getComponent<engine::Text>() : nullptr;
}

engine::GameObject* IdleOverviewPanelController::grid() const
{
    return gameObject().findChild(kGridPath);
}

// Start.

void IdleOverviewPanelController::startDialog(FloorController* floorController)
{
    // Cleared first, so that a return further down leaves update idle even when an earlier start
    // had succeeded.
    started = false;
    gameObject().setActive(true);
    _floorGrid = floorController ? &floorController->gameObject() : nullptr;
    _idleManager = IdleManager::find();
    engine::GameObject* activate = gameObject().findChild("ActivateManagerPanel/ActivateButton");
    _activateButton = activate ? activate->getComponent<engine::Button>() : nullptr;
    if (engine::Button* button = _activateButton.get())
        bindClick(*button, [this] { activateAllManagers(); });
    IdleManager* idle = _idleManager.get();
    // Without the simulation or the floor grid the panel stays open, but update does nothing.
    if (!idle || !_floorGrid)
        return;
    const bool x2Running = idle->boosts().getRemainingBoostTimeInSeconds() > 0.f;
    // A starting figure only: once started is set, update overwrites it with the current floor
    // production times the boost factor.
    if (engine::Text* floors = totalText("FloorValue"))
        floors->setText(perSecond(idle->cash().CalculateFloorIdleCash(x2Running)));
    // Cleared so that a second start does not list a manager twice. The list holds plain pointers
    // and owns nothing; each manager has to stay alive while it is listed.
    managerList.clear();
    addStageManager(IdleManager::kElevatorObject);
    addStageManager(IdleManager::kBaseObject);
    for (size_t i = 0; i < idle->HellIdles.size(); ++i)
    {
        // Asked for locked floors too, so that card and floor keep the same index: with floors 0
        // and 2 unlocked, card 1 exists but is hidden.
        engine::GameObject* card = cardAt(i);
        FloorIdleProps& record = idle->HellIdles[i];
        if (card)
            card->setActive(record.unlocked);
        if (record.unlocked)
            addManagerOf(&record);
    }
    fillCards(x2Running);
    started = true;
}

void IdleOverviewPanelController::addStageManager(const char* stageObject)
{
    engine::GameObject* object = engine::GameObject::find(stageObject);
    if (IdleBase* stage = object ? object->getComponent<IdleBase>() : nullptr)
        addManagerOf(stage->getIdleManagerIdle());
}

// A managerIndex of -1 marks a record without a manager. Null results are dropped here, and the
// loops over managerList rely on that, as they dereference each entry unchecked.
void IdleOverviewPanelController::addManagerOf(IdlePropsBaseClass* record)
{
    if (ManagerObject* manager = record && record->managerIndex != -1 ? record->getManager() : nullptr)
        managerList.push_back(manager);
}

/// Card `index` of the grid; the first card is the template of the others, copied as they are needed.
engine::GameObject* IdleOverviewPanelController::cardAt(size_t index)
{
    engine::GameObject* cards = grid();
    if (!cards)
        return nullptr;
    // Only the next free place is filled, so indices must be asked for in ascending order: with
    // one card present, index 1 adds "Card1" while index 3 returns null. Cards of an earlier start
    // are reused.
    if (cards->childCount() == index)
        if (engine::GameObject* copy = engine::Resources::instantiate(kCardTemplate, cards))
            copy->setName(cardName(index));
    return index < cards->childCount() ? cards->child(index) : nullptr;
}

// Every frame.

void IdleOverviewPanelController::update()
{
    IdleManager* idle = _idleManager.get();
    if (!started || !idle)
        return;
    // One factor scales all three stages. The total is taken from getCurrentIdleCash instead and
    // is not their sum.
    const double factor = idle->boosts().getTotalBoostsFactor(true).getValue();
    const IdleNumber total(idle->getCurrentIdleCash().getValue() * 5.0);
    const IdleNumber base(idle->cash().getCurrentBaseCashProduction().getValue() * factor);
    const IdleNumber elevator(idle->cash().getCurrentElevatorCashProduction().getValue() * factor);
    const IdleNumber floors(idle->cash().getCurrentFloorCashProduction().getValue() * factor);
    setLowestProductionColor(base, elevator, floors);
    const std::pair<const char*, const IdleNumber*> totals[] = {
        {"TotalValue", &total}, {"BaseValue", &base}, {"ElevatorValue", &elevator}, {"FloorValue", &floors}};
    for (const auto& [name, value] : totals)
        if (engine::Text* text = totalText(name))
            text->setText(perSecond(*value));
    fillCards(idle->boosts().getRemainingBoostTimeInSeconds() > 0.f);
    checkManagerActivationState();
}

void IdleOverviewPanelController::setLowestProductionColor(const IdleNumber& base, const IdleNumber& elevator,
                                                           const IdleNumber& floors)
{
    // The lowest value is a copy of one of the three, so comparing with == finds its stage: 40, 25
    // and 60 pick out "ElevatorValue".
    const double lowest = std::min({base.getValue(), elevator.getValue(), floors.getValue()});
    const std::pair<const char*, double> stages[] = {
        {"BaseValue", base.getValue()}, {"ElevatorValue", elevator.getValue()}, {"FloorValue", floors.getValue()}};
    for (const auto& [name, value] : stages)
        if (engine::Text* text = value == lowest ? totalText(name) : nullptr)
            text->setColor(kBottleneckColor);
}

// Floor cards.

double IdleOverviewPanelController::floorsSum(bool x2Running)
{
    // Dereferenced unchecked here and in fillCards, so callers must have tested _idleManager
    // first, as startDialog and update do.
    IdleManager& idle = *_idleManager;
    double sum = 0.0;
    // Floor i is asked for as -1 - i: floor 0 is -1, floor 3 is -4. FillPanel asks with the
    // floor's thisIdle, so the shares add up only while both follow the same numbering.
    for (size_t i = 0; i < idle.HellIdles.size(); ++i)
        if (idle.HellIdles[i].unlocked)
            sum += idle.cash().GetDirtyFloorIdleCash(-1 - static_cast<int>(i), x2Running).getValue();
    return sum;
}

void IdleOverviewPanelController::fillCards(bool x2Running)
{
    IdleManager& idle = *_idleManager;
    const double sum = floorsSum(x2Running);
    engine::GameObject* cards = grid();
    // Bounded by the card count as well, since a copy that could not be made leaves fewer cards
    // than floors.
    for (size_t i = 0; cards && i < idle.HellIdles.size() && i < cards->childCount(); ++i)
        if (idle.HellIdles[i].unlocked)
            FillPanel(static_cast<int>(i), sum, *cards->child(i), x2Running);
}

void IdleOverviewPanelController::FillPanel(int index, double sum, engine::GameObject& card, bool x2Running)
{
    // Floor i has to be child i of the grid. Without a FloorIdle there, the card keeps its former
    // texts.
    engine::GameObject* floorObject = _floorGrid ? _floorGrid->child(static_cast<size_t>(index)) : nullptr;
    FloorIdle* floor = floorObject ? floorObject->getComponent<FloorIdle>() : nullptr;
    if (!floor)
        return;
    setText(card, "PanelCaption", floor->getLevelTitle());
    const IdleNumber production = _idleManager->cash().GetDirtyFloorIdleCash(floor->thisIdle, x2Running);
    setText(card, "IdleValuePanel/IdleValue", perSecond(production));
    // A production of 30 in a sum of 120 gives 25, shown as "25.00%". A sum of 0 gives 0 instead
    // of a division by zero.
    const double percent = sum > 0.0 ? production.getValue() * 100.0 / sum : 0.0;
    setText(card, "IdleValuePanel/IdlePercent", numberFormatN(percent) + "%");
    // Read from the record on each pass, so the card follows a change of manager, whereas
    // managerList keeps those found at the start.
    FloorIdleProps* record = _idleManager->floorIdleProps(floor->thisIdle);
    ManagerObject* manager = record && record->managerIndex != -1 ? record->getManager() : nullptr;
    show(card, "ManagerPanel", manager != nullptr);
    show(card, "NoManagerAssignedText", manager == nullptr);
    if (manager)
        fillManagerInfos(card, *manager);
}

void IdleOverviewPanelController::fillManagerInfos(engine::GameObject& card, ManagerObject& manager)
{
    engine::GameObject* panel = card.findChild("ManagerPanel");
    if (!panel)
        return;
    if (engine::GameObject* image = panel->findChild("ManagerImage"))
        if (engine::Image* picture = image->getComponent<engine::Image>())
            picture->setSprite(manager.getSprite());
    setText(*panel, "Name", manager.managerName);
    setText(*panel, "Title", manager.getTitleString());
    // "EffectTIme" is spelled this way in the card template too; the two must change together.
    setText(*panel, "EffectTIme", manager.GetEffectTimeString(GameSceneManager::getShowManagerEffectTime()));
    setText(*panel, "EffectValueAndType",
            floatText(manager.effectValue) + "x " + ManagerObject::effectName(manager.effectType));
    // effectName supplies both the text above and the end of the sprite path, so a changed name
    // needs a matching picture.
    if (engine::GameObject* image = panel->findChild("EffectImage"))
        if (engine::Image* picture = image->getComponent<engine::Image>())
            picture->setSprite(engine::spriteFromPath(std::string(kEffectSpritePrefix) +
                                                      ManagerObject::effectName(manager.effectType)));
}

std::string IdleOverviewPanelController::numberFormatN(double value)
{
    // Infinity and NaN print without a decimal point, which the grouping below needs as its
    // starting place.
    if (!std::isfinite(value))
        return "0.00";
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", std::fabs(value));
    std::string text(digits);
    const size_t point = text.find('.');
    // Works leftwards from the point, so an insertion never shifts a place still to come:
    // "1234567.50" has its point at 7, gets commas at 4 and then 1, and ends as "1,234,567.50".
    // The strict > 3 keeps "123.00" free of a leading comma.
    for (size_t at = point; at > 3; at -= 3)
        text.insert(at - 3, ",");
    // The sign is added after grouping, so that it is not counted as a digit. A value such as
    // -0.001 rounds to "0.00" and loses its minus.
    return (value < 0.0 && text != "0.00" ? "-" : "") + text;
}

// Managers.

bool IdleOverviewPanelController::isReady(ManagerObject& manager)
{
    return !manager.isActive() && !manager.isCoolingDown();
}

void IdleOverviewPanelController::checkManagerActivationState()
{
    engine::Button* button = _activateButton.get();
    if (!button || managerList.empty())
        return;
    // One ready manager is enough to enable the button. As update calls this every frame, the
    // button comes back when a cooldown ends.
    bool anyReady = false;
    for (ManagerObject* manager : managerList)
        anyReady = anyReady || isReady(*manager);
    button->setInteractable(anyReady);
}

void IdleOverviewPanelController::activateAllManagers()
{
    for (ManagerObject* manager : managerList)
        if (isReady(*manager))
        {
            // Readiness is tested per manager at the click, and the quest counter moves once per
            // activation: of three managers with one cooling down, two are activated and counted.
            manager->activateManager();
            IdleQuestCounters::addCounterForActivatingdManager();
        }
}
