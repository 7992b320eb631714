/*
 * Fills the statistics panel with the cash of each city and with totals of levels, workers,
 * managers and floors over the scenes in sceneList. Opening the panel runs startDialog(), which
 * finds the live IdleManager, reads the saves of the other scenes if none are held yet, and writes
 * the texts. stagesOf() gives live and saved scenes the same shape, so the counters need not know
 * which they are adding up. buildContent() creates the objects whose names setText() later looks
 * up, and both sides draw on the tables below.
 */
#include "game/interface/StatisticsPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/simulation/IdleManager.h"
#include "platform/json/JsonRecord.h"

#include <cmath>
#include <utility>

namespace
{
// One row ties a city's object name to its location and title key. Building and filling both walk
// this table, so a new row gets its group and its figures together.
struct CityTexts
{
    const char* group;
    GameManager::Location city;
    const char* titleKey;
};
constexpr CityTexts kCities[] = {{"NewYorkCash", GameManager::Location::Location1, "Location1Money"},
                                 {"ChicagoCash", GameManager::Location::Location2, "Location2Money"},
                                 {"HollywoodCash", GameManager::Location::Location3, "Location3Money"},
                                 {"LasVegasCash", GameManager::Location::Location4, "Location4Money"}};
/// Each counter's text and the key of its caption.
constexpr std::pair<const char*, const char*> kCounterTexts[] = {{"TotalLevelsNumberText", "TotalLevels"},
                                                                 {"TotalWorkersNumberText", "TotalWorkers"},
                                                                 {"TotalManagersNumberText", "TotalManagers"},
                                                                 {"TotalFloorsNumberText", "TotalFloors"}};

// The fixed box is 400 by 70, so two texts side by side at x = -220 and 220 leave a gap of 40.
engine::Text& darkText(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vec2 at,
                       int fontSize)
{
    engine::Text& t = engine::UiFactory::createText(parent, name, text, at, {400.f, 70.f}, fontSize);
    t.setColor(engine::Color{0.15f, 0.12f, 0.1f, 1.f});
    return t;
}

void caption(engine::GameObject& parent, const std::string& name, const char* key, engine::Vec2 at)
{
    darkText(parent, name, "", at, 40).gameObject().addComponent<engine::LocalizedText>(key);
}
} // namespace

// The panel must carry a StatisticsPanelController by the time the close button is tapped, since
// the handler fetches it from there.
void StatisticsPanelController::buildContent(engine::GameObject& panel)
{
    using engine::UiFactory;
    panel.addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    engine::GameObject& content = UiFactory::createStretched(panel, "Content").gameObject();
    engine::GameObject& scroll = UiFactory::createStretched(content, "Scroll View").gameObject();
    engine::GameObject& viewport = UiFactory::createStretched(scroll, "Viewport").gameObject();
    engine::GameObject& list = UiFactory::createStretched(viewport, "Content").gameObject();
    // Groups are 220 high and 240 apart, so they leave gaps of 20. The four cities sit at 620,
    // 380, 140 and -100, which leaves y at -340.
    float y = 620.f;
    for (const CityTexts& city : kCities)
    {
        engine::GameObject& group = UiFactory::createUiObject(list, city.group).gameObject();
        UiFactory::place(*group.getComponent<engine::RectTransform>(), {0.f, y}, {900.f, 220.f});
        caption(group, "Title", city.titleKey, {-220.f, 60.f});
        darkText(group, "NetWorthNumberText", "", {-220.f, -20.f}, 40);
        darkText(group, "TotalIdleNumberText", "", {220.f, -20.f}, 40);
        y -= 240.f;
    }
    engine::GameObject& general = UiFactory::createUiObject(list, "GeneralCash").gameObject();
    // This group is 300 high instead of 220, so its centre goes down by half the difference, 40.
    // At -380 its top edge is at -230, again 20 below the last city, whose bottom edge is at -210.
    UiFactory::place(*general.getComponent<engine::RectTransform>(), {0.f, y - 40.f}, {900.f, 300.f});
    // The four rows land at 100, 30, -40 and -110. The last one ends at -145, just inside the
    // group's lower edge at -150, so a fifth row needs a taller group.
    float row = 100.f;
    for (const auto& [counter, key] : kCounterTexts)
    {
        caption(general, std::string(key) + "Label", key, {-220.f, row});
        darkText(general, counter, "", {220.f, row}, 40);
        row -= 70.f;
    }
    UiFactory::createButton(panel, "CloseButton", "X", {400.f, 720.f}, {110.f, 110.f})
        .onClick.addListener([&panel]
                             { panel.getComponent<StatisticsPanelController>()->switchStatisticsPanelState(); });
}

