#pragma once
// The save component on the object "Scripts" of every scene: the save files by file type, their
// names and paths in the persistent data folder, and the generic record write and read that every
// owner of a file uses. Files are written only as their enciphered ".dat" twin once the component
// has woken (_encryptFile); the plain ".json" name is read only when no twin exists. Reads report
// Missing apart from Damaged (see SaveFileResult.h and SaveFileStore.h). While STOP_SAVING is set,
// every write is dropped.
//
// The game and scene saves extend this class (SaveLoadManagerSaves.cpp: creation, load with its
// migrations and defaults, save; SaveLoadManagerUpload.cpp: the save-all, the server upload, the
// pause and quit work and the reminders). A scene counts as a business scene when an IdleManager
// (IIdleManager) sits on its "Scripts"; its scene save is written and read by that IdleManager,
// this class decides when. In any other scene only the game save is loaded, or first created.
//
// Lifecycle: awake installs the component as Service<ISaveLoadManager>, looks up its neighbours
// on "Scripts" and creates or loads the saves (a business scene also starts the one timed save);
// start deletes the files of scenes marked for reset ("ResetScene_" + id).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/SaveFileResult.h"
#include "game/foundation/SaveFileStore.h"
#include "game/foundation/SaveFileType.h"
#include "game/foundation/SceneSettlement.h"
#include "platform/json/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class GameManager;
class IIdleManager;
struct GameSaveData;

namespace platform
{
class HttpRequest;
}

class SaveLoadManager : public engine::Component, public ISaveLoadManager
{
public:
    using FileType = SaveFileType;

    /// How a load ended.
    enum class LoadResult
    {
        /// The game save and the open business scene's save were taken over.
        Loaded,
        /// The game save was taken over; the scene save was not due (no business scene, A1-only
        /// mode in another scene, no scene file) or the restart dialog of an outdated save is shown.
        GameLoaded,
        /// No game file existed: the saves were created and loaded.
        Created,
        /// A file could not be read or taken over: the load stopped there (logged; a damaged file
        /// is kept aside as ".bad" before anything can overwrite it).
        Failed
    };

    static constexpr int saveInterval = 300;
    static constexpr const char* currentGameSaveVersion = "1.2";
    static constexpr const char* currentSaveVersion = "1.0";
    static constexpr int kStartBossMoney = 20;
    static constexpr double kStartCash = 10.0;
    static constexpr const char* kDefaultSceneId = "A1";
    static constexpr const char* kResetScenePrefix = "ResetScene_";
    static constexpr const char* kIncrementPrestigeKey = "IncrementPrestige";
    static constexpr const char* kStartAnimationKey = "StartAnimation";
    static constexpr const char* kNotificationsKey = "Notifications";
    static constexpr const char* kUserIdKey = "userid";
    static constexpr const char* kSecretKey = "secret";
    static constexpr const char* kRestartDialogTemplate = "Prefabs/DaCapoAlFine";
    static constexpr const char* kRestartDialogName = "DaCapoAlFine";
    /// The restart dialog covers the screen from the HUD canvas, so that nothing under it takes taps.
    static constexpr const char* kRestartDialogCanvas = "Game_UI";
    static constexpr double kUploadSettleSeconds = 0.5;

    static constexpr const char* kScriptsObject = "Scripts";
    static constexpr const char* GAME_FILE_BASE_NAME = "Game";
    static constexpr const char* SCENE_FILE_BASE_NAME = "Scene_";
    static constexpr const char* kSaveSuffix = "_save";
    static constexpr const char* kPlayerFileBaseName = "PlayerProfile";
    static constexpr const char* kUndefinedPathError = "Cannot retrieve path from FileType.Undefined";

    /// The SaveLoadManager on the active object "Scripts", or nullptr.
    static SaveLoadManager* find();
    /// Set while the files of a server restore must not be overwritten; one flag for the game.
    static bool& STOP_SAVING();

    // Names and paths.
    std::string getPathFromFileType(FileType type) const;
    std::string getJsonGamePath() const;
    /// Empty for an empty scene id.
    std::string getJsonScenePath(const std::string& sceneId) const;
    /// The file of the open business scene (none outside one).
    std::string getJsonScenePath() const;
    std::string getJSONSavePath(const std::string& base, const std::string& sceneId) const;
    std::string getJSONPath(const std::string& base) const;
    static std::string getEncryptedPathName(const std::string& path);
    /// The engine's data folder, else the platform's persistent one: where every save file lies.
    static std::string dataFolder();
    bool JsonOrEncryptedFileExists(FileType type) const { return JsonOrEncryptedFileExists(getPathFromFileType(type)); }
    bool JsonOrEncryptedFileExists(const std::string& path) const;
    static FileType getFileTypeFromSceneId(std::string_view text) { return SaveFileTypes::fromName(text); }
    /// The two characters matched by "Scene_([A-Z][0-9])_" in the text.
    static std::optional<std::string> getSceneIdFromFileName(const std::string& text);

    // Text.
    SaveFileText LoadJSon(FileType type) { return LoadJSon(getPathFromFileType(type)); }
    /// A text that was read is also kept in lastJSonStringLoaded.
    SaveFileText LoadJSon(const std::string& path, const SaveFileStore::Check& check = {});
    SaveWriteStatus SaveJSon(FileType type, std::string_view text);
    SaveWriteStatus SaveJSon(FileType type, const std::string& path, std::string_view text);
    void DeleteFile(const std::string& path);
    void DeleteFileType(FileType type);
    void DeleteSceneFile(const std::string& sceneId);
    /// The scene saves of every id of the map's scene order list.
    void DeleteAllSceneFiles();

