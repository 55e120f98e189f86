#include "support/MorvaneTest.h"

#include "core/store/OpenIniFile.h"

namespace test {

MorvaneTest::MorvaneTest() {
    copyFolder(SHIPPED_FILES "/Skin", folder / "Skin");
    folder.write("Options.ini", contentOf(SHIPPED_FILES "/Options.ini"));
    setOption("FilePath", "a.wf3");
    folder.write("DataFile/a.wf3", fileWith({a1, a2, a3, b1}));
}

void MorvaneTest::TearDown() {
    EXPECT_EQ(user.messages(), QStringList());
}

void MorvaneTest::start() {
    morvane.reset();
    exitCode.reset();
    morvane = std::make_unique<app::Morvane>(folder.path(), [this](int code) { exitCode = code; });
    const bool running = morvane->start();
    EXPECT_EQ(running, !exitCode);
}

void MorvaneTest::setOption(const QString& key, const QString& value) {
    EXPECT_TRUE(succeeded(core::OpenIniFile::WriteIniValue(folder / "Options.ini", "System", key, value)));
}

void MorvaneTest::setHosts(const QStringList& lines) {
    folder.write("Hosts.ini", textFile(QStringList{"[Hosts]"} + lines));
}

QString MorvaneTest::option(const QString& key) const {
    return core::OpenIniFile::TryReadIniValue(folder / "Options.ini", "System", key);
}

void MorvaneTest::pickCategory(int row) {
    user.click(main().ImgFrmTxtR2);
    user.click(main().TxtFileName.at(row));
}

QByteArray MorvaneTest::fileWith(const QStringList& records) {
    return textFile(QStringList{" 3 ", "甲", "乙", "丙"} + records);
}

} // namespace test
