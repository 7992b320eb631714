#pragma once
// Whole-file reads and crash-safe writes of the files the game keeps in its data folder.
//
// A write creates a temporary file of a unique name beside the target, exclusively and without
// following a link, writes and syncs it, keeps the current file as the previous generation
// (name + ".prev"), renames the temporary file over the target and syncs the folder: readers see
// the old file or the new one, never a torn one, and the generation before stays readable.
//
// A read opens regular files only: a link, a named pipe, a folder or a device in the file's place
// is refused without blocking. readGenerations() reads the current file, or the previous
// generation when the current one is missing or refused, and moves a refused file aside to its
// name + ".bad", so no later write can destroy what may still be rescued.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// What a read found.
struct FileRead
{
    enum class Status
    {
        /// Nothing stands at the path.
        Missing,
        Loaded,
        /// Something stands there that is not a readable regular file, or its content was refused.
        Refused
    };
    Status status = Status::Missing;
    std::string content;
    /// The file whose content was taken (the current file or its previous generation).
    std::filesystem::path source;
    /// Why the file was refused; names no content.
    std::string why;
    /// The content comes from the previous generation because the current file was refused or missing.
    bool fromPrevious = false;

    bool loaded() const { return status == Status::Loaded; }
};

class AtomicFile
{
public:
    static constexpr const char* kPreviousSuffix = ".prev";
    static constexpr const char* kDamagedSuffix = ".bad";
    static constexpr const char* kTemporaryInfix = ".tmp.";

    /// Judges a content that was read: empty when it is acceptable, else why it is refused.
    using Check = std::function<std::string(const std::string& content)>;
    /// A test's stand-in for a failing disk: called before every write, a non-empty answer fails
    /// the write with that reason before anything is created.
    using WriteFault = std::function<std::string(const std::filesystem::path& file)>;

    /// Returns false when the file could not be written; the previous file is then untouched.
    static bool write(const std::filesystem::path& file, std::string_view content);
    /// Why the last failed write of this thread failed.
    static const std::string& lastWriteError();
    /// The content of a regular file; none for anything else (see readFile for why).
    static std::optional<std::string> read(const std::filesystem::path& file);
    static FileRead readFile(const std::filesystem::path& file);
    /// The current file when it reads and passes the check, else its previous generation; a file
    /// refused on the way is logged once and moved aside. Missing only when neither exists.
    static FileRead readGenerations(const std::filesystem::path& file, const Check& check = {});
    /// Moves whatever stands at the path to its name + ".bad" (replacing an older one); logs why.
    static void moveAside(const std::filesystem::path& file, std::string_view why);

    static std::filesystem::path previousOf(const std::filesystem::path& file);
    static std::filesystem::path damagedOf(const std::filesystem::path& file);
    /// A fresh temporary name for `file` (name + infix + random letters).
    static std::filesystem::path temporaryFor(const std::filesystem::path& file, const char* infix = kTemporaryInfix);
    /// Creates a file of a fresh temporary name (with `infix`) beside `file`, exclusively and not
    /// through a link, holding `content`, synced to the disk when `sync`; its path, or an empty path
    /// with the reason in `why`.
    static std::filesystem::path writeTemporary(const std::filesystem::path& file, std::string_view content,
                                                const char* infix, bool sync, std::string& why);
    /// Keeps `file` as its previous generation and renames `temporary` over it (not synced).
    static bool replaceWith(const std::filesystem::path& file, const std::filesystem::path& temporary);
    /// Whether anything stands at the path, or the open FileCommit holds a content for it.
    static bool stands(const std::filesystem::path& file);
    /// Whether a regular file (not a link, a folder or a device) stands at the path.
    static bool isRegularFile(const std::filesystem::path& file);

    /// Whether the folder exists and a file can be created in it (tried with a temporary file).
    static bool folderWritable(const std::filesystem::path& folder, std::string* why = nullptr);
    /// Turns every write of this run off (the data folder cannot be written): writes then fail
    /// at once, and their callers, who told the player once, log nothing more.
    static void setSavingOff(bool off);
    static bool savingOff();
    static void setWriteFault(WriteFault fault);
};

} // namespace engine
