#pragma once

#include "common/Record.h"
#include "platform/os/Files.h"

namespace classic {

/// Tavrelo's addresses. FileList.dat is read once, at the start, and written at the end.
class LoadSaveFile {
public:
    explicit LoadSaveFile(const os::Path& folder) : file_(os::locate(folder, "FileList.dat")) {}

    /// A missing file is an empty store. One that cannot be read is never written afterwards.
    os::Outcome LoadList();
    /// An empty store creates no file, and empties one only of records that this run has deleted.
    os::Outcome SaveList();

    void showCategory(char code);
    /// The rows are the addresses of the category on show.
    int rowCount() const { return static_cast<int>(rows_.size()); }
    QString addressOfRow(int row) const { return List2[rows_[row]].address(); }
    /// In all categories.
    int addressCount() const;
    /// Of the last record with `address`, in any category; nothing when there is none.
    std::optional<QString> siteNameOf(const QString& address) const;

    /// Into the category on show.
    os::Outcome add(const QString& siteName, const QString& address);
    /// From all categories.
    void remove(const QString& address);
    /// Counts a visit in the first row with exactly this address and moves its record to the end.
    /// False when there is no such row.
    bool RecordVisit(const QString& address);

private:
    void FillGroup();

    os::Path file_;
    os::Outcome loaded_;
    /// When this run last read or wrote it.
    bool fileHadRecords_ = false;
    char CurrentCategoryCode = 'A';
    /// The records, in file order.
    std::vector<common::Record> List2;
    /// For each row, where its record stands in `List2`.
    std::vector<size_t> rows_;
};

} // namespace classic
