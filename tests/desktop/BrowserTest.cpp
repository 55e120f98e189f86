/*
 * Runs the installed programs on a virtual screen with real Chromium and Firefox, and checks that
 * each visit requests its page exactly once. A local web server supplies the pages and counts the
 * requests, while os::openPages() tells which pages the browser has written down. The fixture's
 * constructor registers the browser and sets the environment before a test starts a program,
 * because child processes inherit that environment.
 */
#include "desktop/Desktop.h"
#include "platform/os/OpenPages.h"
#include "support/WebServer.h"
#include "support/linux/DefaultBrowser.h"

#include <QDir>

#include <unistd.h>

namespace {

using test::Desktop;

/// Both browsers send whatever is not for loopback to a port where nothing listens.
QString prepareChromium() {
    // Chromium refuses to run as root with its sandbox on, so user 0 gets the extra switch. arg()
    // replaces only numbered markers, so %U stays in the command.
    return QString("chromium --no-first-run --disable-gpu --disable-background-networking --disable-component-update "
                   "--password-store=basic --proxy-server=127.0.0.1:9 %1%U")
        .arg(geteuid() == 0 ? "--no-sandbox " : "");
}

QString prepareFirefox() {
    const os::Path profiles = QDir::homePath() + "/.mozilla/firefox";
    // Makes Firefox take the default profile from profiles.ini instead of creating one for its own
    // installation.
    qputenv("MOZ_LEGACY_PROFILES", "1");
    test::writeFile(profiles + "/profiles.ini", "[Profile0]\nName=test\nIsRelative=1\nPath=test\nDefault=1\n");
    // Firefox applies user.js at every start. The interval of 1000 milliseconds makes it save its
    // session soon after a page opens, which is what expectOpenedOnce() waits for.
    test::writeFile(profiles + "/test/user.js", R"(
        user_pref("network.proxy.type", 1);
        user_pref("network.proxy.http", "127.0.0.1");
        user_pref("network.proxy.http_port", 9);
        user_pref("network.proxy.ssl", "127.0.0.1");
        user_pref("network.proxy.ssl_port", 9);
        user_pref("network.proxy.allow_bypass", false);
        user_pref("network.proxy.failover_direct", false);
        user_pref("network.dns.disabled", true);
        user_pref("network.captive-portal-service.enabled", false);
        user_pref("network.connectivity-service.enabled", false);
        user_pref("browser.aboutwelcome.enabled", false);
        user_pref("browser.preonboarding.enabled", false);
        user_pref("browser.shell.checkDefaultBrowser", false);
        user_pref("browser.startup.homepage_override.mstone", "ignore");
        user_pref("datareporting.policy.dataSubmissionEnabled", false);
        user_pref("browser.sessionstore.interval", 1000);
    )");
    return "firefox-esr %u";
}

struct RealBrowser {
    const char* name;
    // A function, so that only the chosen browser's files and variables are set up, and only once
    // the fixture is constructed.
    QString (*prepare)();
};

class Browsers : public testing::TestWithParam<RealBrowser> {
protected:
    Browsers() {
        test::install(folder.path());
        test::registerDesktopEntry(GetParam().prepare());
        qputenv("XDG_DATA_DIRS", "/usr/share");
        // Firefox finds its running instance through the session bus.
        QProcess& bus = desktop.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        // With --nofork the bus stays a child process, which the Desktop ends with the others.
        Desktop::waitUntil("the session bus", [&] { return bus.canReadLine(); });
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    }

    // Serves a page whose path is its title, so "hello" is found at /hello and its requests can be
    // counted by title.
    QString page(const QString& title) {
        site.serve('/' + title, "<title>" + title.toUtf8() + "</title>");
        return site.address('/' + title);
    }

    /// Waits until the browser's session file lists the page, which is well after it was requested.
    void expectOpenedOnce(const QString& title) {
        Desktop::waitUntil("the page " + title, [&] {
            // Chromium often writes a page down before it knows the title.
            const QList<os::OpenPage> pages = os::openPages();
            const QString address = site.address('/' + title);
            return pages.contains({title, address}) || pages.contains({"127.0.0.1", address});
        });
        // Counted only after the browser has saved the page, so a second request made in the
        // meantime shows up too.
        EXPECT_EQ(site.requests().count('/' + title), 1);
    }

    test::Folder folder;
    test::WebServer site;
    // Declared last and so destroyed first: the programs end before the server and the folder go.
    Desktop desktop;
};

TEST_P(Browsers, MorvaneOpensAPageAndThenOffersItForSaving) {
    using namespace test::morvane;
    desktop.start(folder / "Morvane/Morvane");
    desktop.expect(mainWindow);
    desktop.keys("ctrl+a");
    desktop.type(page("hello") + '\n');
    expectOpenedOnce("hello");

    // The browser's window may have the keyboard by now.
    desktop.activate(mainWindow);
    desktop.popUp(addressMenu, "Down Return");
    desktop.expect(addDialog);
    desktop.click(firstOpenPage);
    desktop.click(addOk);
    // Only the end of the record is compared, since the title before it may still be the bare
    // host.
    const QByteArray recordEnd = test::textFile({' ' + site.address("/hello")});
    EXPECT_TRUE(test::eventually([&] { return folder.read("Morvane/DataFile/网址.wf3").endsWith(recordEnd); }));
}

TEST_P(Browsers, TavreloOpensAPageOnceWhetherOrNotTheBrowserRuns) {
    using namespace test::tavrelo;
    QStringList records;
    for (const char* title : {"cold", "warm", "clicked"})
        records << test::recordLine("932767A", title, page(title));
    folder.write("Tavrelo/FileList.dat", test::textFile(records));
    desktop.start(folder / "Tavrelo/Tavrelo");

    // Each visit moves its address to the end, which makes the next one the first.
    for (const char* title : {"cold", "warm"}) {
        // No browser runs yet at "cold"; at "warm" the one from the first visit is still open.
        desktop.activate(mainWindow);
        desktop.keys("Return");
        expectOpenedOnce(title);
    }
    desktop.activate(mainWindow);
    // After two visits the order is clicked, cold, warm, so the first row holds the third page.
    desktop.doubleClick(firstRow);
    expectOpenedOnce("clicked");

    // No page but ours, and no window but the browser's ordinary ones: an error would be one or the other.
    EXPECT_EQ(os::openPages().size(), 3);
    for (const QString& title : desktop.titles())
        EXPECT_THAT(title.toStdString(), testing::MatchesRegex("Tavrelo V2.2|(cold|warm|clicked) .*"));
}

// The last argument puts the browser's name at the end of the test's name, so a filter can pick
// one browser.
INSTANTIATE_TEST_SUITE_P(Debian, Browsers,
                         testing::Values(RealBrowser{"Chromium", prepareChromium},
                                         RealBrowser{"Firefox", prepareFirefox}),
                         [](const auto& each) { return each.param.name; });

} // namespace
