/*
 * Holds the open data file in memory and writes it back whole after a change. parse turns bytes
 * into categories and records, adopt makes them current, and format produces the text that write
 * puts on disk. List1 holds the records and List3 the indices of those in view, so a change that
 * shifts records must be followed by FillUrlList. unsaved_ stays set when a write fails, which
 * lets saveUnsaved try again.
 */
#include "core/store/LoadSaveFile.h"

#include "common/TextLines.h"

#include <algorithm>

namespace core {

using common::HasAddress;
using common::Record;

namespace {

/// The older format has no count line, and always this many categories.
constexpr size_t olderCategoryCount = 11;

// Trimmed because format writes the count between blanks, as in " 11 ". A count above
// mostCategories is refused, as is text that is no number.
std::optional<size_t> parseCount(QByteArrayView line) {
    bool isNumber = false;
    const size_t count = line.toByteArray().trimmed().toUInt(&isNumber);
    return isNumber && count <= System::mostCategories ? std::optional(count) : std::nullopt;
}

} // namespace

std::optional<LoadSaveFile::Content> LoadSaveFile::parse(const QByteArray& bytes, bool olderFormat) {
    const std::vector<QByteArrayView> allLines = common::nonEmptyLines(bytes);
    std::span lines(allLines);
    if (lines.empty())
        return std::nullopt;

    // An older file may have fewer lines than categories; the rest get numbered names below. With
    // 9 lines, 分类10 and 分类11 are added.
    size_t names = std::min(olderCategoryCount, lines.size());
    if (!olderFormat) {
        const auto count = parseCount(lines.front());
        lines = lines.subspan(1);
        if (!count || *count > lines.size())
            return std::nullopt;
        names = *count;
    }

    Content content{bytes, {}, {}};
    for (const QByteArrayView line : lines.first(names))
        content.categories.push_back({line.toByteArray()});
    while (olderFormat && content.categories.size() < olderCategoryCount)
        content.categories.push_back({*common::encodeLine("分类" + QString::number(content.categories.size() + 1))});

    lines = lines.subspan(names);
    // Some files hold a single blank in the place of a first record.
    if (!olderFormat && !lines.empty() && lines.front() == " ")
        lines = lines.subspan(1);
    content.records = common::readRecords(bytes, lines);
    return content;
}

QByteArray LoadSaveFile::format(const std::vector<Category>& categories, const std::vector<Record>& records) {
    QByteArray bytes = ' ' + QByteArray::number(static_cast<int>(categories.size())) + ' ';
    bytes.append(common::lineEnd);
    for (const Category& category : categories)
        bytes.append(category.line).append(common::lineEnd);
    common::writeRecords(bytes, records);
    return bytes;
}

os::Outcome LoadSaveFile::LoadDataFile(const QString& name) {
    const auto bytes = os::readFile(pathOf(name));
    if (!bytes)
        return bytes.outcome();
    const bool olderFormat = name.endsWith(".wfe");
    auto content = parse(*bytes, olderFormat);
    // Nothing has been changed up to here, so after a failure the file that was open stays open.
    if (!content)
        return os::readFailure(pathOf(name), "文件是空的或已损坏");
    if (olderFormat)
        return convert(name, std::move(*content));
    adopt(name, std::move(*content));
    return {};
}

os::Outcome LoadSaveFile::convert(const QString& olderName, Content content) {
    // Taken now, because olderName may refer to the very list entry that gets the new name below,
    // as when deleteCurrent passes the first one. Worked out later, the path would lead to the new
    // file, and that would be removed.
    const os::Path olderFile = pathOf(olderName);
    const QString stem = olderName.chopped(4);
    QString name = stem + ".wf3";
    // If my.wf3 exists, my2.wf3 is tried, then my3.wf3, so an existing file is not overwritten.
    for (int number = 2; os::exists(pathOf(name)); ++number)
        name = stem + QString::number(number) + ".wf3";
    // The bytes become those of the new format, since adopt keeps them for the backup. The records
    // still hold a share of the older bytes that they point into.
    content.bytes = format(content.categories, content.records);
    if (auto written = os::replaceFile(pathOf(name), content.bytes); !written)
        return written;

    adopt(name, std::move(content));
    if (const qsizetype slot = system_.FileName.indexOf(olderName); slot >= 0)
        system_.FileName[slot] = name;
    os::Outcome outcome = system_.saveSetting("FilePath", name);
    // The old file goes last: until the new one is on disk it is the only copy.
    outcome.include(os::removeFile(olderFile));
    return outcome;
}

void LoadSaveFile::adopt(const QString& name, Content content) {
    system_.CurrentFile = name;
    system_.CategoryName = std::move(content.categories);
    List1 = std::move(content.records);
    bytesAtOpening_ = content.bytes;
    unsaved_ = false;
    SelectCategory(1);
}

void LoadSaveFile::close() {
    adopt(System::noFile.toString(), {});
}

os::Outcome LoadSaveFile::SaveDataFile() {
    // Without categories nothing is written and the result is a success. This also keeps a closed
    // store from writing a file.
    return system_.CategoryCount() == 0 ? os::Outcome() : write();
}

os::Outcome LoadSaveFile::saveUnsaved() {
    return unsaved_ ? write() : os::Outcome();
}

os::Outcome LoadSaveFile::saveChange() {
    if (system_.CategoryCount() > 0)
        unsaved_ = true;
    return SaveDataFile();
}

os::Outcome LoadSaveFile::write() {
    os::Outcome written = os::replaceFile(pathOf(system_.CurrentFile), format(system_.CategoryName, List1));
    if (written)
        unsaved_ = false;
    return written;
}

void LoadSaveFile::SelectCategory(int number) {
    // The slot shownCategory holds the code of the chosen category, and FillUrlList filters by it.
    system_.CategoryCode[System::shownCategory] = system_.CategoryCode[number];
    FillUrlList();
}

void LoadSaveFile::FillUrlList() {
    const char shown = system_.CategoryCode[System::shownCategory];
    List3.clear();
    // 1 shows the whole file and 0 the chosen category; with another value the list stays empty.
    for (size_t i = 0; i < List1.size(); ++i)
        if (system_.OptShowAll == 1 || (system_.OptShowAll == 0 && List1[i].category() == shown))
            List3.push_back(i);
}

QString LoadSaveFile::textOfRow(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return system_.OptChineseNames == 1 ? recordOfRow(row).siteName() : recordOfRow(row).address();
}

const Record* LoadSaveFile::find(const QString& address) const {
    const auto found = std::ranges::find_if(List1, HasAddress(address));
    return found == List1.end() ? nullptr : &*found;
}

os::Outcome LoadSaveFile::CountVisit(const QString& address) {
    const auto found = std::ranges::find_if(List1, HasAddress(address));
    return found != List1.end() && found->countVisit() ? saveChange() : os::Outcome();
}

os::Outcome LoadSaveFile::addRecord(const Record& record) {
    // Appending shifts no record, so the indices in List3 stay valid.
    List1.push_back(record);
    return saveChange();
}

os::Outcome LoadSaveFile::replaceRecord(const QString& address, const Record& record) {
    if (const auto old = std::ranges::find_if(List1, HasAddress(address)); old != List1.end())
        List1.erase(old);
    List1.push_back(record);
    FillUrlList();
    return saveChange();
}

os::Outcome LoadSaveFile::deleteAddress(const QString& address) {
    const size_t deleted = std::erase_if(List1, HasAddress(address));
    FillUrlList();
    return deleted > 0 ? saveChange() : SaveDataFile();
}

os::Outcome LoadSaveFile::addCategory(const Category& category) {
    system_.CategoryName.push_back(category);
    SelectCategory(1);
    return saveChange();
}

os::Outcome LoadSaveFile::deleteCurrentCategory() {
    const int deleted = system_.currentCategory();
    const auto& codes = system_.CategoryCode;

    // Records know their category by its position, so those of the later categories move down one code. They go
    // to the end, category by category, each in reverse order.
    std::vector<Record> List4;
    // Copies are changed here, while List1 still has the old codes. Deleting category 2 of 4
    // copies the records of 3 with code 2 and those of 4 with code 3.
    for (int later = deleted + 1; later <= system_.CategoryCount(); ++later)
        for (auto record = List1.rbegin(); record != List1.rend(); ++record)
            if (record->category() == codes[later])
                List4.emplace_back(*record).setCategory(codes[later - 1]);
    // Removes the deleted category's records and the old versions of the copied ones in one pass.
    // The comparison relies on codes that rise with the category number.
    std::erase_if(List1, [&](const Record& record) {
        return record.category() >= codes[deleted] && record.category() <= codes[system_.CategoryCount()];
    });
    List1.insert(List1.end(), List4.begin(), List4.end());

    system_.CategoryName.erase(system_.CategoryName.begin() + deleted - 1);
    SelectCategory(1);
    unsaved_ = true;
    // Not saveChange: with the last category gone it would write nothing, and the deleted category
    // would be back at the next opening.
    return write();
}

os::Outcome LoadSaveFile::renameCurrentCategory(const Category& category) {
    // Records carry the category's code and not its name, so none needs changing.
    system_.CategoryName[system_.currentCategory() - 1] = category;
    return saveChange();
}

} // namespace core
