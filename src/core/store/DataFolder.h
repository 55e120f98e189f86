#pragma once

#include "core/store/LoadSaveFile.h"

namespace core {

/// The folder DataFile: which data files there are, and which one is open.
class DataFolder {
public:
    DataFolder(System& system, LoadSaveFile& store) : system_(system), store_(store) {}

    /// Lists the files, opens `wanted` or else the first one, and copies it to the folder Back.
    os::Outcome openAtStart(const QString& wanted);

    /// Opens a listed file, now and at the next start.
    os::Outcome choose(const QString& name);

    /// Whether a file of the current format has this stem already.
    bool isTaken(const QString& stem) const;
    /// Creates an empty file and opens it.
    os::Outcome create(const QString& stem);

    /// Deletes the open file and opens the first one that remains.
    os::Outcome deleteCurrent();

private:
    os::Outcome backUp() const;

    System& system_;
    LoadSaveFile& store_;
};

} // namespace core
