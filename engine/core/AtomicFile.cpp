/*
 * Replaces whole files by writing a temporary sibling and renaming it over the target, and reads
 * them back with a fall-back to the generation before. A write passes the off switch and the fault
 * hook, is then offered to FileCommit, and replaces the target here only when that does not take
 * it. Reads ask FileCommit first as well, so a staged content or deletion hides what is on the
 * disk. The switch, the hook and the last error sit in one static state shared by all calls.
 */
#include "engine/core/AtomicFile.h"

#include "engine/core/FileCommit.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

struct WriteState
{
    bool savingOff = false;
    AtomicFile::WriteFault fault;
    // The reason of the latest failure; a write that succeeds does not clear it, so it means
    // something only after a false result.
    std::string lastError;
};

// Built on first use, so a call made during static initialisation finds it ready.
WriteState& state()
{
    static WriteState s;
    return s;
}

// Reads errno, so it has to run before a close or unlink that may overwrite it.
std::string errnoText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

std::string randomLetters()
{
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string letters(8, 'a');
    // sizeof also counts the closing NUL: 63 - 1 = 62 characters, so the index stays within 0 to
    // 61.
    for (char& c : letters)
        c = kLetters[generator() % (sizeof kLetters - 1)];
    return letters;
}

// Appends to the whole name, extension included: save.json with .prev gives save.json.prev.
fs::path withSuffix(const fs::path& file, const char* suffix)
{
    fs::path out = file;
    out += suffix;
    return out;
}