    // Records (members under their field names in declaration order, pretty-printed).
    template <class T> SaveWriteStatus SaveToJSon(FileType type, const T& record)
    {
        return SaveJSon(type, platform::JsonRecord::write(record));
    }
    template <class T> SaveWriteStatus SaveToJSon(FileType type, const std::string& path, const T& record)
    {
        return SaveJSon(type, path, platform::JsonRecord::write(record));
    }
    template <class T> SaveFileRecord<T> LoadFromJSon(FileType type)
    {
        return LoadFromJSon<T>(getPathFromFileType(type));
    }
    /// A file that does not hold a T is refused like a damaged one: moved aside, and the previous
    /// generation read instead.
    template <class T> SaveFileRecord<T> LoadFromJSon(const std::string& path)
    {
        SaveFileRecord<T> result;
        const auto parse = [&result](const std::string& text)
        {
            T record{};
            if (platform::JsonStatus parsed = platform::JsonRecord::read(text, record); !parsed)
                return "not a record of this file: " + parsed.error;
            result.record = std::move(record);
            return std::string();
        };
        SaveFileText text = LoadJSon(path, parse);
        result.status = text.status;
        result.error = std::move(text.error);
        if (!text.loaded())
            result.record = T{};
        return result;
    }

    /// Every existing save file as one JSON array of {"<type name>": <file JSON>} in file-type
    /// order, without white space outside strings: the body of the server upload. A file that does
    /// not read or is not JSON is left out (and kept aside as damaged).
    std::string createAllJSonsString();

    // Game and scene saves.
    /// Creates what is missing (everything when forced) and loads.
    LoadResult CreateSave(bool forceReset, int initialBossMoney);
    /// Loads the game save and, in a business scene, the scene save into the live objects.
    LoadResult Load(bool initIdles);
    /// Writes the game save unless scene-only, then the scene save unless game-only.
    void Save(bool saveGameDataOnly, bool saveSceneDataOnly) override;
    /// Asks every owner to write its file, saves both records and starts the upload.
    void SaveAllToServer();
    /// Deletes every scene save, makes "A1" the active scene and enters the A1-only mode; with
    /// callCreateSave also rebuilds the game save with that boss money (and the open scene's save).
    void ResetGame(int initialBossMoney, bool callCreateSave);
    /// Every scene id of the scene order list set to 0 in the tutorial settings, which are saved,
    /// then "ActiveTutorial" set to 0 (it reaches the file with the next save).
    static void initTutorialSettings();
    void CreateGameJson(const std::string& path, int initialBossMoney);
    void CreateSceneJSon(const std::string& sceneId);
    /// Fresh stage records in the business scene's IdleManager.
    void InitializeIdles();
    /// True after a complete business-scene load.
    static bool SceneLoaded() { return _sceneLoaded(); }
    static bool& _sceneLoaded();
    bool isTestMode() const override { return false; }
    bool deleteOverrides() const override { return true; }
    bool isBusinessScene() const;
    /// The upload request of the last save-all, while one was sent (tests and diagnostics).
    std::shared_ptr<platform::HttpRequest> lastUpload() const { return _lastUpload; }

    /// Set by a game reset: load and save touch the scene save only in the scene "A1".
    bool loadAndSaveOnlyA1 = false;
    engine::Ref<GameManager> gameManager;

    /// True once the component has woken; until then writes go as plain text to the ".json" path.
    bool _encryptFile = false;
    std::string fileSaveNameExtension = ".json";
    /// The last text a read returned (the game loader tests it for the members a file holds).
    std::string lastJSonStringLoaded;

protected:
    void awake() override;
    /// The file store's part of the wake: enciphered writes, the ".json" names, the service.
    void wakeStore();
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    struct LoadStop
    {
        std::string why;
    };
    LoadResult loadSaves(bool initIdles);
    static GameSaveData firstStartGameSave(int initialBossMoney);
    void takeOverGameSave(const GameSaveData& data);
    void migrateGameSave(GameSaveData& data);
    void applyMissingMemberDefaults(GameSaveData& data) const;
    bool showRestartDialog();
    LoadResult loadSceneSave(bool initIdles, bool restartDialogShown);
    GameSaveData gameSaveFromLiveState() const;
    bool saveGame(bool saveGameDataOnly, const SceneSettlement& settlement);
    void saveSceneFile(const std::string& sceneId, const SceneSettlement& settlement);
    IIdleManager* idleManager() const;
    std::string openSceneId() const;
    bool sceneSaveTouched(const std::string& sceneId) const;
    void deleteScenesMarkedForReset();
    engine::Routine timedSave();
    engine::Routine upload(std::shared_ptr<platform::HttpRequest> request, size_t bodyLength);
    std::string uploadUrl() const;
    void pauseOrQuitWork();
    static void scheduleReminders();
    static void reschedule(int id, bool (*send)());

    std::shared_ptr<platform::HttpRequest> _lastUpload;
    /// Whether the live game state came from a game save (read or first-start): only then is it saved.
    bool _gameSaveTaken = false;
    /// The restart dialog stopped this scene: nothing is saved over the old game until the reset.
    bool _restartDialogShown = false;
    /// The scene whose save the live stage records came from; only that scene's save is written.
    std::string _sceneSaveTaken;
    /// The largest settlement number read or given out in this run.
    int64_t _settlementId = 0;
    /// The copy the game save on disk holds (see SceneSettlement).
    SceneSettlement _gameSettlement;
};