// The texts are filled before the object is activated, so the panel does not appear with old or
// blank figures. Closing only hides it.
void StatisticsPanelController::switchStatisticsPanelState()
{
    panelActiveState = !panelActiveState;
    if (panelActiveState)
        startDialog();
    gameObject().setActive(panelActiveState);
}

void StatisticsPanelController::startDialog()
{
    // Looked up again on each opening and possibly null. It has to be set before filling, because
    // stagesOf() and the worker count depend on it.
    _idleManager = IdleManager::find();
    initStatisticsPanel();
    fillStatisticsPanel();
}

// Without a GameManager no scene counts as existing, so the four totals come out as 0.
bool StatisticsPanelController::sceneExists(const std::string& sceneId)
{
    GameManager* game = GameManager::find();
    return game && game->getSceneInfo(sceneId, false) != nullptr;
}

// An empty map means nothing has been loaded. Once at least one save is held, later openings reuse
// the map without reading files; if none could be read, the next opening tries again.
void StatisticsPanelController::initStatisticsPanel()
{
    if (allSaveDataNeeded.empty())
        loadAllSveDataNeeded();
}

void StatisticsPanelController::loadAllSveDataNeeded()
{
    SaveLoadManager* saves = SaveLoadManager::find();
    if (!saves)
        return;
    const std::string& open = GameManager::statics().activeSceneId;
    for (const char* id : sceneList)
    {
        // The open scene is left out because stagesOf() takes its figures from the running game,
        // which may be ahead of its save.
        if (id == open || !sceneExists(id))
            continue;
        const std::string path = saves->getJsonScenePath(id);
        SaveData data;
        if (path.empty() || !saves->JsonOrEncryptedFileExists(path))
        {
            engine::Log::warning(std::string("Statistics: no save of ") + id + "; it counts nothing");
            continue;
        }
        // loaded() is tested first, so text that failed to load is not parsed. A failure here,
        // like a missing file above, drops only this scene and the loop goes on.
        SaveFileText text = saves->LoadJSon(path);
        if (!text.loaded() || !platform::JsonRecord::read(text.text, data).ok)
        {
            engine::Log::warning(std::string("Statistics: the save of ") + id + " cannot be read; it counts nothing");
            continue;
        }
        allSaveDataNeeded.emplace(id, std::move(data));
    }
}

// The result holds a pointer to the floor list, either the live one or one inside
// allSaveDataNeeded, not a copy. It must be used before either changes, as sumOverScenes() does by
// counting at once.
std::optional<StatisticsPanelController::Stages> StatisticsPanelController::stagesOf(const std::string& sceneId)
{
    if (!sceneExists(sceneId))
        return std::nullopt;
    IdleManager* idle = _idleManager.get();
    // Only the open scene uses live data. If there is no IdleManager, it falls through to the
    // saves, where loading leaves it out, and so it counts nothing.
    if (idle && sceneId == GameManager::statics().activeSceneId)
        return Stages{&idle->HellIdles, idle->elevatorIdle.idleLevel, idle->baseIdle.idleLevel,
                      static_cast<int>(FloorIdleProps::IdleManagerList().size() +
                                       idle->elevatorIdle.IdleManagerList.size() +
                                       idle->baseIdle.IdleManagerList.size())};
    auto saved = allSaveDataNeeded.find(sceneId);
    if (saved == allSaveDataNeeded.end())
        return std::nullopt;
    const SaveData& data = saved->second;
    return Stages{&data.savedHellIdles, data.savedElevatorIdleProps.idleLevel, data.savedBaseIdleProps.idleLevel,
                  static_cast<int>(data.savedFloorIdleManagerList.size() +
                                   data.savedElevatorIdleProps.IdleManagerList.size() +
                                   data.savedBaseIdleProps.IdleManagerList.size())};
}

