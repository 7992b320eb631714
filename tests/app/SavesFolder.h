#pragma once
// A data folder for runs of the game binary, beside a few files of the test's own outside it, with
// the save files read and written as the game keeps them: ".dat" files enciphered, the preference
// file as plain JSON.
#include "GameProcess.h"
#include "support/ScratchFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace apptest
{

class SavesFolder
{
public:
    SavesFolder();

    /// The data folder the game runs on.
    std::filesystem::path data() const { return _root / "data"; }
    std::filesystem::path file(const std::string& name) const { return data() / name; }
    /// A file beside the data folder, out of the game's reach.
    std::filesystem::path outside(const std::string& name) const { return _root / name; }
    static std::string previous(const std::string& name) { return name + ".prev"; }
    static std::string damaged(const std::string& name) { return name + ".bad"; }

    /// Runs the game headless for the game seconds on the data folder (and any further arguments).
    GameRun runGame(double seconds, const std::vector<std::string>& more = {});

    /// The record in the file; null when the file does not read, decipher or parse.
    nlohmann::json read(const std::string& name) const;
    void write(const std::string& name, const nlohmann::json& record) const;
    void writeText(const std::string& name, const std::string& text) const;
    /// Changes the record of the file and, with `bothGenerations`, of its previous generation too.
    void edit(const std::string& name, const std::function<void(nlohmann::json&)>& change,
              bool bothGenerations = false) const;

    /// Whatever stands at the name (also a dangling link) is replaced.
    void replaceWithFolder(const std::string& name) const;
    void replaceWithPipe(const std::string& name) const;
    void replaceWithLink(const std::string& name, const std::filesystem::path& target) const;
    void remove(const std::string& name) const;
    bool stands(const std::string& name) const;

private:
    testsupport::ScratchFolder _root;
    int _runs = 0;
};

} // namespace apptest
