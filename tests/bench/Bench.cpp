// Prints each figure beside its floor, both measured in this run. Every figure is a median.

#include "app/Morvane.h"
#include "classic/FrmMain.h"
#include "desktop/Desktop.h"
#include "platform/ui/Application.h"
#include "support/Home.h"
#include "support/WebServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

constexpr int rounds = 61;
using Work = std::function<void()>;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void print(const char* what, double figure, double floor, const char* unit, double limit) {
    std::printf("%-52s %9.3f %9.3f %-4s %6.2f x %6.1f x%s\n", what, figure, floor, unit, figure / floor, limit,
                figure / floor > limit ? "  over" : "");
}

/// Times the two by turns, so that both meet the same machine. The painting that they cause is included.
void compare(const char* what, const Work& work, const Work& floor, double limit, int repeats = 1) {
    const auto milliseconds = [repeats](const Work& timed) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < repeats; ++i) {
            timed();
            QCoreApplication::processEvents();
        }
        return clock.nsecsElapsed() / 1e6 / repeats;
    };
    std::vector<double> figures;
    std::vector<double> floors;
    for (int round = 0; round < rounds; ++round) {
        figures.push_back(milliseconds(work));
        floors.push_back(milliseconds(floor));
    }
    print(what, median(figures), median(floors), "ms", limit);
}

QString addressOf(int number) {
    return QString("https://www.example.com/articles/%1/index.html").arg(number);
}

/// Both programs, installed, with `count` records in two categories.
struct Installation : test::Folder {
    explicit Installation(int count) {
        QStringList records;
        for (int i = 0; i < count; ++i)
            records << test::recordLine(i % 2 ? "932767B" : "932767A", "示例网站" + QString::number(i), addressOf(i));
        test::install(path());
        write("Morvane/DataFile/网址.wf3", test::textFile(QStringList{" 2 ", "甲", "乙"} + records));
        write("Tavrelo/FileList.dat", test::textFile(records));
    }
};

struct RunningMorvane {
    explicit RunningMorvane(int count) : folder(count) {
        if (!morvane.start())
            std::abort();
    }

    void switchCategoryAndShowBar() {
        core::Program& program = morvane.program;
        program.store.SelectCategory(3 - program.system.currentCategory());
        morvane.main.showStore();
        QCoreApplication::processEvents();
        morvane.bar.form.hide();
        morvane.bar.show();
    }

    void moveOverList() {
        const QPointF point(100 + ++moves % 50, 250);
        QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(morvane.main.form.surface().windowHandle(), &move);
    }

    Installation folder;
    app::Morvane morvane{folder / "Morvane", {}};
    int moves = 0;
};

struct RunningTavrelo {
    explicit RunningTavrelo(int count) : folder(count) {
        tavrelo.Load();
        tavrelo.Timer1.stop();
    }

    void tick() { QMetaObject::invokeMethod(&tavrelo.Timer1, "timeout"); }

    Installation folder;
    classic::FrmMain tavrelo{folder / "Tavrelo", {}};
};

