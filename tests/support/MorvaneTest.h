#pragma once

#include "app/Morvane.h"
#include "support/Browser.h"
#include "support/User.h"

namespace test {

/// A program folder with the shipped skins and this data file, "a.wf3":
///
///     甲: 一 http://a1, 二 http://a2, 一 http://a3 (7 visits)     乙: 独 http://b1     丙: nothing
class MorvaneTest : public testing::Test {
protected:
    MorvaneTest();
    /// Fails the test when a message came up that it did not ask about.
    void TearDown() override;

    /// Starts the program, or starts it afresh.
    void start();
    void setOption(const QString& key, const QString& value);
    void setHosts(const QStringList& lines);
    QString option(const QString& key) const;

    core::frmMain& main() const { return morvane->main; }
    compact::frmSmall& bar() const { return morvane->bar; }
    core::frmOption& dialog() const { return *morvane->menus.dialog(); }
    const core::ImageStore& images() const { return morvane->program.images; }

    void pickCategory(int row);
    QByteArray saved() const { return folder.read("DataFile/a.wf3"); }
    /// The data file's categories, followed by `records`.
    static QByteArray fileWith(const QStringList& records);

    const QString a1 = recordLine("932767A", "一", "http://a1");
    const QString a2 = recordLine("932767A", "二", "http://a2");
    const QString a3 = recordLine("932760A", "一", "http://a3");
    const QString b1 = recordLine("932767B", "独", "http://b1");

    Folder folder;
    Browser browser;
    User user;
    std::optional<int> exitCode;
    std::unique_ptr<app::Morvane> morvane;
};

} // namespace test
