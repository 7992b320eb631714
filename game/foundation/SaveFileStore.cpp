#include "game/foundation/SaveFileStore.h"

#include "engine/core/AtomicFile.h"
#include "game/foundation/SecureVrax.h"
#include "game/foundation/ZylLogger.h"

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string fileName(const std::string& path)
{
    return fs::path(path).filename().string();
}

SaveFileText damaged(const std::string& file, std::string why)
{
    SaveFileStore::keepAside(file, why);
    return {SaveReadStatus::Damaged, {}, file, std::move(why)};
}

SaveFileText readTwin(const std::string& twin)
{
    std::optional<std::string> content = engine::AtomicFile::read(twin);
    if (!content)
        return damaged(twin, "the file cannot be opened");
    platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(*content);
    if (!plain)
        return damaged(twin, plain.error);
    return {SaveReadStatus::Loaded, std::move(plain.value), twin, {}};
}

SaveFileText readPlain(const std::string& path)
{
    std::optional<std::string> content = engine::AtomicFile::read(path);
    if (!content)
        return damaged(path, "the file cannot be opened");
    return {SaveReadStatus::Loaded, std::move(*content), path, {}};
}
} // namespace

std::string SaveFileStore::twinOf(const std::string& plainPath)
{
    const std::string_view plain = kPlainExtension;
    std::string twin = plainPath;
    for (size_t at = twin.find(plain); at != std::string::npos; at = twin.find(plain, at + 1))
        twin.replace(at, plain.size(), kEncryptedExtension);
    return twin;
}

bool SaveFileStore::exists(const std::string& plainPath)
{
    return fileExists(plainPath) || fileExists(twinOf(plainPath));
}

SaveFileText SaveFileStore::read(const std::string& plainPath)
{
    if (plainPath.empty())
        return {};
    const std::string twin = twinOf(plainPath);
    if (fileExists(twin))
        return readTwin(twin);
    if (fileExists(plainPath))
        return readPlain(plainPath);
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
        ZylLogger::Error("SaveLoadManager: " + fileName(target) + " could not be written; the previous file is kept");
        return SaveWriteStatus::Failed;
    }
    return SaveWriteStatus::Written;
}

void SaveFileStore::remove(const std::string& path)
{
    std::error_code ec;
    if (fileExists(path))
        fs::remove(path, ec);
    if (path.ends_with("json"))
    {
        const std::string twin = twinOf(path);
        if (fileExists(twin))
            fs::remove(twin, ec);
    }
}

void SaveFileStore::keepAside(const std::string& file, std::string_view why)
{
    std::error_code ec;
    const std::string copy = file + kDamagedSuffix;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    const std::string kept = ec ? "no copy could be kept" : "a copy is kept as " + fileName(copy);
    ZylLogger::Error("SaveLoadManager: " + fileName(file) + " cannot be read (" + std::string(why) + "); " + kept);
}
