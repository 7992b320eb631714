/*
 * Prepares the data folder that a test hands to the game binary, runs the game on it and looks at
 * what was left there. A record goes out through write, which turns it into text and enciphers
 * that when the name calls for it, and comes back through read, which undoes both steps; edit
 * chains the two. The cipher key comes from the settings and is worked out at first need, then
 * shared by all instances in the process.
 */
#include "SavesFolder.h"

#include "engine/core/Resources.h"
#include "platform/crypto/Aes128Ecb.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace apptest
{
namespace
{
// The match may sit anywhere in the name, so "a.dat.prev" and "a.dat.bad" count as enciphered just
// like "a.dat".
bool enciphered(const std::string& name)
{
    return name.find(".dat") != std::string::npos;
}

/// The key of the build's settings, as the game binary reads it.
const platform::Aes128Key& key(const std::filesystem::path& dataDir)
{
    // Initialised by the first call, so the folder passed by later calls plays no part. If the
    // lambda throws, the static stays unset and the next call tries again.
    static const platform::Aes128Key found = [&]
    {
        platform::Settings settings;
        settings.load(engine::Resources::assetsDir(), dataDir);
        auto k = platform::Aes128Key::fromPassPhrase(settings.getString(platform::SettingKey::kPrivateKey));
        if (!k)
            throw std::runtime_error("the build's settings give no cipher key");
        return *k;
    }();
    return found;
}

std::string readAll(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

SavesFolder::SavesFolder()
{
    std::filesystem::create_directory(data());
}

GameRun SavesFolder::runGame(double seconds, const std::vector<std::string>& more)
{
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--data-dir", data().string()};
    args.insert(args.end(), more.begin(), more.end());
    // The counter gives each run its own output file, "run-1.txt" and then "run-2.txt", kept out
    // of the folder the game works on.
    return GameProcess::run(args, outside("run-" + std::to_string(++_runs) + ".txt"));
}

nlohmann::json SavesFolder::read(const std::string& name) const
{
    const std::filesystem::path path = file(name);
    // The status is that of the name itself, not of a link's target, so a link reads as null even
    // when it leads to a good file. A pipe is turned away before it is opened, which could
    // otherwise block for want of a writer.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
        return nullptr;
    std::string text = readAll(path);
    if (enciphered(name))
    {
        platform::CryptoResult plain = platform::Aes128Ecb::decryptFromBase64(key(data()), text);
        if (!plain)
            return nullptr;
        text = plain.value;
    }
    // With exceptions switched off, text that does not parse comes back as a discarded value,
    // which the next line turns into null.
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    return record.is_discarded() ? nlohmann::json() : record;
}

void SavesFolder::write(const std::string& name, const nlohmann::json& record) const
{
    const std::string text = record.dump(1);
    writeText(name, enciphered(name) ? platform::Aes128Ecb::encryptToBase64(key(data()), text) : text);
}

void SavesFolder::writeText(const std::string& name, const std::string& text) const
{
    // Without this, a link at the name would be written through to its target, and opening a pipe
    // could block for want of a reader.
    remove(name);
    std::ofstream(file(name), std::ios::binary) << text;
}

void SavesFolder::edit(const std::string& name, const std::function<void(nlohmann::json&)>& change,
                       bool bothGenerations) const
{
    for (const std::string& target : bothGenerations ? std::vector{name, previous(name)} : std::vector{name})
    {
        nlohmann::json record = read(target);
        // Stops before the change sees a null record. The current file is already rewritten if it
        // is the previous generation that fails here.
        if (record.is_null())
            throw std::runtime_error(target + " does not read: the seed run did not write it");
        change(record);
        write(target, record);
    }
}

void SavesFolder::replaceWithFolder(const std::string& name) const
{
    remove(name);
    std::filesystem::create_directory(file(name));
}

void SavesFolder::replaceWithPipe(const std::string& name) const
{
    // mkfifo fails on a name that is already taken.
    remove(name);
    if (mkfifo(file(name).c_str(), 0644) != 0)
        throw std::runtime_error("no named pipe could be made at " + file(name).string());
}

void SavesFolder::replaceWithLink(const std::string& name, const std::filesystem::path& target) const
{
    remove(name);
    std::filesystem::create_symlink(target, file(name));
}

void SavesFolder::remove(const std::string& name) const
{
    // Deletes a folder with its contents but a link without its target; a name where nothing
    // stands is no error.
    std::filesystem::remove_all(file(name));
}

bool SavesFolder::stands(const std::string& name) const
{
    // Links are not followed, so a dangling one still counts as standing.
    return std::filesystem::symlink_status(file(name)).type() != std::filesystem::file_type::not_found;
}

} // namespace apptest
