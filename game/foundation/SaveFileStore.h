#pragma once
// The files behind the save store. Each save file has a plain path ending in ".json" and an
// enciphered twin, the same path with the name's ".json" turned into ".dat". Reads prefer the twin and
// fall back to the plain file. Writes replace the target atomically and keep the previous
// generation beside it (name + ".prev"; see engine::AtomicFile). A file that exists but cannot be
// read, deciphered or parsed is logged and moved aside to its name + ".bad", and its previous
// generation is read instead; only when neither reads does the caller hear Damaged.
#include "game/foundation/SaveFileResult.h"

#include <functional>
#include <string>
#include <string_view>

class SaveFileStore
{
public:
    static constexpr const char* kPlainExtension = ".json";
    static constexpr const char* kEncryptedExtension = ".dat";
    static constexpr const char* kDamagedSuffix = ".bad";

    static std::string twinOf(const std::string& plainPath);
    /// Judges a deciphered text: empty when it is taken, else why it is refused.
    using Check = std::function<std::string(const std::string& text)>;

    /// Whether anything stands at the twin or the plain path, or at their previous generations.
    static bool exists(const std::string& plainPath);
    /// The deciphered twin when it exists, else the plain file, else Missing; each read through
    /// its previous generation when the file itself is refused.
    static SaveFileText read(const std::string& plainPath, const Check& check = {});
    /// Enciphered to the twin, or as plain text to the plain path; the other file is left alone.
    static SaveWriteStatus write(const std::string& plainPath, std::string_view text, bool encipher);
    /// Deletes the file, and the twin too when the path ends in "json", with their generations.
    static void remove(const std::string& path);
    /// Logs why the file is refused and moves it to its name + ".bad" (replacing an older one).
    static void keepAside(const std::string& file, std::string_view why);
};
