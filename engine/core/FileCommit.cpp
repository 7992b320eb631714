/*
 * Gathers the writes and deletions of one action in memory and carries them out together when the
 * outermost FileCommit scope ends. Committer writes each new content to a staged file, then a
 * journal that names them all, and only then touches the targets; the journal goes last. The
 * journal's rename is the turning point: recover() drops what a kill left before it and completes
 * what a kill left after it. The open commit and the step counter are shared by the whole process.
 */
#include "engine/core/FileCommit.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/DiskSyncer.h"
#include "engine/core/Log.h"

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kJournalHeader = "ravelwick commit";
// parseJournal() accepts a journal only if it meets this line, which is how a text cut short is
// told from a whole one.
constexpr const char* kJournalEnd = "end";
/// The journal line that says the commit keeps no previous generations.
constexpr const char* kJournalFresh = "no previous generations";

/// The commit being gathered: the new content of each target, by path (written in that order).
struct OpenCommit
{
    // Number of nested FileCommit scopes; the commit is carried out or dropped when it returns to
    // 0.
    int depth = 0;
    fs::path folder;
    std::map<fs::path, std::string> files;
    // A path is in files or in deletions, not in both: staging one way erases the other.
    std::set<fs::path> deletions;
    bool fresh = false;

    bool empty() const { return files.empty() && deletions.empty(); }
    /// Whether the file belongs to this commit's folder (the first file chooses it).
    bool takes(const fs::path& file)
    {
        // While nothing is gathered the folder is chosen anew, so a commit whose only file was
        // unstaged can move to another folder. One folder per commit lets the journal hold plain
        // names.
        if (empty())
            folder = file.parent_path();
        return file.parent_path() == folder;
    }
};

// There is no lock around it, so scopes and staging calls belong on one thread.
OpenCommit& current()
{
    static OpenCommit commit;
    return commit;
}

struct StepCounter
{
    FileCommit::StepHook hook;
    int steps = 0;
};

StepCounter& stepCounter()
{
    static StepCounter counter;
    return counter;
}

bool isRegular(const fs::path& file)
{
    return AtomicFile::isRegularFile(file);
}

/// Anything at the path; no commit is open while one is made or completed, so staged files count not.
bool standsAt(const fs::path& file)
{
    return AtomicFile::stands(file);
}

/// A staged file and the target it replaces, both named inside the commit's folder; a deletion of
/// the target (and its previous generation) has no staged file.
struct Entry
{
    // Empty for a deletion, which is also how the journal line marks one.
    std::string staged;
    std::string target;

    bool deletes() const { return staged.empty(); }
};

/// Removes a regular file; a missing one is no failure.
void removeRegular(const fs::path& file)
{
    if (AtomicFile::isRegularFile(file))
        ::unlink(file.c_str());
}

/// Does what the entry says in the folder; false when its staged file was not put in place (it
/// failed, or a kill came after it had been and the entry is completed a second time).
bool apply(const fs::path& folder, const Entry& entry, bool fresh)
{
    const fs::path target = folder / entry.target;
    if (entry.deletes())
    {
        // A target that is already gone passes here too, so a deletion can be repeated after a
        // kill.
        removeRegular(target);
        removeRegular(AtomicFile::previousOf(target));
        return true;
    }
    const bool staged = isRegular(folder / entry.staged);
    // A missing staged file skips the replacement: on recovery it means the rename was done before
    // the kill, and the target already holds the new content.
    if (staged && !AtomicFile::replaceWith(target, folder / entry.staged))
        return false;
    // Also when the replacement was done before a kill: the journal still says the old one goes.
    if (fresh)
        removeRegular(AtomicFile::previousOf(target));
    return staged;
}

