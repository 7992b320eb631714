/*
 * Turns table rows into what is on screen: a redraw hides, reads the stored step, shows its row
 * and usually stores the next number straight away. The setting is therefore often one ahead of
 * _shownStep, and taps are matched against _shownStep. Binding resolves the objects that redraws,
 * taps and delayed messages share; without an idle state, car or grid the queries give a fixed
 * answer.
 */
#include "game/tutorials/StepTutorial.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IdleManager.h"
#include "game/tutorials/TutorialControls.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace
{
constexpr int kChainCalls = 5;
constexpr int kChainStore = 3;

TutorialSettings& settings()
{
    return TutorialSettings::getInstance();
}

/// Every field the table names, each once, in the order first named.
std::vector<const char*> fieldsOf(const StepTable& table)
{
    // Views compare by text, so the same name from two literals counts once.
    std::vector<const char*> names;
    std::set<std::string_view> seen;
    auto add = [&](const std::vector<const char*>& list)
    {
        for (const char* name : list)
            if (seen.insert(name).second)
                names.push_back(name);
    };
    add(table.hideSet);
    for (const StepDelay& delay : table.delays)
        add(delay.shows);
    for (const auto& [step, row] : table.rows)
    {
        add(row.shows);
        add(row.advancedBy);
    }
    add(table.defaultRow.shows);
    // The hide set leaves this field out when the flag is set, yet hide() still needs it bound.
    if (table.secondFloorFollowsUnlock)
        add({TutorialControls::kSecondFloor});
    return names;
}
} // namespace

StepTutorial::StepTutorial(engine::Component& owner, const StepTable& table, const char* ownerName)
    : _owner(owner), _table(table), _ownerName(ownerName)
{
}

void StepTutorial::bind()
{
    engine::Scene& scene = *_owner.gameObject().scene();
    std::vector<TutorialObjects::Field> fields;
    for (const char* name : fieldsOf(_table))
        fields.push_back({name, TutorialControls::pathOf(name)});
    _objects.bind(scene, fields, _ownerName);
    _idle = IdleManager::find();
    engine::GameObject* car = TutorialObjects::find(scene, TutorialControls::kCarObject);
    _car = car ? car->getComponent<GetAwayCar>() : nullptr;
    engine::GameObject* grid = TutorialObjects::find(scene, FloorController::kGridObject);
    _floorGrid = grid ? grid->getComponent<FloorController>() : nullptr;

    // Many rows share a field, such as the panel. One listener per field is essential, since two
    // would advance two steps on one tap.
    std::set<std::string_view> tapped;
    for (const auto& [step, row] : _table.rows)
        for (const char* field : row.advancedBy)
        {
            engine::GameObject* control = _objects.get(field);
            engine::Button* button = control ? control->getComponentInChildren<engine::Button>(true) : nullptr;
            // The listener captures this object, so it has to be removed before the object dies.
            // The field pointer comes from the table, which must live as long.
            if (button && tapped.insert(field).second)
                _tapListeners.emplace_back(button, button->onClick.addListener([this, field] { onTapped(field); }));
        }
}

void StepTutorial::unbind()
{
    for (auto& [button, listener] : _tapListeners)
        if (button)
            button->onClick.removeListener(listener);
    // Clearing the list makes a second call do nothing.
    _tapListeners.clear();
}

void StepTutorial::progressTutorial()
{
    hide();
    const int step = currentStep();
    run(step, _table.row(step));
}

