#pragma once
// The save component on the object "Scripts" of every scene: the save files by file type, their
// names and paths in the persistent data folder, and the generic record write and read that every
// owner of a file uses. Files are written only as their enciphered ".dat" twin once the component
// has woken (_encryptFile); the plain ".json" name is read only when no twin exists. Reads report
// Missing apart from Damaged (see SaveFileResult.h and SaveFileStore.h). While STOP_SAVING is set,
// every write is dropped.
//
// The game and scene saves (their records, creation, load, save triggers and the server upload)
// extend this class in SaveLoadManagerSaves.cpp.
#include "engine/core/Component.h"
#include "game/foundation/SaveFileResult.h"
#include "game/foundation/SaveFileType.h"
#include "platform/json/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>

class SaveLoadManager : public engine::Component
{
public:
    using FileType = SaveFileType;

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
    bool JsonOrEncryptedFileExists(FileType type) const { return JsonOrEncryptedFileExists(getPathFromFileType(type)); }
    bool JsonOrEncryptedFileExists(const std::string& path) const;
    static FileType getFileTypeFromSceneId(std::string_view text) { return SaveFileTypes::fromName(text); }
    /// The two characters matched by "Scene_([A-Z][0-9])_" in the text.
    static std::optional<std::string> getSceneIdFromFileName(const std::string& text);

    // Text.
    SaveFileText LoadJSon(FileType type) { return LoadJSon(getPathFromFileType(type)); }
    /// A text that was read is also kept in lastJSonStringLoaded.
    SaveFileText LoadJSon(const std::string& path);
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
    template <class T> SaveFileRecord<T> LoadFromJSon(const std::string& path)
    {
        SaveFileText text = LoadJSon(path);
        SaveFileRecord<T> result{text.status, T{}, std::move(text.error)};
        if (!text.loaded())
            return result;
        if (platform::JsonStatus parsed = platform::JsonRecord::read(text.text, result.record); !parsed)
            return refused<T>(text.source, parsed.error);
        return result;
    }

    /// Every existing save file as one JSON array of {"<type name>": <file JSON>} in file-type
    /// order, without white space outside strings: the body of the server upload. A file that does
    /// not read or is not JSON is left out (and kept aside as damaged).
    std::string createAllJSonsString();

    /// True once the component has woken; until then writes go as plain text to the ".json" path.
    bool _encryptFile = false;
    std::string fileSaveNameExtension = ".json";
    /// The last text a read returned (the game loader tests it for the members a file holds).
    std::string lastJSonStringLoaded;

protected:
    void awake() override;

private:
    std::string dataFolder() const;
    template <class T> static SaveFileRecord<T> refused(const std::string& file, const std::string& why)
    {
        keepAsideUnparsable(file, why);
        return {SaveReadStatus::Damaged, T{}, why};
    }
    static void keepAsideUnparsable(const std::string& file, const std::string& why);
    static bool isJson(const SaveFileText& file);
};
