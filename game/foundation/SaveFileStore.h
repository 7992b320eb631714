#pragma once
// The files behind the save store. Each save file has a plain path ending in ".json" and an
// enciphered twin, the same path with every ".json" turned into ".dat". Reads prefer the twin and
// fall back to the plain file. Writes replace the target atomically (a temporary file beside it,
// then a rename), so a write cut short leaves the previous file readable. A file that exists but
// cannot be read, deciphered or parsed is logged and copied aside to its name + ".bad" before the
// caller hears of it, so the next save cannot destroy what may still be rescued.
#include "game/foundation/SaveFileResult.h"

#include <string>
#include <string_view>

class SaveFileStore
{
public:
    static constexpr const char* kPlainExtension = ".json";
    static constexpr const char* kEncryptedExtension = ".dat";
    static constexpr const char* kDamagedSuffix = ".bad";

    static std::string twinOf(const std::string& plainPath);
    static bool exists(const std::string& plainPath);
    /// The deciphered twin when it exists, else the plain file, else Missing.
    static SaveFileText read(const std::string& plainPath);
    /// Enciphered to the twin, or as plain text to the plain path; the other file is left alone.
    static SaveWriteStatus write(const std::string& plainPath, std::string_view text, bool encipher);
    /// Deletes the file, and the twin too when the path ends in "json".
    static void remove(const std::string& path);
    /// Logs why the file is refused and copies it to its name + ".bad" (replacing an older copy).
    static void keepAside(const std::string& file, std::string_view why);
};