// Carries out one gathered commit. Up to the journal's rename a failure leaves the targets
// untouched and removes the staged files; after it the work only goes forward, entry by entry, and
// one failed target does not stop the others.
class Committer
{
public:
    explicit Committer(OpenCommit gathered)
        : _folder(std::move(gathered.folder)), _files(std::move(gathered.files)),
          _deletions(std::move(gathered.deletions)), _fresh(gathered.fresh)
    {
    }

    void run()
    {
        // The order matters: the check comes before anything is written, and the journal may name
        // only staged files that are complete.
        if (!targetsReplaceable() || !writeStaged() || !writeJournal())
            return dropStaged();
        std::vector<fs::path> written;
        for (const Entry& entry : _entries)
        {
            if (apply(_folder, entry, _fresh))
                written.push_back(_folder / entry.target);
            else
            {
                Log::error(entry.target + " could not be replaced; it keeps its content from before the action");
                ::unlink((_folder / entry.staged).c_str());
            }
            step();
        }
        ::unlink((_folder / FileCommit::kJournalName).c_str());
        step();
        // The folder follows its files in the batch, since syncing it is what makes the renames
        // and the journal's removal last.
        written.push_back(_folder);
        DiskSyncer::request(std::move(written));
    }

private:
    static void step() { FileCommit::stepDone(); }

    bool targetsReplaceable() const
    {
        // Checked for all files before the first is staged, so one blocked target stops the whole
        // action early. A target that does not exist yet is fine.
        for (const auto& [file, content] : _files)
            if (standsAt(file) && !isRegular(file))
            {
                Log::error(file.filename().string() + " could not be written (something else than a file stands in " +
                           "its place); the files of this action are kept as they were");
                return false;
            }
        return true;
    }

    bool writeStaged()
    {
        for (const auto& [file, content] : _files)
        {
            std::string why;
            const fs::path staged = AtomicFile::writeTemporary(file, content, FileCommit::kStagedInfix, false, why);
            // An empty path reports the failure, with the reason in why. Files staged so far are
            // in _entries, where dropStaged() finds them.
            if (staged.empty())
            {
                Log::error(file.filename().string() + " could not be written (" + why +
                           "); the files of this action are kept as they were");
                return false;
            }
            _entries.push_back({staged.filename().string(), file.filename().string()});
            step();
        }
        for (const fs::path& file : _deletions)
            _entries.push_back({std::string(), file.filename().string()});
        return true;
    }

    // Writes the header, the optional fresh line, one line per entry with a tab between staged
    // name and target, and the end line. Deleting b.json gives a line of just a tab and b.json.
    bool writeJournal()
    {
        std::string text = std::string(kJournalHeader) + "\n";
        if (_fresh)
            text += std::string(kJournalFresh) + "\n";
        for (const Entry& entry : _entries)
            text += entry.staged + "\t" + entry.target + "\n";
        text += std::string(kJournalEnd) + "\n";
        const fs::path journal = _folder / FileCommit::kJournalName;
        std::string why;
        // Written under a temporary name and renamed, so the journal's own name does not show a
        // half-written text. If why is still empty below, it was the rename that failed.
        const fs::path written = AtomicFile::writeTemporary(journal, text, AtomicFile::kTemporaryInfix, false, why);
        if (written.empty() || std::rename(written.c_str(), journal.c_str()) != 0)
        {
            if (!written.empty())
                ::unlink(written.c_str());
            Log::error(std::string(FileCommit::kJournalName) + " could not be written (" +
                       (why.empty() ? "it cannot be renamed into place" : why) +
                       "); the files of this action are kept as they were");
            return false;
        }
        step();
        return true;
    }

    void dropStaged()
    {
        for (const Entry& entry : _entries)
            if (!entry.deletes())
                ::unlink((_folder / entry.staged).c_str());
    }

    fs::path _folder;
    std::map<fs::path, std::string> _files;
    std::set<fs::path> _deletions;
    bool _fresh;
    std::vector<Entry> _entries;
};

struct Journal
{
    std::vector<Entry> entries;
    bool fresh = false;
};