bool isRegularFile(const fs::path& file)
{
    struct stat info
    {
    };
    // lstat looks at a link itself, so a link to a regular file does not count as one.
    return ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Counts a link too, even one whose target is gone.
bool standsAt(const fs::path& file)
{
    struct stat info
    {
    };
    return ::lstat(file.c_str(), &info) == 0;
}

// A rename changes the folder's entries, so the folder itself is synced to make it last through a
// power loss. Failures are ignored, because the new file is already in place by then.
void syncFolder(const fs::path& file)
{
    // A bare file name has no parent path; its folder is the working directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, std::string_view content)
{
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0)
    {
        // write may take only a part: of 10 bytes with n = 4, data moves on by 4 and 6 are left. A
        // call interrupted by a signal is repeated.
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, so the loop cannot spin without progress.
        if (n <= 0)
            return false;
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

/// The current regular file becomes the previous generation; it stays in place itself (a hard
/// link, or a copy where links are not possible), so a kill at any point leaves a current file.
void keepPreviousGeneration(const fs::path& file)
{
    // A missing file, a link or a folder is no generation worth keeping; the older one then stays
    // as it is.
    if (!isRegularFile(file))
        return;
    const fs::path previous = AtomicFile::previousOf(file);
    fs::path staged;
    // link() does not replace an existing name, so the link is made under a temporary name first
    // and renamed over the previous generation afterwards. That one therefore stays until its
    // successor is complete. A name already taken leads to another attempt; other errors end the
    // loop and lead to the copy.
    for (int attempt = 0; attempt < 16 && staged.empty(); ++attempt)
    {
        const fs::path candidate = AtomicFile::temporaryFor(previous);
        if (::link(file.c_str(), candidate.c_str()) == 0)
            staged = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (staged.empty())
    {
        // The reason is dropped: a generation that cannot be kept does not stop the write of the
        // new content.
        std::string why;
        if (auto content = AtomicFile::read(file))
            staged = AtomicFile::writeTemporary(previous, *content, AtomicFile::kTemporaryInfix, true, why);
    }
    if (!staged.empty() && std::rename(staged.c_str(), previous.c_str()) != 0)
        ::unlink(staged.c_str());
}
} // namespace

fs::path AtomicFile::temporaryFor(const fs::path& file, const char* infix)
{
    return withSuffix(file, (std::string(infix) + randomLetters()).c_str());
}

fs::path AtomicFile::writeTemporary(const fs::path& file, std::string_view content, const char* infix, bool sync,
                                    std::string& why)
{
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        const fs::path tmp = temporaryFor(file, infix);
        // O_EXCL fails on an existing name, so nobody else's file is overwritten; the loop then
        // draws another name, up to 16 times.
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
        {
            why = errnoText("the temporary file cannot be created");
            return {};
        }
        bool ok = writeAll(fd, content);
        // The reason is taken here, while errno still belongs to the failed write.
        why = ok ? "" : errnoText("the temporary file cannot be written");
        if (ok && sync && ::fsync(fd) != 0)
            ok = false, why = errnoText("the temporary file cannot be synced");
        // close can report a late write error, so it counts as well; testing ok keeps the first
        // reason when something failed before.
        if (::close(fd) != 0 && ok)
            ok = false, why = errnoText("the temporary file cannot be closed");
        if (ok)
            return tmp;
        ::unlink(tmp.c_str());
        return {};
    }
    why = "no unique temporary name was found";
    return {};
}

bool AtomicFile::replaceWith(const fs::path& file, const fs::path& temporary)
{
    // Must come before the rename, which takes the old content's name away; afterwards there would
    // be nothing left to link or copy.
    keepPreviousGeneration(file);
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

bool AtomicFile::isRegularFile(const fs::path& file)
{
    // The qualification picks the free function; the bare name would find this method and recurse
    // without end.
    return engine::isRegularFile(file);
}

bool AtomicFile::stands(const fs::path& file)
{
    // Asked first, because a file staged for deletion may still be on the disk.
    if (FileCommit::deletionStaged(file))
        return false;
    return standsAt(file) || FileCommit::staged(file);
}

fs::path AtomicFile::previousOf(const fs::path& file)
{
    return withSuffix(file, kPreviousSuffix);
}

fs::path AtomicFile::damagedOf(const fs::path& file)
{
    return withSuffix(file, kDamagedSuffix);
}

const std::string& AtomicFile::lastWriteError()
{
    return state().lastError;
}

bool AtomicFile::write(const fs::path& file, std::string_view content)
{
    WriteState& s = state();
    // The comma stores the reason and then returns false; the returns below use the same form.
    if (s.savingOff)
        return s.lastError = "saving is off for this run", false;
    if (s.fault)
        if (std::string why = s.fault(file); !why.empty())
            return s.lastError = why, false;
    // The error is not looked at here: a folder that could not be made shows up when the temporary
    // file is created.
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    // When FileCommit takes the content, the caller gets true without a temporary file or rename
    // here.
    if (FileCommit::stage(file, content))
        return true;
    std::string why;
    const fs::path tmp = writeTemporary(file, content, kTemporaryInfix, true, why);
    if (tmp.empty())
        return s.lastError = why, false;
    if (!replaceWith(file, tmp))
    {
        // The message is built before the unlink, which could change errno.
        s.lastError = errnoText("the file cannot be replaced");
        ::unlink(tmp.c_str());
        return false;
    }
    FileCommit::stepDone();
    syncFolder(file);
    return true;
}

FileRead AtomicFile::readFile(const fs::path& file)
{
    FileRead result;
    result.source = file;
    if (const std::string* staged = FileCommit::staged(file))
    {
        result.status = FileRead::Status::Loaded;
        result.content = *staged;
        return result;
    }
    // The result still has its initial status, Missing.
    if (FileCommit::deletionStaged(file))
        return result;
    struct stat info
    {
    };
    if (::lstat(file.c_str(), &info) != 0)
        return result;
    // Something stands at the path from here on, so each early return below means Refused; the
    // status turns to Loaded only after the end of the file is reached.
    result.status = FileRead::Status::Refused;
    if (!S_ISREG(info.st_mode))
    {
        result.why = S_ISLNK(info.st_mode)   ? "a link stands in its place"
                     : S_ISDIR(info.st_mode) ? "a folder stands in its place"
                                             : "it is not a regular file";
        return result;
    }
    // O_NONBLOCK: should a pipe be swapped in after the check, opening it does not wait for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result.why = errnoText("it cannot be opened"), result;
    // Checks the opened file itself, since the path may have changed hands between lstat and open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        return result.why = "it is not a regular file", result;
    }
    char buffer[65536];
    for (;;)
    {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // The content may already hold a part of the file, so callers have to go by the status.
        if (n < 0)
        {
            result.why = errnoText("it cannot be read");
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        result.content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.status = FileRead::Status::Loaded;
    return result;
}

std::optional<std::string> AtomicFile::read(const fs::path& file)
{
    FileRead read = readFile(file);
    if (!read.loaded())
        return std::nullopt;
    return std::move(read.content);
}

namespace
{
/// Whether a file's fall-back to its previous generation is news: told once a run, however often
/// the file is read until its next write (always when no engine runs).
bool firstFallBack(const fs::path& file)
{
    struct Told
    {
        std::set<std::string> files;
    };
    // Without an engine there is no process state to remember the file in.
    if (!Engine::currentOrNull())
        return true;
    // insert reports true only when the path was not in the set yet.
    return processState<Told>().files.insert(file.string()).second;
}

FileRead readChecked(const fs::path& file, const AtomicFile::Check& check)
{
    FileRead read = AtomicFile::readFile(file);
    // An empty check accepts every content. A refusal also clears the content, so rejected data
    // does not travel on.
    if (read.loaded() && check)
        if (std::string why = check(read.content); !why.empty())
        {
            read.status = FileRead::Status::Refused;
            read.why = std::move(why);
            read.content.clear();
        }
    return read;
}
} // namespace

// With a damaged save and a good save.prev, save is renamed to save.bad, and the content of
// save.prev is returned with fromPrevious set. Without a usable previous generation the result is
// not loaded, and its status says whether something was refused.
FileRead AtomicFile::readGenerations(const fs::path& file, const Check& check)
{
    FileRead current = readChecked(file, check);
    if (current.loaded())
        return current;
    // Only a refused file is moved; a missing one leaves nothing to rescue.
    if (current.status == FileRead::Status::Refused)
        moveAside(file, current.why);
    const fs::path previousFile = previousOf(file);
    FileRead previous = readChecked(previousFile, check);
    if (previous.loaded())
    {
        if (firstFallBack(file))
            Log::warning(file.filename().string() + ": the previous generation " + previousFile.filename().string() +
                         " is read instead");
        previous.fromPrevious = true;
        return previous;
    }
    if (previous.status == FileRead::Status::Refused)
        moveAside(previousFile, previous.why);
    // The current file's answer tells the caller whether anything stood there at all.
    if (current.status == FileRead::Status::Missing && previous.status == FileRead::Status::Refused)
        return previous;
    return current;
}

void AtomicFile::moveAside(const fs::path& file, std::string_view why)
{
    const fs::path aside = damagedOf(file);
    std::error_code ec;
    // rename cannot put a file over a folder, so a folder of that name goes first. symlink_status
    // keeps a link to a folder from counting as one.
    if (fs::is_directory(fs::symlink_status(aside, ec)))
        fs::remove_all(aside, ec);
    const bool moved = standsAt(file) && std::rename(file.c_str(), aside.c_str()) == 0;
    Log::error(file.filename().string() + " cannot be read (" + std::string(why) + "); " +
               (moved ? "it is kept as " + aside.filename().string() : std::string("it could not be moved aside")));
}

bool AtomicFile::folderWritable(const fs::path& folder, std::string* why)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
    {
        if (why)
            *why = "it is not a folder";
        return false;
    }
    std::string reason;
    // Creates and syncs an empty file, because permission bits alone do not reveal a read-only
    // file system.
    const fs::path probe = writeTemporary(folder / ".probe", "", kTemporaryInfix, true, reason);
    if (probe.empty())
    {
        if (why)
            *why = reason;
        return false;
    }
    ::unlink(probe.c_str());
    return true;
}

void AtomicFile::setSavingOff(bool off)
{
    state().savingOff = off;
}

bool AtomicFile::savingOff()
{
    return state().savingOff;
}

// An empty function removes the hook, since write() tests it before calling.
void AtomicFile::setWriteFault(WriteFault fault)
{
    state().fault = std::move(fault);
}

} // namespace engine