void measureSaving() {
    RunningMorvane large(100'000);
    const QByteArray bytes = large.folder.read("Morvane/DataFile/网址.wf3");
    const auto visitTheLast = [&] {
        if (!large.morvane.program.store.CountVisit(addressOf(99'999)))
            std::abort();
    };
    const auto writeTheBytes = [&] {
        QFile file(large.folder / "floor.new");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
            fsync(file.handle()) != 0 ||
            std::rename(qUtf8Printable(file.fileName()), qUtf8Printable(large.folder / "floor")) != 0)
            std::abort();
    };
    compare("count a visit and save, 100,000 records", visitTheLast, writeTheBytes, 2);
}

void measureWindows() {
    RunningMorvane large(100'000);
    RunningMorvane tenth(10'000);
    RunningMorvane small(100);
    compare(
        "switch category, show the bar: 100,000 to 10,000", [&] { large.switchCategoryAndShowBar(); },
        [&] { tenth.switchCategoryAndShowBar(); }, 12);
    compare(
        "mouse movement over the list: 100,000 to 100", [&] { large.moveOverList(); }, [&] { small.moveOverList(); },
        1.5, 500);

    RunningTavrelo many(100'000);
    RunningTavrelo few(100);
    compare(
        "tick of Tavrelo's timer: 100,000 to 100", [&] { many.tick(); }, [&] { few.tick(); }, 1.5, 100);
}

/// Starts programs on a virtual screen and watches for their windows from outside.
class StartWatcher {
public:
    struct Starts {
        std::vector<double> milliseconds;
        std::vector<double> mebibytes;
    };

    StartWatcher() = default;
    StartWatcher(const StartWatcher&) = delete;
    ~StartWatcher() { xcb_disconnect(connection_); }

    void measure(const os::Path& program, Starts& starts) {
        waitUntilPainted(false);
        QElapsedTimer clock;
        clock.start();
        QProcess& process = desktop_.start(program);
        waitUntilPainted(true);
        starts.milliseconds.push_back(clock.nsecsElapsed() / 1e6);

        const QString status = test::contentOf(QString("/proc/%1/status").arg(process.processId()));
        starts.mebibytes.push_back(status.section("VmHWM:", 1).section("kB", 0, 0).trimmed().toDouble() / 1024);
        process.terminate();
        test::Desktop::waitForEnd(process);
    }

private:
    /// The bare screen is black, and both windows are light a little below its middle.
    void waitUntilPainted(bool wanted) const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        for (bool painted = !wanted; painted != wanted; QThread::usleep(500)) {
            const auto request = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 600, 450, 1, 1, ~0U);
            xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, request, nullptr);
            painted = xcb_get_image_data(reply)[1] > 200;
            std::free(reply);
        }
    }

    test::Desktop desktop_;
    xcb_connection_t* connection_ = xcb_connect(nullptr, nullptr);
};

void measureStarting() {
    const Installation ordinary(1'000);
    const Installation large(100'000);
    StartWatcher watcher;
    StartWatcher::Starts floor, thousand, hundredThousand;
    for (int round = 0; round < rounds; ++round) {
        watcher.measure(EMPTY_WINDOW, floor);
        watcher.measure(ordinary / "Morvane/Morvane", thousand);
        watcher.measure(large / "Morvane/Morvane", hundredThousand);
    }
    print("start, 1,000 records: time", median(thousand.milliseconds), median(floor.milliseconds), "ms", 1.5);
    print("start, 1,000 records: memory", median(thousand.mebibytes), median(floor.mebibytes), "MiB", 1.5);
    print("start, 100,000 records: time", median(hundredThousand.milliseconds), median(floor.milliseconds), "ms", 3);
    print("start, 100,000 records: memory", median(hundredThousand.mebibytes), median(floor.mebibytes), "MiB", 3);
}

/// Of all its threads, from its start until it has fetched the pages of both news strips and come to rest.
double processorMillisecondsOfAStart(test::Desktop& desktop, const os::Path& program, const test::WebServer& site) {
    const qsizetype requestsAfterwards = site.requests().size() + 3;
    QProcess& process = desktop.start(program);
    test::Desktop::waitUntil("the notice and the news", [&] { return site.requests().size() >= requestsAfterwards; });
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
    double used = 0;
    for (double before = -1; used - before > 0.5;) {
        QTest::qWait(100);
        timespec time{};
        clock_gettime(clock, &time);
        before = std::exchange(used, time.tv_sec * 1e3 + time.tv_nsec / 1e6);
    }
    process.terminate();
    test::Desktop::waitForEnd(process);
    return used;
}

void measureNewsPages() {
    const auto fill = [](const QByteArray& piece, int kibibytes = 250) {
        return piece.repeated(kibibytes * 1024 / piece.size());
    };
    const QByteArray line = "<a href=/story>今日要闻</a>";
    QString alphabets;
    for (char16_t c = 0x370; c < 0x2000; c += 0x40)
        alphabets += QChar(c);
    const std::pair<QByteArray, QByteArray> pages[] = {
        {"4 MB of paragraphs", fill("<p>" + line, 4000)},
        {"a long head",
         "<script>" + fill("f(a<b);", 125) + "</script><style>" + fill("p b{color:red}", 125) + "</style>" + line},
        {"nested blocks", fill("<div>") + line},
        {"stray end tags", fill("<b>", 100) + fill("</i>", 140) + line},
        {"nested lists", fill("<ul><li>") + line},
        {"tables with blanks", fill("< table>< tr>< td>") + line},
        {"rules for every tag",
         "<style>" + fill("p *{color:red}", 125) + "</style>" + fill("<b>", 60) + fill("<i>a", 60)},
        {"many alphabets", alphabets.toUtf8()},
        {"bytes that are no text", line + fill("\xFF")},
    };
    const Installation folder(1'000);
    test::WebServer site;
    folder.write("Morvane/Hosts.ini", test::textFile({"[Hosts]", "Site=" + site.host()}));
    test::Desktop desktop;
    const auto startWith = [&](const QByteArray& page) {
        site.serve("/new/realnews/sky.htm", page);
        return processorMillisecondsOfAStart(desktop, folder / "Morvane/Morvane", site);
    };
    for (const auto& [name, page] : pages) {
        std::vector<double> figures;
        std::vector<double> floors;
        for (int round = 0; round < 7; ++round) {
            figures.push_back(startWith(page));
            floors.push_back(startWith(line));
        }
        print("start, processor time, news: " + name, median(figures), median(floors), "ms", 3);
    }
}

} // namespace

int main(int argc, char** argv) {
    const test::Home home;
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const ui::Application application(argc, argv);
    std::printf("%-52s %9s %9s %-4s %8s %8s\n", "work", "figure", "floor", "", "ratio", "limit");
    measureStarting();
    measureNewsPages();
    measureSaving();
    measureWindows();
}
