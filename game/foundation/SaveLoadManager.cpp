/*
 * Turns file types and scene ids into save paths in the data folder and passes reads, writes and
 * deletions on to SaveFileStore. An empty path stands for "no such file" throughout: reads answer
 * Missing, writes NoPath, and deletions by type or scene skip it. Writes obey the stop flag and
 * take their form from _encryptFile; reads and deletions ignore the flag. The upload bundle is put
 * together from the same checked reads, one file type after another.
 */
#include "game/foundation/SaveLoadManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/SaveFileStore.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "platform/device/DataFolder.h"
#include "platform/json/JsonDocument.h"

#include <filesystem>

namespace
{
struct SavingStopped
{
    bool stopped = false;
};
} // namespace

SaveLoadManager* SaveLoadManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(kScriptsObject);
    return scripts ? scripts->getComponent<SaveLoadManager>() : nullptr;
}

bool& SaveLoadManager::STOP_SAVING()
{
    // Returned by reference into the engine's process state, so callers set the flag by assigning
    // to the call, and every SaveLoadManager sees the same value.
    return engine::processState<SavingStopped>().stopped;
}

// Names and paths.

std::string SaveLoadManager::dataFolder()
{
    const std::filesystem::path& folder = engine::Engine::current().options().dataDir;
    return folder.empty() ? platform::DataFolder::path().string() : folder.string();
}

std::string SaveLoadManager::getPathFromFileType(FileType type) const
{
    // With the default extension, Game gives "Game_save.json", Player "PlayerProfile.json", A1
    // "Scene_A1_save.json" and CardList "CardList.json". Only the game and scene files carry the
    // suffix, and Player's file name differs from its type name.
    if (type == FileType::Game)
        return getJsonGamePath();
    if (type == FileType::Player)
        return getJSONPath(kPlayerFileBaseName);
    if (SaveFileTypes::isSceneType(type))
        return getJsonScenePath(std::string(SaveFileTypes::name(type)));
    const std::string_view name = SaveFileTypes::name(type);
    // Undefined has a name of its own and must be ruled out explicitly, or it would yield
    // "Undefined.json". The empty name catches numbers outside the enum.
    if (type == FileType::Undefined || name.empty())
    {
        ZylLogger::Error(kUndefinedPathError);
        return {};
    }
    return getJSONPath(std::string(name));
}

std::string SaveLoadManager::getJsonGamePath() const
{
    return getJSONSavePath(GAME_FILE_BASE_NAME, "");
}

std::string SaveLoadManager::getJsonScenePath(const std::string& sceneId) const
{
    // Without this test an empty id would yield the path of a file called "Scene__save.json".
    return sceneId.empty() ? std::string() : getJSONSavePath(SCENE_FILE_BASE_NAME, sceneId);
}

std::string SaveLoadManager::getJsonScenePath() const
{
    return getJsonScenePath(Service<IGameSceneManager>::get().GetSceneId());
}

std::string SaveLoadManager::getJSONSavePath(const std::string& base, const std::string& sceneId) const
{
    return getJSONPath(base + sceneId + kSaveSuffix);
}

std::string SaveLoadManager::getJSONPath(const std::string& base) const
{
    return (std::filesystem::path(dataFolder()) / (base + fileSaveNameExtension)).string();
}

std::string SaveLoadManager::getEncryptedPathName(const std::string& path)
{
    return SaveFileStore::twinOf(path);
}

bool SaveLoadManager::JsonOrEncryptedFileExists(const std::string& path) const
{
    return SaveFileStore::exists(path);
}

std::optional<std::string> SaveLoadManager::getSceneIdFromFileName(const std::string& text)
{
    const std::string_view prefix = SCENE_FILE_BASE_NAME;
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // After a failed match the search goes on one character further, so a later prefix can still
    // match: "Scene_X_Scene_B2_save.json" gives "B2".
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
    {
        const size_t id = at + prefix.size();
        // The bound makes all three characters readable. "Scene_A1" alone gives nothing, as the
        // closing underscore is missing, while "Scene_Z9_" gives "Z9" although no file type has
        // that name.
        if (id + 2 < text.size() && upper(text[id]) && digit(text[id + 1]) && text[id + 2] == '_')
            return text.substr(id, 2);
    }
    return std::nullopt;
}

// Text.

SaveFileText SaveLoadManager::LoadJSon(const std::string& path, const SaveFileStore::Check& check)
{
    SaveFileText text = SaveFileStore::read(path, check);
    // A read that fails leaves the text of an earlier read in place, so check the returned status
    // before relying on lastJSonStringLoaded.
    if (text.loaded())
        lastJSonStringLoaded = text.text;
    return text;
}

SaveWriteStatus SaveLoadManager::SaveJSon(FileType type, std::string_view text)
{
    return SaveJSon(type, getPathFromFileType(type), text);
}

SaveWriteStatus SaveLoadManager::SaveJSon(FileType, const std::string& path, std::string_view text)
{
    // Tested before the path, so a stopped save reports Stopped even when the path is empty. The
    // type plays no part in this overload; the path alone decides the file.
    if (STOP_SAVING())
        return SaveWriteStatus::Stopped;
    return SaveFileStore::write(path, text, _encryptFile);
}

void SaveLoadManager::DeleteFile(const std::string& path)
{
    SaveFileStore::remove(path);
}

void SaveLoadManager::DeleteFileType(FileType type)
{
    const std::string path = getPathFromFileType(type);
    // SaveFileStore::remove has no test for an empty path, so it is made here.
    if (!path.empty())
        DeleteFile(path);
}

void SaveLoadManager::DeleteSceneFile(const std::string& sceneId)
{
    const std::string path = getJsonScenePath(sceneId);
    if (!path.empty())
        DeleteFile(path);
}

void SaveLoadManager::DeleteAllSceneFiles()
{
    // Only ids in the map's list are covered; the save of a scene not listed there stays on disk.
    for (const std::string& sceneId : Service<IMapController>::get().GetSceneOrderList())
        DeleteSceneFile(sceneId);
}

// Upload bundle.

std::string SaveLoadManager::createAllJSonsString()
{
    std::string bundle = "[";
    for (int value = static_cast<int>(FileType::Game); value <= static_cast<int>(SaveFileTypes::kLast); ++value)
    {
        const auto type = static_cast<FileType>(value);
        // A text that is not JSON would make the whole bundle unreadable to the server: it is
        // refused as damaged (and its previous generation taken when that one is JSON).
        const auto isJson = [](const std::string& text)
        {
            nlohmann::json parsed;
            platform::JsonStatus status = platform::JsonRecord::parse(text, parsed);
            return status ? std::string() : "not JSON: " + status.error;
        };
        // Each file that loads also replaces lastJSonStringLoaded, so after this call it holds the
        // text of the last file read, not the one the caller had loaded before.
        SaveFileText file = LoadJSon(getPathFromFileType(type), isJson);
        std::string json = platform::JsonDocument::minify(file.text);
        // An empty text must be skipped too: a member name without a value would break the whole
        // array.
        if (!file.loaded() || json.empty())
            continue;
        // Types without a file are left out, so the comma depends on whether an entry was already
        // added, not on the type's position. With only Game and Player on disk the result is
        // [{"Game":...},{"Player":...}]; with no files it is [].
        if (bundle.size() > 1)
            bundle += ",";
        bundle += "{\"" + std::string(SaveFileTypes::name(type)) + "\":" + json + "}";
    }
    return bundle + "]";
}
