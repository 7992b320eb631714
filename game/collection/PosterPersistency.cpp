/*
 * Moves the poster record between its file and a PosterController, looking the save system up on
 * each call. A load sorts out the missing and damaged cases first, then checks the record in
 * place, copies the file aside if the check changed anything, and only then moves the record into
 * the controller. Each earlier return leaves the controller as it was. The class holds no state of
 * its own.
 */
#include "game/collection/PosterPersistency.h"

#include "engine/core/Log.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterFileCheck.h"
#include "game/foundation/SaveLoadManager.h"

#include <filesystem>

SaveLoadManager* PosterPersistency::getSaveLoadManager()
{
    return SaveLoadManager::find();
}

PosterPersistency::LoadResult PosterPersistency::loadFromJSONs(PosterController& posterController)
{
    SaveLoadManager* saves = getSaveLoadManager();
    if (!saves)
        return LoadResult::NoSaveSystem;
    SaveFileRecord<PosterSaveData> file = saves->LoadFromJSon<PosterSaveData>(SaveFileType::PosterCards);
    if (file.status == SaveReadStatus::Missing)
        return LoadResult::NoFile;
    if (file.status == SaveReadStatus::Damaged)
    {
        engine::Log::error("PosterCards: the file did not read, the collection starts empty: " + file.error);
        return LoadResult::Damaged;
    }
    if (const int changes = PosterFileCheck::check(file.record); changes > 0)
        copyAside(*saves, changes);
    posterController.takeOver(std::move(file.record));
    return LoadResult::Loaded;
}

bool PosterPersistency::saveToJSONS(PosterController& posterController)
{
    SaveLoadManager* saves = getSaveLoadManager();
    if (!saves)
        return false;
    const SaveWriteStatus written = saves->SaveToJSon(SaveFileType::PosterCards, posterController.saveData());
    // Unchanged counts as success too, so saving twice without a change in between does not report
    // a failure.
    return written == SaveWriteStatus::Written || written == SaveWriteStatus::Unchanged;
}

// The file the store read: the enciphered twin when it exists, else the plain one.
void PosterPersistency::copyAside(SaveLoadManager& saves, int changes)
{
    namespace fs = std::filesystem;
    const std::string plain = saves.getPathFromFileType(SaveFileType::PosterCards);
    const std::string twin = SaveFileStore::twinOf(plain);
    std::error_code error;
    const std::string source = fs::exists(twin, error) ? twin : plain;
    // This has to run before the next save replaces the source. An older copy is overwritten, and
    // a failed copy throws nothing: it only shows in the log line, and loading goes on.
    fs::copy_file(source, source + SaveFileStore::kDamagedSuffix, fs::copy_options::overwrite_existing, error);
    engine::Log::warning("PosterCards: " + std::to_string(changes) + " changes on reading; the file was copied to " +
                         source + SaveFileStore::kDamagedSuffix + (error ? " (failed: " + error.message() + ")" : ""));
}
