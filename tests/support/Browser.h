#pragma once

#include "support/Support.h"

namespace test {

/// What the stand-in browser in `folder` has been started with.
QStringList recordedArguments(const os::Path& folder);

/// Makes a small program of ours the default browser, in the way of the system, and tells what it was started with.
/// The program lies in a folder with a blank and Chinese characters in its name.
class Browser {
public:
    Browser();

    /// The arguments of all its starts so far.
    QStringList addresses() const { return recordedArguments(folder_.path()); }
    QStringList waitForAddresses(int count) const;

    os::Path program() const { return program_; }

private:
    Folder folder_;
    os::Path program_;
};

/// Makes `program` the default for http, https, ftp and HTML documents.
void registerBrowser(const os::Path& program);

} // namespace test
