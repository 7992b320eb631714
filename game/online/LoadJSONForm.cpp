/*
 * Fetches a saved game from the server and replaces the local one with it in two stages. Request
 * clears the old result and starts the call; parseResult checks the answer and keeps the documents
 * in memory, without touching local files. ProcessDownloadedFiles is a separate call that writes
 * files and identity together and then reloads the stores. An answer is accepted whole or not at
 * all.
 */
#include "game/online/LoadJSONForm.h"

#include "engine/core/FileCommit.h"
#include "engine/core/PlayerPrefs.h"
#include "game/collection/CardManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/SkillTreeManager.h"
#include "game/shop/ShopItemsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr const char* kSceneIdKey = "savedActiveSceneId";

// Asks the map controller's scene list, so the service must be installed before an answer is
// parsed.
bool isBusinessId(const std::string& sceneId)
{
    const auto ids = Service<IMapController>::get().GetSceneOrderList();
    return std::find(ids.begin(), ids.end(), sceneId) != ids.end();
}

/// The restored scene id of a "Game" document; empty when it names no business.
std::string sceneIdOf(const nlohmann::json& game)
{
    const auto it = game.find(kSceneIdKey);
    if (it == game.end() || !it->is_string())
        return {};
    const std::string sceneId = it->get<std::string>();
    return isBusinessId(sceneId) ? sceneId : std::string();
}
} // namespace

void LoadJSONForm::Request(std::string userId, std::string secret)
{
    _userId = std::move(userId);
    _secret = std::move(secret);
    // Everything from an earlier answer is dropped before the call starts, so a failed call cannot
    // leave old files ready to be restored under the new identity.
    has_result = false;
    fileType2JSonDictionary.clear();
    _newSceneId.clear();
    startRequest(formKey);
}

std::vector<FormBase::Parameter> LoadJSONForm::apiParameters() const
{
    return {{_userId, Part::UserId}, {_secret, Part::Secret}};
}

void LoadJSONForm::parseResult(const nlohmann::json& answer)
{
    parseAnswerText(formKey, answer.dump());
}

void LoadJSONForm::parseAnswerText(const std::string& key, const std::string& text)
{
    ZylLogger::Info("Got  json has_result:\n" + masked(text, _secret));
    // Parsing without exceptions turns malformed text into a discarded value, which is no array
    // and is refused by readFiles.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    const std::string refused = readFiles(answer);
    if (refused.empty())
    {
        has_result = true;
        return;
    }
    // readFiles may have stored some documents before it met the faulty one, so the partial result
    // is cleared.
    fileType2JSonDictionary.clear();
    _newSceneId.clear();
    ZylLogger::Warning("The answer of " + key + " cannot be restored: " + refused);
}

// Returns the reason for a refusal; an empty text means the answer was accepted.
std::string LoadJSONForm::readFiles(const nlohmann::json& answer)
{
    if (!answer.is_array())
        return "it is no array";
    for (const nlohmann::json& element : answer)
    {
        if (!element.is_object() || element.empty())
            return "an element holds no key";
        // Only one key per element is used. The library keeps object keys sorted, so with several
        // keys this is the smallest one and not the first written.
        const auto first = element.begin();
        const std::string& name = first.key();
        const nlohmann::json& document = first.value();
        const SaveFileType type = SaveFileTypes::fromName(name);
        // A file name this build does not know is skipped and does not refuse the whole answer.
        if (type == SaveFileType::Undefined)
            continue;
        if (!document.is_object())
            return "the file " + name + " is no JSON object";
        // The scene id is taken from the first game document only, the same one that try_emplace
        // keeps below when a type appears twice.
        if (type == SaveFileType::Game && !fileType2JSonDictionary.contains(type))
            if ((_newSceneId = sceneIdOf(document)).empty())
                return std::string("the game file names no business in ") + kSceneIdKey;
        fileType2JSonDictionary.try_emplace(type, document.dump(4) + "\n");
    }
    // A game document without a valid business has already returned above, so an empty id here
    // means that none came, as with the answer [].
    return _newSceneId.empty() ? "it holds no game file" : std::string();
}

bool LoadJSONForm::ProcessDownloadedFiles(SaveLoadManager& saveLoadManager)
{
    if (!has_result || _newSceneId.empty())
        return false;
    // Cleared before the first write and set again only when the restore fails; after a success it
    // stays false.
    GameSceneManager::gameStarted() = false;
    try
    {
        // One journal: a kill leaves the old files and identity or the restored ones, never a mix.
        engine::FileCommit restore;
        engine::FileCommit::dropPreviousGenerations();
        writeFiles(saveLoadManager);
        // The identity is set inside the journal's scope, after the files. If a file cannot be
        // written, the exception skips this line.
        ServerIdentity::set(_userId, _secret);
        engine::PlayerPrefs::Save();
    }
    catch (const std::runtime_error& failed)
    {
        ZylLogger::Error(std::string("The restore wrote nothing: ") + failed.what());
        GameSceneManager::gameStarted() = true;
        return false;
    }
    // Saving is stopped only once the restored files are written; a failed restore returns earlier
    // and leaves the switch as it was.
    SaveLoadManager::STOP_SAVING() = true;
    reloadStores(_newSceneId);
    return true;
}

void LoadJSONForm::writeFiles(SaveLoadManager& saves) const
{
    // Walks the enum by number, so a new file type must lie between Game and kLast to be restored.
    for (int number = static_cast<int>(SaveFileType::Game); number <= static_cast<int>(SaveFileTypes::kLast); ++number)
    {
        const auto type = static_cast<SaveFileType>(number);
        const auto file = fileType2JSonDictionary.find(type);
        if (file == fileType2JSonDictionary.end())
        {
            // A type the answer does not hold is deleted, or an old local file would remain beside
            // the restored ones.
            saves.DeleteFileType(type);
            continue;
        }
        const SaveWriteStatus written = saves.SaveJSon(type, file->second);
        // Unchanged is a success too, as the file already holds this text. Any other status
        // throws, which ends the loop and lets ProcessDownloadedFiles report the failure.
        if (written != SaveWriteStatus::Written && written != SaveWriteStatus::Unchanged)
            throw std::runtime_error("the file " + std::string(SaveFileTypes::name(type)) + " could not be written");
    }
}

// Runs after the files are written, so that the stores read the restored state. The skill tree may
// be absent and is skipped then; the shop is only marked and reloads at its next wake.
void LoadJSONForm::reloadStores(const std::string& sceneId)
{
    CardManager::getInstance().Reload();
    TutorialSettings::getInstance().Reload();
    if (SkillTreeManager* skills = SkillTreeManager::Instance())
        skills->Reload(sceneId);
    ShopItemsManager::reloadAtNextWake();
}