void StepTutorial::run(int step, const StepRow& row)
{
    if (row.onlyInScene && GameManager::statics().activeSceneId != row.onlyInScene)
    {
        // The store must come before the redraw, which reads the setting again; otherwise the same
        // row would recurse without end.
        store(step + 1);
        progressTutorial();
        return;
    }
    // Set before the switch, because the intro chain redraws from inside it: after step 2 the
    // value must end at 7, not return to 2.
    _shownStep = step;
    if (row.record)
        Service<IEventTrackingBase>::get().startTutorialEventRequest(*row.record, _table.recordSceneId);
    _objects.setActive(row.shows, true);
    if (row.delay >= 0 && row.delay < static_cast<int>(_table.delays.size()))
    {
        const StepDelay& delay = _table.delays[static_cast<size_t>(row.delay)];
        // Entry 3 reads animationTime[2], 8 s by default; a number outside 1 to 4 falls back to
        // the row's own seconds.
        const bool known = delay.animationTime >= 1 && delay.animationTime <= static_cast<int>(animationTime.size());
        const double seconds = known ? animationTime[static_cast<size_t>(delay.animationTime - 1)] : delay.seconds;
        _owner.startRoutine(delayed(seconds, delay.shows));
    }
    if (row.initializesNewFloors)
        initializeNewFloors();
    switch (row.store)
    {
    case StepStore::Next:
        store(step + 1);
        break;
    case StepStore::Unchanged:
        break;
    case StepStore::IntroChain:
        // The nested redraws start from this value. With 2 still stored, the first would run this
        // chain again.
        store(kChainStore);
        for (int i = 0; i < kChainCalls; ++i)
            progressTutorial();
        break;
    }
}

void StepTutorial::hide() const
{
    _objects.setActive(_table.hideSet, false);
    if (_table.secondFloorFollowsUnlock)
        _objects.setActive(TutorialControls::kSecondFloor, isSecondFloorUnlocked());
}

void StepTutorial::onTapped(const char* field)
{
    // With 8 on screen, 9 is already stored. Checking the stored row would reject the tap that
    // step 8 waits for.
    const StepRow& row = _table.row(_shownStep);
    if (std::none_of(row.advancedBy.begin(), row.advancedBy.end(),
                     [field](const char* name) { return std::string_view(name) == field; }))
        return;
    if (row.tapUpdatesFirst)
        UpdateTutorialStatus();
    progressTutorial();
}

// The list is taken by value so that the routine holds its own copy across the wait.
engine::Routine StepTutorial::delayed(double seconds, std::vector<const char*> shows)
{
    co_await engine::seconds(seconds);
    _objects.setActive(shows, true);
}

void StepTutorial::UpdateTutorialStatus()
{
    store(currentStep() + 1);
}

void StepTutorial::resumeWithoutShowing()
{
    const int step = currentStep();
    // In the bank table a stored 9 gives 8, whose kWorkerFloor tap then shows 9, while a stored 15
    // waits and stays 15.
    _shownStep = _table.row(step).store == StepStore::Unchanged ? step : step - 1;
}

int StepTutorial::currentStep() const
{
    return settings().GetInt(ActiveScene, 0);
}

void StepTutorial::store(int step) const
{
    settings().SetInt(ActiveScene, step);
}

bool StepTutorial::beginIfNotStarted(int otherStart) const
{
    // Any non-zero value, even a negative one, counts as started and is kept.
    if (currentStep() != 0)
        return false;
    store(isIntroActive == 1 ? 1 : otherStart);
    return true;
}

int StepTutorial::firstFloorLevel() const
{
    const IdleManager* idle = _idle.get();
    // The -1 lies below any real level index, so a minimum-level test fails when there is no
    // floor.
    return idle && !idle->HellIdles.empty() ? idle->HellIdles.front().idleLevel : -1;
}

bool StepTutorial::carAtHome() const
{
    const GetAwayCar* car = _car.get();
    return car && car->GetAwayCarIsInHomePosition();
}

bool StepTutorial::isSecondFloorUnlocked() const
{
    const IdleManager* idle = _idle.get();
    // Index 1 is the second floor. With fewer than two floors the answer is false, and hide() then
    // turns the object off.
    return idle && idle->HellIdles.size() > 1 && idle->HellIdles[1].unlocked;
}

void StepTutorial::initializeNewFloors() const
{
    if (FloorController* grid = _floorGrid.get())
        grid->SetUnlockPanelStatus();
}
