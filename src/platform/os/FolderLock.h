#pragma once

#include "platform/os/Files.h"

#include <memory>

namespace os {

/// Marks a folder as in use by a program. The system takes the mark away when the process ends, however it ends; no
/// started program inherits it, and nothing is written for it.
class FolderLock {
public:
    /// Programs of different names do not see each other's marks.
    FolderLock(const Path& folder, const QString& program);

    /// Another copy of the program was there first, and this one holds nothing. False also where the folder cannot
    /// be locked at all.
    bool isHeldElsewhere() const { return heldElsewhere_; }

private:
    std::shared_ptr<void> mark_;
    bool heldElsewhere_ = false;
};

} // namespace os
