#pragma once
// One player action, one commit: every file an action writes becomes true at one instant.
//
// While a FileCommit lives (opened on the frame's thread around a tap, or by the code of an action
// that pays later), AtomicFile::write keeps each file's new content in memory and reads of it see
// that content. When the outermost FileCommit ends, each content is written beside its target
// ("<name>.staged.<letters>"), a journal naming them is renamed to "commit.journal" (the commit),
// the staged files take their targets' places (each keeping its previous generation) and the
// journal is deleted. A kill before the journal's rename leaves every file as it was; a kill after
// it is completed by recover() at the next start. The syncs to the disk run on a thread of their
// own after the commit, off the frame (waitForDisk() waits for them).
//
// A file deleted during the action (stageDeletion) goes with its previous generation at the same
// instant as the writes. An action that replaces a whole set of files (dropPreviousGenerations)
// leaves no previous generation of any file it writes either, so that none of the old set can come
// back as the fallback of a damaged file.
//
// Nested FileCommits join the outermost. An action that ends with an exception writes none of its
// files. A write refused on the way (a full disk, saving off) fails at once as it does alone, and
// the action's other files are still committed. Files outside the folder of the commit's first
// file are written at once, as without a commit.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class FileCommit
{
public:
    static constexpr const char* kJournalName = "commit.journal";
    static constexpr const char* kStagedInfix = ".staged.";

    FileCommit();
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    static bool isOpen();
    /// Keeps the content for the file in the open commit; false (write it at once) when none is open
    /// or the file lies outside the commit's folder.
    static bool stage(const std::filesystem::path& file, std::string_view content);
    /// The content the open commit holds for the file, or null.
    static const std::string* staged(const std::filesystem::path& file);
    /// A file deleted during the action is not written by its end.
    static void unstage(const std::filesystem::path& file);
    /// The open commit deletes the file and its previous generation (reads see neither meanwhile);
    /// false (delete it at once) when none is open or the file lies outside the commit's folder. A
    /// later write of the file in the same action takes the deletion back.
    static bool stageDeletion(const std::filesystem::path& file);
    /// The open commit deletes the file (or the file is the previous generation of one it deletes).
    static bool deletionStaged(const std::filesystem::path& file);
    /// The open commit removes the previous generation of every file it replaces.
    static void dropPreviousGenerations();

    /// Completes the commit whose journal stands in the folder and drops staged files that no journal
    /// names (a kill came before their commit). Runs before anything in the folder is read; returns
    /// how many files it completed.
    static int recover(const std::filesystem::path& folder);
    /// Returns once every committed file has reached the disk.
    static void waitForDisk();

    /// A test's hook, called after each step of a commit (a staged file written, the journal renamed,
    /// a target replaced or deleted, the journal deleted) and after each file written outside a commit, with
    /// the step's number counted from 1 since the hook was set.
    using StepHook = std::function<void(int step)>;
    static void setStepHook(StepHook hook);
    /// A file was written outside a commit (AtomicFile::write): one step for the hook.
    static void stepDone();

private:
    int _exceptionsAtOpen;
};

} // namespace engine
