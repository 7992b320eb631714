/*
 * Keeps a table of named integers for tutorial steps, flags and counters, stored as JSON through
 * the SaveLoadManager. First use creates the single instance, which loads the file, repairs and
 * upgrades its values, takes over entries from the plain preferences and saves if anything
 * changed. Later changes stay in memory until Save is called. The hasChanges flag decides whether
 * a save writes, while the revision number rises when the table's contents are changed or
 * reloaded.
 */
#include "game/foundation/TutorialSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/GameSaveCheck.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveFileType.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <array>
#include <memory>

namespace
{
constexpr const char* kFirstScene = "A1";
constexpr const char* kThirdScene = "A3";
/// Below this step an older file that already knows A3 keeps its A1 step.
constexpr int kLastStepBeforeFinish = 38;
constexpr const char* kPlainStepPrefix = "Tutorials_";
constexpr const char* kActiveTutorialPrefix = "ActiveTutorial";
constexpr int kMostCounter = GameSaveCheck::kMostCount;
constexpr std::array<const char*, 7> kPlainKeys{"ActiveTutorial",        "ActiveTutorialChicago", "PrestigeAvailable",
                                                "BoughtDoubleIC",        "BoughtDoubleINC",       "ChicagoBought",
                                                "NumberOfBoughtPackages"};

// Looked up on each call and not kept; callers must handle nullptr, which has already been logged
// here.
SaveLoadManager* saveComponent()
{
    SaveLoadManager* manager = SaveLoadManager::find();
    if (!manager)
        ZylLogger::Error("TutorialSettings: no SaveLoadManager on \"Scripts\"; the tutorial settings are not stored");
    return manager;
}

engine::PreferenceStore& plainPreferences()
{
    return engine::Engine::current().prefs();
}
} // namespace

// Process-wide holder that makes the settings on first access.
struct TutorialSettingsHolder
{
    std::unique_ptr<TutorialSettings> instance;

    TutorialSettings& get()
    {
        if (!instance)
        {
            // The pointer is set before create() runs, so a getInstance() call during creation
            // gets this object instead of starting a second one.
            instance.reset(new TutorialSettings());
            instance->create();
        }
        return *instance;
    }
};

TutorialSettings& TutorialSettings::getInstance()
{
    return engine::processState<TutorialSettingsHolder>().get();
}

// The order matters: load() replaces the whole table, so preferences moved before it would be
// lost. The closing save writes only if one of the two steps changed something.
void TutorialSettings::create()
{
    load();
    movePlainPreferences();
    Save(false);
}

int TutorialSettings::GetInt(const std::string& key, int initialValue) const
{
    auto it = dict.find(key);
    return it == dict.end() ? initialValue : it->second;
}

void TutorialSettings::SetInt(const std::string& key, int value)
{
    // try_emplace leaves an existing value alone, so the old one can still be compared. A new key
    // already holds the value, which is why "added" is tested too. Setting an equal value neither
    // marks a change nor raises the revision.
    auto [it, added] = dict.try_emplace(key, value);
    if (added || it->second != value)
    {
        hasChanges = true;
        ++_revision;
    }
    it->second = value;
}

void TutorialSettings::DeleteKey(const std::string& key)
{
    if (dict.erase(key) > 0)
    {
        hasChanges = true;
        ++_revision;
    }
}

SaveWriteStatus TutorialSettings::Save(bool forceSave)
{
    if (!hasChanges && !forceSave)
        return SaveWriteStatus::Unchanged;
    // Both entries go straight into the table, without raising the revision, so every file records
    // the version and the finishing step it was written with. correctOlderFile() relies on them at
    // the next load.
    dict[kVersionEntry] = FileVersion;
    dict[kTutorialFinishedEntry] = kTutorialFinished;
    SaveLoadManager* manager = saveComponent();
    if (!manager)
        return SaveWriteStatus::NoPath;
    SaveWriteStatus status =
        manager->SaveJSon(SaveFileType::TutorialSettings, platform::JsonRecord::write(dict) + "\n");
    // After any other status a pending change stays marked, so the next unforced Save tries again.
    if (status == SaveWriteStatus::Written)
        hasChanges = false;
    return status;
}

void TutorialSettings::Reload()
{
    // Values not yet saved are dropped. The revision rises here as well as in load(), because
    // load() returns early when there is no file and the table has still been emptied.
    dict.clear();
    ++_revision;
    load();
}