/// The journal's entries; none when the text is not a whole journal.
std::optional<Journal> parseJournal(const std::string& text)
{
    // Reads line by line and stops at the end line; running out of lines first means the journal
    // was cut short.
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kJournalHeader)
        return std::nullopt;
    Journal journal;
    while (std::getline(lines, line))
    {
        if (line == kJournalEnd)
            return journal;
        // Accepted only before the first entry; further down the same words have no tab and make
        // the journal invalid.
        if (line == kJournalFresh && journal.entries.empty())
        {
            journal.fresh = true;
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return std::nullopt;
        // For a line of a tab and b.json the tab is at 0, so staged becomes empty and the entry is
        // a deletion.
        Entry entry{line.substr(0, tab), line.substr(tab + 1)};
        // Only a file staged for its own target (or a deletion), both plain names in the folder.
        const bool plain = entry.target.find('/') == std::string::npos && !entry.target.empty() &&
                           entry.staged.find('/') == std::string::npos &&
                           (entry.deletes() || entry.staged.starts_with(entry.target + FileCommit::kStagedInfix));
        if (!plain)
            return std::nullopt;
        journal.entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

/// Completes the journal's commit; adds the files it replaced to `replaced`.
void completeJournal(const fs::path& folder, std::vector<fs::path>& replaced)
{
    const fs::path journal = folder / FileCommit::kJournalName;
    if (!standsAt(journal))
        return;
    std::optional<std::string> text = AtomicFile::read(journal);
    std::optional<Journal> parsed = text ? parseJournal(*text) : std::nullopt;
    // An unreadable journal is treated like a broken one. Its targets were not touched yet,
    // because they are replaced only after a whole journal stands.
    if (!parsed)
    {
        AtomicFile::moveAside(journal, "it is not a whole journal; the commit it began is dropped");
        return;
    }
    // With a, b and c to replace and a kill after a, the entry for a has no staged file left and
    // is not counted; b and c are replaced and added.
    for (const Entry& entry : parsed->entries)
        if (apply(folder, entry, parsed->fresh))
            replaced.push_back(folder / entry.target);
    ::unlink(journal.c_str());
}

/// Deletes the staged files and journal drafts that no journal names any more.
int dropLeftovers(const fs::path& folder)
{
    const std::string journalDraft = std::string(FileCommit::kJournalName) + AtomicFile::kTemporaryInfix;
    int dropped = 0;
    std::error_code ec;
    // An error while listing ends the loop, and the count covers what was deleted until then.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        const bool leftover =
            name.find(FileCommit::kStagedInfix) != std::string::npos || name.starts_with(journalDraft);
        if (leftover && isRegular(it->path()) && ::unlink(it->path().c_str()) == 0)
            ++dropped;
    }
    return dropped;
}
} // namespace

// The number of exceptions in flight is kept so that a scope opened during stack unwinding can
// still commit: 1 at opening and 1 at the end commits, 2 at the end means a new exception left the
// scope.
FileCommit::FileCommit() : _exceptionsAtOpen(std::uncaught_exceptions())
{
    ++current().depth;
}

FileCommit::~FileCommit()
{
    OpenCommit& commit = current();
    // Only the outermost scope goes on from here, so an exception that left an inner scope and was
    // caught inside the outer one does not drop the commit.
    if (--commit.depth > 0)
        return;
    // Taken out and reset before the files are written, so during that work isOpen() is false and
    // staged() finds nothing.
    OpenCommit gathered = std::move(commit);
    commit = OpenCommit();
    if (std::uncaught_exceptions() > _exceptionsAtOpen || gathered.empty())
        return;
    Committer(std::move(gathered)).run();
}

bool FileCommit::isOpen()
{
    return current().depth > 0;
}

