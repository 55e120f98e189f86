#include "classic/LoadSaveFile.h"

#include "common/TextLines.h"

#include <algorithm>

namespace classic {

using common::HasAddress;
using common::Record;

os::Outcome LoadSaveFile::LoadList() {
    if (!os::exists(file_))
        return {};
    const auto content = os::readFile(file_);
    loaded_ = content.outcome();
    if (content)
        List2 = common::readRecords(*content, common::nonEmptyLines(*content));
    fileHadRecords_ = !List2.empty();
    FillGroup();
    return loaded_;
}

os::Outcome LoadSaveFile::SaveList() {
    if (List2.empty() && (!fileHadRecords_ || !os::exists(file_)))
        return {};
    if (!loaded_)
        return loaded_;
    QByteArray content;
    common::writeRecords(content, List2);
    os::Outcome written = os::replaceFile(file_, content);
    if (written)
        fileHadRecords_ = !List2.empty();
    return written;
}

void LoadSaveFile::showCategory(char code) {
    CurrentCategoryCode = code;
    FillGroup();
}

void LoadSaveFile::FillGroup() {
    rows_.clear();
    for (size_t i = 0; i < List2.size(); ++i)
        if (List2[i].holdsAddress() && List2[i].category() == CurrentCategoryCode)
            rows_.push_back(i);
}

int LoadSaveFile::addressCount() const {
    return static_cast<int>(std::ranges::count_if(List2, &Record::holdsAddress));
}

std::optional<QString> LoadSaveFile::siteNameOf(const QString& address) const {
    const auto last = std::find_if(List2.rbegin(), List2.rend(), HasAddress(address));
    return last == List2.rend() ? std::nullopt : std::optional(last->siteName());
}

os::Outcome LoadSaveFile::add(const QString& siteName, const QString& address) {
    const auto record = Record::create(CurrentCategoryCode, siteName, address);
    if (record) {
        List2.push_back(*record);
        FillGroup();
    }
    return record.outcome();
}

void LoadSaveFile::remove(const QString& address) {
    std::erase_if(List2, HasAddress(address));
    FillGroup();
}

bool LoadSaveFile::RecordVisit(const QString& address) {
    const HasAddress hasAddress(address);
    const auto row = std::ranges::find_if(rows_, [&](size_t i) { return hasAddress(List2[i]); });
    if (row == rows_.end() || List2[*row].address() != address)
        return false;
    const auto record = List2.begin() + static_cast<std::ptrdiff_t>(*row);
    record->countVisit();
    std::rotate(record, record + 1, List2.end());
    FillGroup();
    return true;
}

} // namespace classic
