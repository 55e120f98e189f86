#include "support/Support.h"

#include "platform/os/CodePage.h"

#include <QDir>
#include <QFile>
#include <QTest>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    PrintTo(os::decodeGbk(bytes.left(2000)).replace('\r', "\\r").replace('\n', "\\n"), out);
}
QT_END_NAMESPACE

namespace test {

testing::AssertionResult succeeded(const os::Outcome& outcome) {
    return outcome ? testing::AssertionSuccess() : testing::AssertionFailure() << outcome.message().toStdString();
}

bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 60'000);
}

QByteArray gbk(const QString& text) {
    return os::encodeGbk(text).value();
}

QByteArray textFile(const QStringList& lines) {
    return lines.isEmpty() ? QByteArray() : gbk(lines.join("\r\n") + "\r\n");
}

QString recordLine(const QString& head, const QString& name, const QString& address) {
    return head + name.leftJustified(15) + address;
}

void writeFile(const os::Path& file, const QByteArray& content) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(content) == content.size()) << file.toStdString();
}

QByteArray contentOf(const os::Path& file) {
    const auto content = os::readFile(file);
    return content ? *content : QByteArray();
}

void copyFolder(const os::Path& from, const os::Path& to) {
    QDir().mkpath(to);
    for (const QString& name : os::listFiles(from, {"*"}))
        ASSERT_TRUE(QFile::copy(from + '/' + name, to + '/' + name));
    for (const QString& name : os::listFolders(from))
        copyFolder(from + '/' + name, to + '/' + name);
}

Folder::Folder() : directory_(QDir::tempPath() + "/我的 程序-XXXXXX") {}

QStringList Folder::entries(const QString& subfolder) const {
    return QDir(*this / subfolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void Folder::blockSaving(const QString& subfolder, const QString& scratchName) const {
    ASSERT_TRUE(QDir(*this / subfolder).mkpath(scratchName));
}

void Folder::allowSaving(const QString& subfolder, const QString& scratchName) const {
    ASSERT_TRUE(QDir(*this / subfolder).rmdir(scratchName));
}

} // namespace test