// False means nothing was gathered: no commit is open, the name is unfit, or the file lies in
// another folder than the commit's. Staging the same file again replaces its content, and staging
// after a deletion cancels the deletion.
bool FileCommit::stage(const fs::path& file, std::string_view content)
{
    OpenCommit& commit = current();
    if (commit.depth == 0)
        return false;
    const std::string name = file.filename().string();
    // Tabs and line breaks separate the journal's fields and lines, so a name with one could not
    // be read back.
    if (name.empty() || name.find_first_of("\t\n") != std::string::npos)
        return false;
    if (!commit.takes(file))
        return false;
    commit.deletions.erase(file);
    commit.files[file] = std::string(content);
    return true;
}

bool FileCommit::stageDeletion(const fs::path& file)
{
    OpenCommit& commit = current();
    if (commit.depth == 0 || file.filename().empty() ||
        file.filename().string().find_first_of("\t\n") != std::string::npos)
        return false;
    if (!commit.takes(file))
        return false;
    commit.files.erase(file);
    commit.deletions.insert(file);
    return true;
}

bool FileCommit::deletionStaged(const fs::path& file)
{
    const OpenCommit& commit = current();
    if (commit.depth == 0 || commit.deletions.empty())
        return false;
    if (commit.deletions.count(file) > 0)
        return true;
    const std::string name = file.filename().string();
    if (!name.ends_with(AtomicFile::kPreviousSuffix))
        return false;
    // Deleting a target takes its previous generation along, so a name of save.json plus the
    // suffix is cut back to save.json and looked up as such.
    const fs::path target =
        file.parent_path() / name.substr(0, name.size() - std::string_view(AtomicFile::kPreviousSuffix).size());
    return commit.deletions.count(target) > 0;
}

void FileCommit::dropPreviousGenerations()
{
    // Applies to the whole commit, whenever it is called within it, but does not by itself make an
    // empty commit run.
    if (current().depth > 0)
        current().fresh = true;
}

// The pointer leads into the commit's map and holds until the file is unstaged, staged for
// deletion or the commit ends. A file staged for deletion also gives null; deletionStaged() tells
// the two apart.
const std::string* FileCommit::staged(const fs::path& file)
{
    OpenCommit& commit = current();
    if (commit.depth == 0)
        return nullptr;
    auto it = commit.files.find(file);
    return it == commit.files.end() ? nullptr : &it->second;
}

void FileCommit::unstage(const fs::path& file)
{
    current().files.erase(file);
}

// Run it before reading the folder's files, as they may be half replaced. The count returned
// covers the entries carried out now, deletions included, but not the dropped leftovers.
int FileCommit::recover(const fs::path& folder)
{
    if (folder.empty())
        return 0;
    std::vector<fs::path> replaced;
    // Must come before dropLeftovers(), which would delete the staged files that the journal still
    // needs.
    completeJournal(folder, replaced);
    // Counted before the folder itself joins the list for syncing.
    const int completed = static_cast<int>(replaced.size());
    const int dropped = dropLeftovers(folder);
    if (completed > 0)
        Log::warning(std::string(kJournalName) + ": an action cut short after its commit was completed (" +
                     std::to_string(completed) + " files)");
    if (dropped > 0)
        Log::warning(std::string(kJournalName) + ": the files of an action cut short before its commit were dropped (" +
                     std::to_string(dropped) + " files)");
    if (completed > 0 || dropped > 0)
    {
        replaced.push_back(folder);
        DiskSyncer::request(std::move(replaced));
    }
    return completed;
}

void FileCommit::waitForDisk()
{
    DiskSyncer::waitForDisk();
}

void FileCommit::setStepHook(StepHook hook)
{
    // A new hook starts counting from 0 again.
    stepCounter() = {std::move(hook), 0};
}

void FileCommit::stepDone()
{
    // The hook gets the number of the step just done, starting at 1. For two files and one
    // deletion Committer reports 7 steps: 2 staged, 1 journal, 3 entries and 1 journal removal.
    StepCounter& counter = stepCounter();
    if (counter.hook)
        counter.hook(++counter.steps);
}

} // namespace engine
