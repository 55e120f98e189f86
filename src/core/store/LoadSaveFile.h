#pragma once

#include "common/Record.h"
#include "core/store/System.h"

namespace core {

/// The open data file: its categories and records, and which of the records are listed.
///
/// Every change is saved at once. When that fails the change stays in memory, and the next save takes it along.
class LoadSaveFile {
public:
    explicit LoadSaveFile(System& system) : system_(system) {}

    /// Every record, in file order.
    const std::vector<common::Record>& records() const { return List1; }

    /// Opens the file `name` of the data folder on its first category, and converts it if it has the older format.
    /// When it cannot be opened, the file that was open stays open; `CurrentFile` tells.
    os::Outcome LoadDataFile(const QString& name);
    const QByteArray& bytesAtOpening() const { return bytesAtOpening_; }
    /// Writes nothing while there is no category.
    os::Outcome SaveDataFile();
    /// Saves again if the save of a change has failed, and writes nothing otherwise.
    os::Outcome saveUnsaved();
    /// Forgets the open file.
    void close();

    void SelectCategory(int number);
    /// Lists the records that the options and the current category ask for.
    void FillUrlList();
    int rowCount() const { return static_cast<int>(List3.size()); }
    const common::Record& recordOfRow(int row) const { return List1[List3[row]]; }
    /// What a list shows in `row`: the site name or the address.
    QString textOfRow(int row) const;

    /// The first record with `address`, or null.
    const common::Record* find(const QString& address) const;
    /// Counts one visit in the first record with `address`, if there is one.
    os::Outcome CountVisit(const QString& address);
    /// The lists stay as they are until they are filled again.
    os::Outcome addRecord(const common::Record& record);
    /// Takes out the first record with `address`, if there is one, and puts `record` last.
    os::Outcome replaceRecord(const QString& address, const common::Record& record);
    /// Deletes every record with `address`, in all categories.
    os::Outcome deleteAddress(const QString& address);

    /// These two leave the first category current.
    os::Outcome addCategory(const Category& category);
    os::Outcome deleteCurrentCategory();
    os::Outcome renameCurrentCategory(const Category& category);

    /// The bytes of a data file.
    static QByteArray format(const std::vector<Category>& categories, const std::vector<common::Record>& records);
    os::Path pathOf(const QString& name) const { return system_.path("DataFile/" + name); }

private:
    struct Content {
        QByteArray bytes;
        std::vector<Category> categories;
        std::vector<common::Record> records;
    };

    static std::optional<Content> parse(const QByteArray& bytes, bool olderFormat);
    os::Outcome convert(const QString& olderName, Content content);
    void adopt(const QString& name, Content content);
    os::Outcome saveChange();
    os::Outcome write();

    System& system_;
    QByteArray bytesAtOpening_;
    bool unsaved_ = false;
    /// The records.
    std::vector<common::Record> List1;
    /// For each row of the visible list, where its record stands in `List1`.
    std::vector<size_t> List3;
};

} // namespace core
