/*
 * Holds the state of the skill tree (card records in lane order, points per colour, the lock) and
 * derives from it the factors the game multiplies by. Changes go through setDirty, which marks the
 * tree for saving and, when levels or records changed, recomputes the factors and tells the
 * listeners. The manager is a single object made on demand and offered as a service; it reads its
 * file at start and writes it only while something is unsaved. It also remembers the last business
 * scene opened, because the per-scene factor depends on it.
 */
#include "game/progression/SkillTreeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/SkillKinds.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace
{
constexpr int kLastSceneIdRetries = 10;
// Six characters of prefix plus a two-character id, as in "Scene_A1". The prefix length also
// stands as the 6 in setLastSceneId, so these change together.
constexpr size_t kSceneNameLength = 8;
constexpr const char* kBusinessScenePrefix = "Scene_";

struct Made
{
    // Empty both before the manager is made and after it is gone; `made` tells the two apart.
    engine::Ref<SkillTreeManager> instance;
    bool made = false;
};

Made& made()
{
    return engine::processState<Made>();
}

/// The manager is made once per running game, when a stage first reads a factor; once it is gone
/// (the game ends) none is made again. Without a scene to make it in, the neutral answer stays.
ISkillTreeManager& makeForService(ISkillTreeManager& neutral)
{
    // The once-only rule is kept here: Instance() does not test `made` and creates a manager
    // whenever none is held and a scene is active.
    SkillTreeManager* manager = made().made ? made().instance.get() : SkillTreeManager::Instance();
    return manager ? static_cast<ISkillTreeManager&>(*manager) : neutral;
}

const Service<ISkillTreeManager>::Provider g_provider(&makeForService);

std::string activeSceneName()
{
    engine::Scene* active = engine::SceneManager::instance().activeScene();
    return active ? active->name() : std::string();
}
} // namespace

SkillTreeManager::SkillTreeManager()
{
    // Without saving, since an empty tree must not be written before the file has been read.
    Reset(false);
}

SkillTreeManager* SkillTreeManager::Instance()
{
    Made& state = made();
    if (SkillTreeManager* known = state.instance.get())
        return known;
    engine::SceneManager& scenes = engine::SceneManager::instance();
    if (!scenes.activeScene())
        return nullptr;
    if (engine::GameObject* stray = engine::GameObject::find(kObjectName))
    {
        ZylLogger::Error("SkillTreeManager already instantiated!!!");
        stray->setActive(false);
    }
    // Set before the component is added, so a call of makeForService during the creation gets the
    // neutral answer and does not start a second manager.
    state.made = true;
    engine::GameObject& object = scenes.activeScene()->createRoot(kObjectName);
    engine::GameObject::dontDestroyOnLoad(&object);
    SkillTreeManager& manager = object.addComponent<SkillTreeManager>();
    state.instance = &manager;
    // At once, not only when it wakes: inside a scene build the waking comes after the builder.
    Service<ISkillTreeManager>::install(manager);
    return &manager;
}

void SkillTreeManager::awake()
{
    Service<ISkillTreeManager>::install(*this);
    SaveFileOwners::add(SaveStep::Skilltree, *this);
    // The callback holds `this`, so onDestroy has to remove it with the id kept here.
    _sceneLoadedSubscription = engine::SceneManager::instance().onSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { setLastSceneId(scene.name()); });
}

void SkillTreeManager::start()
{
    StartVrax();
}

void SkillTreeManager::onApplicationPause(bool paused)
{
    // A running reset is already paid for but is committed only at its end, so it is completed
    // before the game is suspended.
    if (paused)
        finishReset();
}

void SkillTreeManager::onDestroy()
{
    // Comes before the save because it still changes levels and points, and while the service is
    // still installed.
    finishReset();
    SaveSkilltree();
    engine::SceneManager::instance().removeSceneLoaded(_sceneLoadedSubscription);
    SaveFileOwners::remove(SaveStep::Skilltree, *this);
    Service<ISkillTreeManager>::uninstall(*this);
}

