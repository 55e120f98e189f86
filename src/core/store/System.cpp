/*
 * Keeps the numbering of the categories and moves the options between memory and Options.ini.
 * Reading takes one pass over the file for all keys, while each setting is written on its own.
 * Settings that could not be written wait in `unsavedSettings_` until the next saveSetting.
 */
#include "core/store/System.h"

#include "core/store/OpenIniFile.h"

#include <numeric>

namespace core {

System::System(const os::Path& folder)
    : programFolder(folder), OptionsIniPath(path("Options.ini")), hosts(path("Hosts.ini")) {
    InitCategoryCodes();
}

void System::InitCategoryCodes() {
    // Slots 1 to 20 get 'A' to 'T'. The end is exclusive, so slot 21, the category on show, keeps
    // its value; with 'C' there, currentCategory gives 3.
    std::iota(&CategoryCode[1], &CategoryCode[shownCategory], 'A');
}

QString System::currentCategoryName() const {
    // value() gives an empty string for a position outside the list, so having no category needs
    // no test.
    return categoryNames().value(currentCategory() - 1);
}

QStringList System::categoryNames() const {
    QStringList names;
    for (const Category& category : CategoryName)
        names << category.name();
    return names;
}

bool System::readOptions() {
    const std::pair<const char*, int&> options[] = {
        {"Set1", OptShowAll},        {"Set2", OptChineseNames},   {"Set3", OptOnTop},
        {"Set4", OptToolbarAtStart}, {"Set5", OptMinAfterBrowse}, {"Set6", NewsKind},
    };
    const OpenIniFile::Reader settings(OptionsIniPath);
    for (const auto& [key, option] : options) {
        const auto value = settings.value("System", key);
        // The options before the missing one have already been changed by then. A value that is no
        // number becomes 0.
        if (!value)
            return false;
        option = value->toInt();
    }
    const auto edition = settings.value("main", "Edition");
    Edition = edition.value_or(QString());
    return edition.has_value();
}

std::optional<QString> System::readSetting(const QString& key) const {
    return OpenIniFile::ReadIniValue(OptionsIniPath, "System", key);
}

os::Outcome System::saveSetting(const QString& key, const QString& value) {
    if (!OpenIniFile::canHold(value))
        return os::writeFailure(OptionsIniPath, "无法记录这个名称：" + value);

    // A newer value replaces one still waiting under the same key. An entry is erased only after
    // its write succeeds, so a failure leaves it for the next call. Values that canHold refuses
    // never get in, as they would hold up the rest.
    unsavedSettings_[key] = value;
    while (!unsavedSettings_.isEmpty()) {
        const auto next = unsavedSettings_.cbegin();
        if (auto written = OpenIniFile::WriteIniValue(OptionsIniPath, "System", next.key(), next.value()); !written)
            return written;
        unsavedSettings_.erase(next);
    }
    return {};
}

} // namespace core