// `count` turns one scene's Stages into a number. Scenes without data are skipped and add 0, so
// one missing save does not spoil the total.
template <class Count> int StatisticsPanelController::sumOverScenes(Count count)
{
    int total = 0;
    for (const char* id : sceneList)
        if (std::optional<Stages> stages = stagesOf(id))
            total += count(*stages);
    return total;
}

int StatisticsPanelController::calculateTotalLevesOfAllScenes()
{
    return sumOverScenes(
        [](const Stages& s)
        {
            // Levels are stored from 0 but counted from 1: the 2 covers elevator and base, and
            // each unlocked floor adds its own 1. Elevator 4, base 2 and unlocked floors at 9 and
            // 0 give 4 + 2 + 2 + 10 + 1 = 19.
            int levels = s.elevatorLevel + s.baseLevel + 2;
            for (const FloorIdleProps& floor : *s.floors)
                if (floor.unlocked)
                    levels += floor.idleLevel + 1;
            return levels;
        });
}

int StatisticsPanelController::getTotalWorkersForAllScenes()
{
    // The worker formulas belong to the running IdleManager and are applied to the saved scenes
    // too, so without one there is no count at all.
    IdleManager* idle = _idleManager.get();
    if (!idle)
        return 0;
    return sumOverScenes(
        [idle](const Stages& s)
        {
            // The looked-up amount is rounded down before 1 is added, so 3.7 gives 4.
            int workers = static_cast<int>(std::floor(idle->lookups().getAmountOfBaseWorkers4Level(s.baseLevel))) + 1;
            for (size_t i = 0; i < s.floors->size(); ++i)
            {
                const FloorIdleProps& floor = (*s.floors)[i];
                // Floors are addressed by negative numbers: index 0 is -1, index 1 is -2. The
                // index must come from the full list, as skipping locked floors in the numbering
                // would shift the ones after them.
                if (floor.unlocked)
                    workers += static_cast<int>(std::floor(
                        idle->lookups()
                            .calculateFloorAmountOfWorkers4CurrentLevel(-1 - static_cast<int>(i), floor.idleLevel)
                            .getValue()));
            }
            return workers;
        });
}

// stagesOf() has already added up the manager lists of the floors, the elevator and the base.
int StatisticsPanelController::getTotalManagersForAllScenes()
{
    return sumOverScenes([](const Stages& s) { return s.managers; });
}

// The list holds locked floors too, so its size would be too high a count.
int StatisticsPanelController::getTotalFloorsForAllScenes()
{
    return sumOverScenes(
        [](const Stages& s)
        {
            int floors = 0;
            for (const FloorIdleProps& floor : *s.floors)
                floors += floor.unlocked ? 1 : 0;
            return floors;
        });
}

// `path` is relative to kContentPath. If the object or its text is absent, nothing is written and
// no error is raised, so a misspelt name shows only as a blank figure.
void StatisticsPanelController::setText(const std::string& path, const std::string& text)
{
    engine::GameObject* object = gameObject().findChild(std::string(kContentPath) + "/" + path);
    if (auto* t = object ? object->getComponent<engine::Text>() : nullptr)
        t->setText(text);
}

void StatisticsPanelController::fillStatisticsPanel()
{
    GameManager* game = GameManager::find();
    IdleCashProgressController* progress = IdleCashProgressController::GetInstance();
    for (const CityTexts& city : kCities)
    {
        const std::string group(city.group);
        if (game)
            setText(group + "/NetWorthNumberText", game->getCashMoney(city.city).ToString());
        // Without a progress controller the rate is shown as that of 0, whereas without a
        // GameManager the net worth text above is left as it was.
        const double idleCash = progress ? progress->getTotalIdleCashForLocation(city.city) : 0.0;
        setText(group + "/TotalIdleNumberText", IdleNumber(idleCash).ToString() + "/s");
    }
    // The order must match kCounterTexts, since value and text are paired by index alone: levels,
    // workers, managers, floors. A new counter needs an entry at the same position in both.
    const int counters[] = {calculateTotalLevesOfAllScenes(), getTotalWorkersForAllScenes(),
                            getTotalManagersForAllScenes(), getTotalFloorsForAllScenes()};
    for (size_t i = 0; i < std::size(counters); ++i)
        setText(std::string("GeneralCash/") + kCounterTexts[i].first, std::to_string(counters[i]));
}
