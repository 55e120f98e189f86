/*
 * Reads the host values once and puts them into address patterns on request.
 */
#include "core/store/Hosts.h"

#include "core/store/OpenIniFile.h"

namespace core {

Hosts::Hosts(const os::Path& file) {
    const std::pair<const char*, const char*> shipped[] = {
        {"Site", ""},
        {"Forum", ""},
        {"Guide", ""},
        {"Baidu", "www.baidu.com"},
        {"Google", "www.google.com"},
        {"SearchGateway", ""},
        {"SearchPortal", ""},
        {"Search3721", ""},
        {"Token3721", ""},
        {"Sina", ""},
    };
    const OpenIniFile::Reader ini(file);
    // Trimmed last, so a value of spaces becomes empty and counts as not set.
    for (const auto& [key, value] : shipped)
        values_[key] = ini.value("Hosts", key).value_or(value).trimmed();
}

os::Result<QString> Hosts::fillIn(const QString& pattern) const {
    QStringList pieces = pattern.split('{');
    QStringList unset;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString key = pieces[i].section('}', 0, 0);
        if (value(key).isEmpty())
            unset << key;
        pieces[i].replace(0, key.size() + 1, value(key));
    }
    if (!unset.isEmpty())
        return os::Outcome::failure("Hosts.ini 中没有设置 " + unset.join("、") + "！");
    return pieces.join("");
}

} // namespace core
