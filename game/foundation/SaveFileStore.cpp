/*
 * Maps a plain save path to its enciphered twin and reads, writes and deletes the pair through
 * engine::AtomicFile. A read picks one file of the pair, runs the caller's check on its text (the
 * twin's once deciphered) and turns the outcome into a SaveFileText. A write goes to just one of
 * the two, so both can exist after a switch between plain and enciphered writing, and the twin
 * then wins the next read. No state is kept between calls: the twin's path is derived afresh from
 * the plain one.
 */
#include "game/foundation/SaveFileStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/FileCommit.h"
#include "game/foundation/SecureVrax.h"
#include "game/foundation/ZylLogger.h"

#include <filesystem>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A file whose current generation is gone still counts while its previous one remains, because a
// read can be served from that. An empty path is absent without asking the disk.
bool standsThere(const std::string& path)
{
    return !path.empty() &&
           (engine::AtomicFile::stands(path) || engine::AtomicFile::stands(engine::AtomicFile::previousOf(path)));
}

std::string fileName(const std::string& path)
{
    return fs::path(path).filename().string();
}

// The text is used only for a loaded read. Any other outcome returns an empty text with the
// reason, so refused content never reaches the caller, and every status besides Missing becomes
// Damaged.
SaveFileText fromRead(engine::FileRead read, std::string text)
{
    if (!read.loaded())
        return {read.status == engine::FileRead::Status::Missing ? SaveReadStatus::Missing : SaveReadStatus::Damaged,
                {},
                read.source.string(),
                std::move(read.why)};
    return {SaveReadStatus::Loaded, std::move(text), read.source.string(), {}};
}

SaveFileText readTwin(const std::string& twin, const SaveFileStore::Check& check)
{
    // Filled only by a generation that deciphers and passes the check. If the current file is
    // refused and the previous one is taken, this holds the previous one's text; the content in
    // the FileRead is still the enciphered form.
    std::string plain;
    const auto decipher = [&](const std::string& content)
    {
        platform::CryptoResult deciphered = SecureVrax::getInstance().DecryptString(content);
        if (!deciphered)
            return deciphered.error;
        // Calling an empty std::function throws, so without a check every text that deciphers is
        // accepted.
        std::string why = check ? check(deciphered.value) : std::string();
        if (why.empty())
            plain = std::move(deciphered.value);
        return why;
    };
    engine::FileRead read = engine::AtomicFile::readGenerations(twin, decipher);
    return fromRead(std::move(read), std::move(plain));
}

SaveFileText readPlain(const std::string& path, const SaveFileStore::Check& check)
{
    engine::FileRead read = engine::AtomicFile::readGenerations(path, check);
    // The content is taken out before the read itself is moved. Doing both moves in one call would
    // depend on the order in which the arguments are initialised.
    std::string text = std::move(read.content);
    return fromRead(std::move(read), std::move(text));
}
} // namespace

std::string SaveFileStore::twinOf(const std::string& plainPath)
{
    // Only the file name's extension: a folder named "saves.json" stays the folder written to.
    const std::string_view plain = kPlainExtension;
    // "Game_save.json" becomes "Game_save.dat"; a path without the extension only gains one, so
    // "Game_save" also becomes "Game_save.dat".
    if (plainPath.ends_with(plain))
        return plainPath.substr(0, plainPath.size() - plain.size()) + kEncryptedExtension;
    return plainPath + kEncryptedExtension;
}

bool SaveFileStore::exists(const std::string& plainPath)
{
    return standsThere(plainPath) || standsThere(twinOf(plainPath));
}

SaveFileText SaveFileStore::read(const std::string& plainPath, const Check& check)
{
    if (plainPath.empty())
        return {};
    const std::string twin = twinOf(plainPath);
    // Unlike standsThere, this ignores previous generations, so with only "Game_save.json" and the
    // twin's previous generation on disk the plain file is read. The choice is final: a twin that
    // is present but refused in both generations is reported as Damaged, and the plain file is not
    // tried.
    const auto present = [](const std::string& file) { return engine::AtomicFile::stands(file); };
    // The twin itself, else the plain file, else what is left of the twin (its previous generation).
    if (present(twin))
        return readTwin(twin, check);
    if (standsThere(plainPath))
        return readPlain(plainPath, check);
    if (standsThere(twin))
        return readTwin(twin, check);
    return {};
}

SaveWriteStatus SaveFileStore::write(const std::string& plainPath, std::string_view text, bool encipher)
{
    if (plainPath.empty())
        return SaveWriteStatus::NoPath;
    std::string target = plainPath;
    std::string content(text);
    if (encipher)
    {
        platform::CryptoResult enciphered = SecureVrax::getInstance().EncryptString(text);
        // Returns before any file is touched, so a failed enciphering leaves the earlier save as
        // it was and never falls back to writing plain text.
        if (!enciphered)
        {
            ZylLogger::Error("SaveLoadManager: " + fileName(plainPath) + " was not saved (" + enciphered.error + ")");
            return SaveWriteStatus::Failed;
        }
        target = twinOf(plainPath);
        content = std::move(enciphered.value);
    }
    if (!engine::AtomicFile::write(target, content))
    {
        // With saving off for the run the player was told once already.
        if (!engine::AtomicFile::savingOff())
            ZylLogger::Error("SaveLoadManager: " + fileName(target) + " could not be written (" +
                             engine::AtomicFile::lastWriteError() + "); the previous file is kept");
        return SaveWriteStatus::Failed;
    }
    return SaveWriteStatus::Written;
}

// A deleted save takes its previous generation along, so it cannot come back as a fallback.
void SaveFileStore::remove(const std::string& path)
{
    // Collects file system errors so that nothing here throws; a deletion that fails is not
    // reported to the caller.
    std::error_code ec;
    const auto removeRegular = [&ec](const fs::path& file)
    {
        // symlink_status does not follow links, so a link or a folder at this path is left
        // standing.
        if (fs::is_regular_file(fs::symlink_status(file, ec)))
            fs::remove(file, ec);
    };
    std::vector<std::string> files{path};
    // Given the plain path, both files go; given a ".dat" path, only that file and its previous
    // generation do.
    if (path.ends_with("json"))
        files.push_back(twinOf(path));
    for (const std::string& file : files)
    {
        if (!engine::AtomicFile::stands(file) && !engine::AtomicFile::stands(engine::AtomicFile::previousOf(file)))
            continue;
        // Inside an action the deletion comes true with the action's writes.
        if (engine::FileCommit::stageDeletion(file))
            continue;
        // Reached only when stageDeletion did not take the file over, so both generations are
        // removed from disk at once.
        engine::FileCommit::unstage(file);
        removeRegular(file);
        removeRegular(engine::AtomicFile::previousOf(file));
    }
}

void SaveFileStore::keepAside(const std::string& file, std::string_view why)
{
    engine::AtomicFile::moveAside(file, why);
}