// Factors.

float SkillTreeManager::calcSkillFactor(SkillItemType kind, int index)
{
    std::optional<SkillKinds::Curve> curve = SkillKinds::curve(kind);
    // The index is the level minus one: 0 is level 1. The neutral 1 covers kinds without a curve
    // too. NumLevels must not exceed the ten entries of a curve, as the read below has no check of
    // its own.
    if (!curve || index < 0 || index >= SkilltreeInfo::NumLevels)
        return 1.f;
    return (*curve)[static_cast<size_t>(index)];
}

int SkillTreeManager::calcSkillPointsNeeded(int index)
{
    if (index < 0 || index >= SkilltreeInfo::NumLevels)
        return 0;
    return SkillPointsNeeded[index];
}

IdleNumber SkillTreeManager::getSkillFactor(SkillItemType kind) const
{
    if (kind != SkillItemType::Scene__40__82_50)
    {
        auto it = _factor4NonScene.find(kind);
        return it == _factor4NonScene.end() ? IdleNumber(1.0) : it->second;
    }
    // This kind's factor belongs to one business, so the answer depends on the last one opened;
    // with none known it is 1.
    const std::string sceneId = getLastSceneID();
    if (sceneId.size() != 2)
        return IdleNumber(1.0);
    auto it = _factor4Scene.find(sceneId);
    return it == _factor4Scene.end() ? IdleNumber(1.0) : it->second;
}

void SkillTreeManager::calcFactorInfos()
{
    std::map<std::string, double> scene;
    std::map<SkillItemType, double> nonScene;
    // Keys already held start again at 1, so a factor whose cards lost their levels returns to 1
    // instead of keeping its old value.
    for (const auto& [id, factor] : _factor4Scene)
        scene[id] = 1.0;
    for (const auto& [kind, factor] : _factor4NonScene)
        nonScene[kind] = 1.0;
    // Each kind needs its 1.0 before the multiplication below, since operator[] would create a
    // missing entry as 0 and the product would stay 0.
    for (const auto& [name, record] : _skills)
        if (record.SkillItem != SkillItemType::Scene__40__82_50)
            nonScene.emplace(record.SkillItem, 1.0);
    for (const auto& [name, record] : _skills)
    {
        const double factor = record.getFactor();
        if (factor == 1.0)
            continue;
        if (record.SkillItem == SkillItemType::Scene__40__82_50)
        {
            // Cards for the same business multiply: factors 1.4 and 1.2 give 1.68.
            auto [entry, added] = scene.emplace(record.SceneID, factor);
            if (!added)
                entry->second *= factor;
        }
        else
            nonScene[record.SkillItem] *= factor;
    }
    bool changed = scene.size() != _factor4Scene.size() || nonScene.size() != _factor4NonScene.size();
    for (const auto& [id, factor] : scene)
    {
        auto held = _factor4Scene.find(id);
        changed = changed || held == _factor4Scene.end() || held->second.getValue() != factor;
        _factor4Scene[id] = IdleNumber(factor);
    }
    for (const auto& [kind, factor] : nonScene)
    {
        auto held = _factor4NonScene.find(kind);
        changed = changed || held == _factor4NonScene.end() || held->second.getValue() != factor;
        _factor4NonScene[kind] = IdleNumber(factor);
    }
    _isAnySceneSkillActive = sceneSkillActiveFor(getLastSceneID());
    // Raised last, so listeners already read the new factors and the new scene flag.
    if (changed)
        raiseValueChanged();
}

bool SkillTreeManager::sceneSkillActiveFor(const std::string& sceneId) const
{
    for (const auto& [name, record] : _skills)
        if (record.SkillItem == SkillItemType::Scene__40__82_50 && record.level > 0 && record.SceneID == sceneId)
            return true;
    return false;
}

// Changes.

