#include "core/store/DataFolder.h"
#include "support/Support.h"

#include <QFile>

#include <csignal>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Has the kernel fail every close, as a network file system may when it finds only then that it cannot write.
void failEveryClose() {
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_close, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(rules), rules};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        _exit(2);
}

/// Each test saves in a child process, which can be limited, demoted or killed.
class DiskFault : public testing::Test {
protected:
    DiskFault() {
        folder.write("DataFile/a.wf3", before);
        EXPECT_TRUE(test::succeeded(store.LoadDataFile("a.wf3")));
    }

    /// The child's wait status. It exits with 0 when the save failed and named the file.
    int saveAfter(const std::function<void()>& prepare) {
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            _exit(store.CountVisit("http://a").message().contains("a.wf3") ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    /// A write that passes the middle of the file raises SIGXFSZ, and fails.
    void allowHalfTheFile() const {
        const rlimit limit{static_cast<rlim_t>(before.size() / 2), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    const QByteArray before = test::textFile({" 1 ", "甲", test::recordLine("932767A", "名", "http://a")});
    test::Folder folder;
    core::System system{folder.path()};
    core::LoadSaveFile store{system};
};

TEST_F(DiskFault, KilledInTheMiddleOfASaveTheOldFileIsWholeAndTheNextStartIsClean) {
    const int status = saveAfter([this] {
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        allowHalfTheFile();
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(folder.read("DataFile/a.wf3"), before);

    EXPECT_TRUE(test::succeeded(core::DataFolder(system, store).openAtStart("a.wf3")));
    EXPECT_EQ(system.FileName, QStringList{"a.wf3"});
    EXPECT_TRUE(test::succeeded(store.CountVisit("http://a")));
    EXPECT_EQ(folder.entries("DataFile"), QStringList{"a.wf3"});
}

TEST_F(DiskFault, AFailedWriteOrCloseIsReportedAndLeavesTheOldFile) {
    const std::function<void()> runOutOfRoom = [this] {
        std::signal(SIGXFSZ, SIG_IGN);
        allowHalfTheFile();
    };
    for (const auto& fault : {runOutOfRoom, std::function(failEveryClose)}) {
        EXPECT_EQ(saveAfter(fault), 0);
        EXPECT_EQ(folder.read("DataFile/a.wf3"), before);
        EXPECT_EQ(folder.entries("DataFile"), QStringList{"a.wf3"});
    }
}

TEST_F(DiskFault, AReadOnlyFolderOrFileIsReportedAndLeftAlone) {
    const auto setMode = [](const os::Path& path, mode_t mode) { chmod(QFile::encodeName(path).constData(), mode); };
    const auto giveUpRoot = [] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && setuid(nobody) != 0)
            _exit(2);
    };
    setMode(folder.path(), 0755);
    for (const auto& [folderMode, fileMode] : {std::pair{0555, 0666}, {0777, 0444}}) {
        setMode(folder / "DataFile", folderMode);
        setMode(folder / "DataFile/a.wf3", fileMode);
        EXPECT_EQ(saveAfter(giveUpRoot), 0);
        EXPECT_EQ(folder.read("DataFile/a.wf3"), before);
    }
}

TEST_F(DiskFault, SavingKeepsAFilesPermissionsAndTheLinkToIt) {
    ASSERT_TRUE(QFile::rename(folder / "DataFile/a.wf3", folder / "elsewhere"));
    ASSERT_TRUE(QFile::link(folder / "elsewhere", folder / "DataFile/a.wf3"));
    ASSERT_TRUE(QFile::setPermissions(folder / "elsewhere", QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(test::succeeded(store.CountVisit("http://a")));
    EXPECT_TRUE(folder.read("elsewhere").contains("932766"));
    EXPECT_FALSE(QFile::permissions(folder / "elsewhere").testFlag(QFile::ReadOther));
}

} // namespace