// A missing or damaged file leaves the table as it is (a damaged one has been logged and kept aside).
void TutorialSettings::load()
{
    SaveLoadManager* manager = saveComponent();
    if (!manager)
        return;
    SaveFileRecord<std::map<std::string, int>> file =
        manager->LoadFromJSon<std::map<std::string, int>>(SaveFileType::TutorialSettings);
    if (!file.loaded())
        return;
    dict = std::move(file.record);
    // This assignment overwrites the flag, so it must come before correctOlderFile(), which only
    // ever sets it to true.
    hasChanges = bringIntoRange();
    ++_revision;
    correctOlderFile();
}

// Tutorial steps (the business scene ids and the active-tutorial entries) run from 0 to the
// finished step; the flags and counters of other owners are never negative.
bool TutorialSettings::bringIntoRange()
{
    RecordValidator check("TutorialSettings");
    for (auto& [key, value] : dict)
    {
        // A damaged main-tutorial step reads as finished: a lower one would hide the controls again.
        if (key == kFirstScene && (value < 0 || value > kTutorialFinished))
        {
            check.changed("the main tutorial step", std::to_string(value), std::to_string(kTutorialFinished));
            value = kTutorialFinished;
            continue;
        }
        // Scene ids, keys beginning with "ActiveTutorial" and the finished entry are limited by
        // the finishing step; other keys get the much wider counter limit. A new step key must
        // match one of these tests to be treated as a step.
        const bool step = SaveFileTypes::isSceneType(SaveFileTypes::fromName(key)) ||
                          key.starts_with(kActiveTutorialPrefix) || key == kTutorialFinishedEntry;
        check.range(step ? "a tutorial step" : "a counter", value, 0, step ? kTutorialFinished : kMostCounter);
    }
    return check.changes() > 0;
}

// Files before version 2 may hold an A1 step that should read as finished.
void TutorialSettings::correctOlderFile()
{
    // Without an A1 entry there is no main tutorial progress to correct.
    if (!HasKey(kFirstScene))
        return;
    const int firstStep = GetInt(kFirstScene);
    // The file was written with a different finishing step, and A1 stood exactly on it: with both
    // at 40, A1 moves to the present kTutorialFinished. This is tested before the version, so it
    // applies to newer files too.
    if (HasKey(kTutorialFinishedEntry) && GetInt(kTutorialFinishedEntry) != kTutorialFinished &&
        GetInt(kTutorialFinishedEntry) == firstStep)
    {
        dict[kFirstScene] = kTutorialFinished;
        hasChanges = true;
    }
    else if (HasKey(kVersionEntry) && GetInt(kVersionEntry) > 1)
        return;
    else if (HasKey(kThirdScene) && firstStep < kLastStepBeforeFinish)
        hasChanges = true;
    else
    {
        // Reached without a version above 1, when A3 is absent or A1 is at least 38. With A3
        // present, a step of 37 is kept and 38 becomes finished.
        dict[kFirstScene] = kTutorialFinished;
        hasChanges = true;
    }
}

// Older versions kept these entries as plain preferences; they move into the table once.
void TutorialSettings::movePlainPreferences()
{
    // Runs after load(), so a value still found in the preferences replaces the one from the file.
    for (const std::string& sceneId : Service<IMapController>::get().GetSceneOrderList())
        moveTutorialStep(sceneId);
    engine::PreferenceStore& plain = plainPreferences();
    for (const char* key : kPlainKeys)
    {
        if (!plain.hasInt(key))
            continue;
        SetInt(key, plain.getInt(key));
        // Deleting the old entry makes the move happen once; otherwise the next start would
        // overwrite newer progress with it.
        plain.deleteKey(key);
    }
}

void TutorialSettings::moveTutorialStep(const std::string& sceneId)
{
    engine::PreferenceStore& plain = plainPreferences();
    if (!plain.hasKey(sceneId))
        return;
    // The entry under the bare scene id only signals that there is something to move. A1 counts as
    // finished; for another scene such as A3 the step is read from "Tutorials_A3", or 0 if that is
    // absent.
    SetInt(sceneId, sceneId == kFirstScene ? kTutorialFinished : plain.getInt(kPlainStepPrefix + sceneId, 0));
    plain.deleteKey(sceneId);
}