void SkillTreeManager::setDirty(bool calculationChanges)
{
    isDirty4Save = true;
    if (calculationChanges)
        calcFactorInfos();
}

int SkillTreeManager::addValueChangedListener(NotifyValuesChanged listener)
{
    const int id = _nextListener++;
    ValueChanged[id] = std::move(listener);
    return id;
}

void SkillTreeManager::removeValueChangedListener(int id)
{
    ValueChanged.erase(id);
}

void SkillTreeManager::raiseValueChanged()
{
    // A copy: a listener may leave while it is called.
    const std::map<int, NotifyValuesChanged> listeners = ValueChanged;
    // The count test skips a listener that an earlier one removed during this round; one added
    // meanwhile is first called at the next change.
    for (const auto& [id, listener] : listeners)
        if (ValueChanged.count(id) && listener)
            listener();
}

// Points.

int SkillTreeManager::getSkillpoints(SkillColors color) const
{
    auto it = _skillpoints.find(color);
    return it == _skillpoints.end() ? 0 : it->second;
}

void SkillTreeManager::setSkillpoints(SkillColors color, int points)
{
    // The second test lets a colour without an entry get one even when its points are 0.
    if (getSkillpoints(color) == points && _skillpoints.count(color))
        return;
    _skillpoints[color] = points;
    setDirty(false);
}

// Adds the unspent points to those spent on cards, so 3 left and 7 spent count as 10. The cash
// price grows with this total, which is why spending must not lower it. The sum is wide and capped
// so that it cannot overflow an int.
int SkillTreeManager::getSkillpointsBought(SkillColors color) const
{
    long long sum = getSkillpoints(color);
    for (const auto& [name, record] : _skills)
        if (record.SkillColor == color)
            sum += record.getSkillPointsSpent();
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

void SkillTreeManager::setLocked(bool locked)
{
    if (_isLocked == locked)
        return;
    _isLocked = locked;
    setDirty(false);
}

// Card records.

SkilltreeInfo* SkillTreeManager::findSkill(const std::string& name)
{
    for (auto& [held, record] : _skills)
        if (held == name)
            return &record;
    return nullptr;
}

const SkilltreeInfo* SkillTreeManager::findSkill(const std::string& name) const
{
    for (const auto& [held, record] : _skills)
        if (held == name)
            return &record;
    return nullptr;
}

std::vector<std::string> SkillTreeManager::getSkillNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, record] : _skills)
        names.push_back(name);
    return names;
}

void SkillTreeManager::removeSkill(const std::string& name)
{
    std::erase_if(_skills, [&](const auto& entry) { return entry.first == name; });
}

void SkillTreeManager::incrementLevel(const std::string& name, bool decrement)
{
    SkilltreeInfo* record = findSkill(name);
    if (!record)
        return;
    // Steps beyond either end leave the level as it is. changeLevel compares the level before and
    // after, so idle cash is rescaled only on a real change.
    record->level = std::clamp(record->level + (decrement ? -1 : 1), 0, SkilltreeInfo::NumLevels);
    setDirty(true);
}

void SkillTreeManager::fillLists(SkilltreeInfo& record)
{
    record.Factor.clear();
    record.SkillPointsNeeded.clear();
    for (int i = 0; i < SkilltreeInfo::NumLevels; ++i)
    {
        record.Factor.push_back(calcSkillFactor(record.SkillItem, i));
        record.SkillPointsNeeded.push_back(calcSkillPointsNeeded(i));
    }
}

// A held record keeps its place in the order, which decides what isSkillOpen unlocks; a new one
// goes to the end. Without `replace` the held record wins and the given one is dropped. Factors
// follow only with the next setDirty(true).
void SkillTreeManager::CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(const std::string& name, SkilltreeInfo record,
                                                                          bool replace)
{
    fillLists(record);
    if (SkilltreeInfo* held = findSkill(name))
    {
        if (replace)
            *held = std::move(record);
        return;
    }
    _skills.emplace_back(name, std::move(record));
}

