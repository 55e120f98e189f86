#pragma once

#include "platform/os/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

namespace test {

/// For EXPECT_TRUE: shows the failure's message.
testing::AssertionResult succeeded(const os::Outcome& outcome);

/// Runs the event loop until `condition` holds. False when it still does not after a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

QByteArray gbk(const QString& text);
/// A text file as the programs write it: GBK, every line ended by CR LF.
QByteArray textFile(const QStringList& lines);
/// An address record. `head` is the visit digit, the visit counter and the category code.
QString recordLine(const QString& head, const QString& name, const QString& address);

/// Creates the folders above `file` as well.
void writeFile(const os::Path& file, const QByteArray& content);
/// Empty when there is no such file.
QByteArray contentOf(const os::Path& file);
void copyFolder(const os::Path& from, const os::Path& to);

/// A temporary folder with a blank and Chinese characters in its name.
class Folder {
public:
    Folder();

    os::Path path() const { return directory_.path(); }
    os::Path operator/(const QString& name) const { return path() + '/' + name; }

    void write(const QString& name, const QByteArray& content) const { writeFile(*this / name, content); }
    QByteArray read(const QString& name) const { return contentOf(*this / name); }
    QStringList entries(const QString& subfolder = {}) const;

    /// Makes every save in `subfolder` fail, also for root, by taking the name of the scratch file.
    void blockSaving(const QString& subfolder, const QString& scratchName = "saving.new") const;
    void allowSaving(const QString& subfolder, const QString& scratchName = "saving.new") const;

private:
    QTemporaryDir directory_;
};

} // namespace test
