/*
 * Runs LibreOffice as a child process to turn a presentation into the bytes of a PDF. ConvertToPdf
 * copies the source into a private folder, starts the program there, polls until it ends, and
 * reads the result back. Two objects on its stack do the cleaning up on every return: CChild ends
 * the process group and CPrivateFolder removes the files. FindProgram is separate and looks a
 * program up in the search path.
 */
#include "pdf_conversion.h"

#include "file_bytes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ppt {

namespace {

// Hidden slides are left out of a PDF unless asked for; without them pages
// would no longer match slide positions.
const char* const kFilter = "pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}}";
// Bounds how long a stop request, a passed deadline or the end of the child can go unnoticed, give
// or take scheduling.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

/// The path as the path of a file: URL, which LibreOffice takes its profile folder as.
std::string FileUrl(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Taken as unsigned because a negative char would give a negative index into hex below. A
    // space, 0x20, becomes "%20", and a UTF-8 letter becomes one escape per byte.
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

bool CopyTo(int source, const std::string& path)
{
    // O_EXCL makes the call fail when something already has that name, so an existing file is
    // never overwritten.
    const int target = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (target < 0)
        return false;
    bool written = true;
    // The callback cannot end the reading, so after a failed write it skips the remaining blocks
    // and written stays false.
    const bool read = ReadBlocks(
        source, [&](const char* data, std::size_t size) { written = written && WriteAll(target, data, size); });
    // close is called whatever happened before, and its own failure counts too, since a write
    // error may show up only there.
    return close(target) == 0 && read && written;
}

/// A folder made by mkdtemp, removed with what is in it (links are removed, never followed).
class CPrivateFolder {
public:
    explicit CPrivateFolder(const std::string& root)
    {
        // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards. On
        // failure path_ stays empty, which Made reports and the destructor respects.
        std::string pattern = root + "/ppt-pages-XXXXXX";
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~CPrivateFolder()
    {
        if (path_.empty())
            return;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    CPrivateFolder(const CPrivateFolder&) = delete;
    CPrivateFolder& operator=(const CPrivateFolder&) = delete;

    bool Made() const { return !path_.empty(); }
    // Meant for a folder that was made: with an empty path_ the result would lie in the root
    // folder.
    std::string operator/(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// The running LibreOffice. The destructor kills what is left of its process
/// group, then reaps it: the unreaped leader keeps the group's id from being reused.
class CChild {
public:
    CChild() = default;
    ~CChild()
    {
        // Without this test a pid_ of 0 would make the kill below hit the caller's own process
        // group.
        if (pid_ <= 0)
            return;
        // The negative number addresses the whole group, whose id equals the child's pid because
        // Spawn asks for a new group.
        kill(-pid_, SIGKILL);
        // A signal may interrupt the wait, and giving up then would leave a zombie.
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    CChild(const CChild&) = delete;
    CChild& operator=(const CChild&) = delete;

    /// errno's value when the program could not be started, else 0.
    int Spawn(const std::string& program, const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment, const std::string& log)
    {
        // The pointers borrow from the caller's strings, which must stay unchanged until
        // posix_spawn returns. Both arrays need a null pointer at their end.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& entry : environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // The actions run in the order added: standard output must be the log before it is
        // duplicated onto standard error.
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        // Nothing else of this process's reaches it (descriptors opened without close-on-exec).
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // A group of its own, so that a kill reaches the helpers it starts too.
        posix_spawnattr_setpgroup(&attributes, 0);
        // One set serves twice. It is empty when it is stored as the signal mask, so the child
        // starts with nothing blocked, and is then filled with the signals to reset to their
        // default action.
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigaddset(&signals, SIGPIPE);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGCHLD);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        // The group, the mask and the default actions set above take effect only through these
        // flags.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const int failed = posix_spawn(&pid_, program.c_str(), &files, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        // After a failure the value of pid_ is unspecified, and the destructor must not send a
        // signal to it.
        if (failed)
            pid_ = 0;
        return failed;
    }

    /// Whether it ended by now, left unreaped; `info` says how (si_pid 0 when
    /// it was reaped elsewhere, as when SIGCHLD is ignored).
    bool Ended(siginfo_t& info)
    {
        // With WNOHANG a child that still runs is a success too, and a si_pid of 0 is what tells
        // it apart.
        info = {};
        // An interrupted call means ask again. Another error counts as the end, since polling on
        // would not help; info then holds no exit code, and ConvertToPdf judges by whether there
        // is a PDF.
        if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) < 0)
            return errno != EINTR;
        return info.si_pid != 0;
    }

private:
    pid_t pid_ = 0;
};

/// The inherited environment with HOME and TMPDIR in the private folder, and
/// without the XDG folders, which would otherwise take LibreOffice's settings
/// and caches out of it.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& inherited, const std::string& home,
                                          const std::string& temporary)
{
    static const char* const replaced[] = {"HOME=",          "TMPDIR=",         "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=",
                                           "XDG_DATA_HOME=", "XDG_STATE_HOME=", "XDG_RUNTIME_DIR="};
    std::vector<std::string> environment;
    // The names include the equals sign, so "HOME=" drops "HOME=/root" but keeps "HOMEPAGE=x".
    // Dropping the old entries first leaves one HOME and one TMPDIR.
    for (const std::string& entry : inherited)
        if (std::none_of(std::begin(replaced), std::end(replaced),
                         [&](const char* name) { return entry.rfind(name, 0) == 0; }))
            environment.push_back(entry);
    environment.push_back("HOME=" + home);
    environment.push_back("TMPDIR=" + temporary);
    return environment;
}

} // namespace

std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // For "/a:/b" start is 0, then 3, then 6, which is past the size of 5 and ends the loop. An
    // empty PATH gives one empty entry, which is skipped below.
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = folder + "/" + name;
        struct stat info {};
        // stat follows links, so a link to a program is accepted. The test for a regular file is
        // needed because folders usually pass X_OK as well.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

bool ConvertToPdf(const SPdfConversion& conversion, int source, const std::atomic<bool>& stop, std::string& pdf,
                  std::string& why)
{
    // Declared before child on purpose: destructors run in reverse order, so the processes are
    // killed before the folder they write to is removed.
    CPrivateFolder folder(conversion.scratchRoot);
    if (!folder.Made()) {
        why = "cannot make a private folder in " + conversion.scratchRoot;
        return false;
    }
    // The fixed name also fixes the name of the result, "out/slides.pdf", which is read at the
    // end.
    const std::string copy = folder / "slides.pptx";
    if (!CopyTo(source, copy)) {
        why = "cannot copy the presentation";
        return false;
    }
    for (const char* name : {"home", "tmp", "out"})
        mkdir((folder / name).c_str(), 0700);

    // The first entry becomes the child's argv[0]. A profile of its own keeps the run from being
    // handed to a LibreOffice that the user already has open.
    const std::vector<std::string> arguments{conversion.program,
                                             "--headless",
                                             "--invisible",
                                             "--norestore",
                                             "--nologo",
                                             "--nolockcheck",
                                             "--nodefault",
                                             "-env:UserInstallation=" + FileUrl(folder / "profile"),
                                             "--convert-to",
                                             kFilter,
                                             "--outdir",
                                             folder / "out",
                                             copy};
    CChild child;
    if (const int error =
            child.Spawn(conversion.program, arguments,
                        ChildEnvironment(conversion.environment, folder / "home", folder / "tmp"), folder / "log")) {
        why = "cannot start " + conversion.program + ": " + std::strerror(error);
        return false;
    }
    siginfo_t ended;
    // Ended is asked before stop and the deadline, so a child that has already finished is judged
    // by its result even when time is up.
    while (!child.Ended(ended)) {
        if (stop) {
            why = "stopped";
            return false;
        }
        if (std::chrono::steady_clock::now() >= conversion.deadline) {
            why = "LibreOffice did not finish in time";
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (ended.si_code == CLD_KILLED || ended.si_code == CLD_DUMPED) {
        why = "LibreOffice ended on signal " + std::to_string(ended.si_status);
        return false;
    }
    if (ended.si_code == CLD_EXITED && ended.si_status != 0) {
        why = "LibreOffice failed with exit status " + std::to_string(ended.si_status);
        return false;
    }
    // Exit status 0 does not prove that a file was written, so the result itself decides.
    if (!ReadRegularFile(folder / "out/slides.pdf", pdf) || pdf.empty()) {
        why = "LibreOffice made no PDF";
        return false;
    }
    return true;
}

} // namespace ppt
