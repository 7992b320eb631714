#pragma once
// The outcomes of the save-file store: a read gives the text or record, or says that nothing is
// there or that what is there cannot be read; a write says whether it reached the disk.
#include <string>

enum class SaveReadStatus
{
    Loaded,
    /// Neither the enciphered twin nor the plain file exists (or the file type has no path).
    Missing,
    /// A file exists but does not read, decipher or parse; it has been logged and kept aside.
    Damaged
};

enum class SaveWriteStatus
{
    Written,
    /// Nothing needed writing (an unchanged store).
    Unchanged,
    /// Saving is stopped (SaveLoadManager::STOP_SAVING); the write was dropped.
    Stopped,
    /// No file to write to (file type Undefined, no scene id, no save component).
    NoPath,
    /// The file could not be written or enciphered; the previous file is untouched.
    Failed
};

/// The text of a save file as read: the deciphered twin, or else the plain file.
struct SaveFileText
{
    SaveReadStatus status = SaveReadStatus::Missing;
    std::string text;
    /// The file that was read (twin or plain); empty when none exists.
    std::string source;
    /// Why a damaged file was refused; names no content.
    std::string error;

    bool loaded() const { return status == SaveReadStatus::Loaded; }
};

/// A record read from a save file; on Missing or Damaged `record` holds the type's defaults.
template <class T> struct SaveFileRecord
{
    SaveReadStatus status = SaveReadStatus::Missing;
    T record{};
    std::string error;

    bool loaded() const { return status == SaveReadStatus::Loaded; }
};
