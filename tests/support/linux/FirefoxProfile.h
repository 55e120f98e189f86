#pragma once

#include <QString>

namespace test {

/// `json` packed as Firefox packs its list of open tabs.
QByteArray firefoxSession(const QByteArray& json);

/// Makes the home folder look as if the process `owner` were a Firefox with this session.
void installFirefoxProfile(const QString& name, const QByteArray& session, qint64 owner);

} // namespace test
