#include "support/linux/FirefoxProfile.h"

#include "support/Support.h"

#include <QDir>

#include <lz4.h>

namespace test {

QByteArray firefoxSession(const QByteArray& json) {
    const qint32 size = json.size();
    QByteArray packed(LZ4_compressBound(size), '\0');
    packed.resize(LZ4_compress_default(json.constData(), packed.data(), size, packed.size()));
    return QByteArray("mozLz40\0", 8) + QByteArray(reinterpret_cast<const char*>(&size), sizeof size) + packed;
}

void installFirefoxProfile(const QString& name, const QByteArray& session, qint64 owner) {
    const os::Path profile = QDir::homePath() + "/.mozilla/firefox/" + name;
    writeFile(profile + "/sessionstore-backups/recovery.jsonlz4", session);
    EXPECT_TRUE(QFile::link("127.0.1.1:+" + QString::number(owner), profile + "/lock"));
}

} // namespace test
