#pragma once
// A persistent table of named integers: tutorial steps under the business scene ids, and flags and
// counters of many owners. One instance serves the game; it is loaded when first used and written
// through the SaveLoadManager of the open scene's "Scripts" object as the file type
// TutorialSettings, a JSON object of names and integers. Every write sets "Version" to 2 and
// "TutorialFinished" to 41 first. Loading corrects files of older versions (see load()).
#include "game/foundation/SaveFileResult.h"

#include <map>
#include <string>

class TutorialSettings
{
public:
    static constexpr const char* kVersionEntry = "Version";
    static constexpr const char* kTutorialFinishedEntry = "TutorialFinished";
    static constexpr int kTutorialFinished = 41;
    static constexpr int FileVersion = 2;

    /// The instance, made on first use: loaded, old plain preferences moved in, saved when changed.
    static TutorialSettings& getInstance();

    int GetInt(const std::string& key) const { return GetInt(key, 0); }
    int GetInt(const std::string& key, int initialValue) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const { return dict.count(key) > 0; }
    void DeleteKey(const std::string& key);
    /// Writes when something changed since the last load or write, or when forced.
    SaveWriteStatus Save(bool forceSave);
    /// Empties the table and loads the file again (after a server restore).
    void Reload();

    const std::map<std::string, int>& entries() const { return dict; }
    bool HasChanges() const { return hasChanges; }
    /// Grows with every change of the table (a set, a delete, a load): a screen that shows a value
    /// reads it again only when this has moved.
    unsigned revision() const { return _revision; }

private:
    friend struct TutorialSettingsHolder;
    TutorialSettings() = default;
    void create();
    void load();
    /// Whether a read value had to be changed (each kind logged once).
    bool bringIntoRange();
    void correctOlderFile();
    void movePlainPreferences();
    void moveTutorialStep(const std::string& sceneId);

    std::map<std::string, int> dict;
    bool hasChanges = false;
    unsigned _revision = 0;
};
