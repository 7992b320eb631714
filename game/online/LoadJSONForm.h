#pragma once
// "loadJSON": every save file of an account, as the save upload sends them: a JSON array of
// objects of one key each, the file type's name, whose value is that file's document. The answer
// is a result only when it is an array whose elements all hold a key, whose files of a known type
// are all JSON objects, and whose first "Game" file names a business scene in
// "savedActiveSceneId"; elements of no known type ("Undefined" among them) are left out, and of two
// files of one type the first counts. ProcessDownloadedFiles writes the result over the local
// files as one commit (every other type deleted, no earlier generation kept), with the identity
// the files belong to; nothing is written without a result.
#include "game/foundation/SaveFileType.h"
#include "game/online/FormBase.h"

#include <map>
#include <string>

class SaveLoadManager;

class LoadJSONForm : public FormBase
{
public:
    static constexpr const char* formKey = "loadJSON";
    static constexpr const char* kObjectName = "LoadJSONForm";

    void Request(std::string userId, std::string secret);
    bool hasResult() const { return has_result; }
    /// The business id the restored game continues in; empty without a result.
    const std::string& GetNewSceneId() const { return _newSceneId; }
    const std::map<SaveFileType, std::string>& files() const { return fileType2JSonDictionary; }
    /// Writes the downloaded files and takes over their identity, as one commit; stops the running
    /// scene's saving and reloads the stores that outlive scenes. False (nothing changed) without a
    /// result or when a file could not be written.
    bool ProcessDownloadedFiles(SaveLoadManager& saveLoadManager);

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json& answer) override;
    void parseAnswerText(const std::string& formKey, const std::string& text) override;

private:
    /// Why the answer cannot be restored; empty when it can (the fields then hold it).
    std::string readFiles(const nlohmann::json& answer);
    void writeFiles(SaveLoadManager& saves) const;
    static void reloadStores(const std::string& sceneId);

    std::string _userId;
    std::string _secret;
    bool has_result = false;
    std::map<SaveFileType, std::string> fileType2JSonDictionary;
    std::string _newSceneId;
};