void SkillTreeManager::CheckInfoAndSetListsAndSavedLevelAndReplaceInSkillDict(const std::string& name,
                                                                              SkilltreeInfo record, bool)
{
    CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(name, std::move(record), true);
}

void SkillTreeManager::skillsCrossCheckBegins()
{
    _skillsCrossCheckStarted = true;
    _skillsCrossCheckFinished = false;
}

void SkillTreeManager::skillsCrossCheckEnds()
{
    _skillsCrossCheckStarted = false;
    _skillsCrossCheckFinished = true;
}

bool SkillTreeManager::hasSkills() const
{
    // False while alignWithCards is rebuilding the records, and after a Reset until a new
    // cross-check ends.
    return !_skills.empty() && _skillsCrossCheckFinished && !_skillsCrossCheckStarted;
}

// The open business.

std::string SkillTreeManager::getLastSceneID() const
{
    // The scene may not be known yet, so an empty id is looked up again, at most ten times until
    // Reset clears the counter.
    if (_lastSceneId.empty() && _lastSceneIdCounter < kLastSceneIdRetries)
    {
        ++_lastSceneIdCounter;
        const_cast<SkillTreeManager*>(this)->setLastSceneId(activeSceneName());
    }
    return _lastSceneId;
}

void SkillTreeManager::setLastSceneId(const std::string& sceneName)
{
    // Other scenes leave the last id standing, so the factor of the last business stays in use
    // there.
    if (sceneName.find(kBusinessScenePrefix) == std::string::npos || sceneName.size() != kSceneNameLength)
        return;
    const std::string id = sceneName.substr(6);
    if (id == _lastSceneId)
        return;
    _lastSceneId = id;
    _isAnySceneSkillActive = sceneSkillActiveFor(id);
}

// The file.

bool SkillTreeManager::LoadSkilltree()
{
    const SkilltreePersistency::LoadResult result = _skilltreePersistency.LoadSkilltree(*this);
    if (result == SkilltreePersistency::LoadResult::NoSaveSystem)
    {
        ZylLogger::Info("Skilltree: no save system to read the file from");
        return false;
    }
    if (result == SkilltreePersistency::LoadResult::Damaged)
        return false;
    // Also marks the tree unsaved, so the next SaveSkilltree writes it even if nothing changes in
    // between.
    setDirty(true);
    return true;
}

bool SkillTreeManager::SaveSkilltree()
{
    if (!isDirty4Save)
        return true;
    // A failed write keeps the flag set, and the next call tries again.
    isDirty4Save = !_skilltreePersistency.SaveSkilltree(*this);
    return !isDirty4Save;
}

void SkillTreeManager::saveFile(SaveLoadManager&, bool)
{
    SaveSkilltree();
}

void SkillTreeManager::Reset(bool save)
{
    _skills.clear();
    _isAnySceneSkillActive = false;
    _skillsCrossCheckFinished = false;
    _isLocked = true;
    // Gives every colour of kColors an entry. The computed factors stay until the next
    // setDirty(true).
    for (SkillColors color : kColors)
        _skillpoints[color] = 0;
    _lastSceneIdCounter = 0;
    if (save)
    {
        setDirty(true);
        SaveSkilltree();
    }
}

void SkillTreeManager::Reload(const std::string& sceneId)
{
    Reset(false);
    StartVrax();
    // Must follow StartVrax, which sets the id from the active scene. The given text is a bare id
    // that setLastSceneId would reject, so the flag is refreshed by hand.
    _lastSceneId = sceneId;
    _isAnySceneSkillActive = sceneSkillActiveFor(sceneId);
}

void SkillTreeManager::StartVrax()
{
    LoadSkilltree();
    // Cleared first, because setLastSceneId returns early on an unchanged id and would leave the
    // scene flag as it was.
    _lastSceneId.clear();
    setLastSceneId(activeSceneName());
}
