// POSIX implementation of the whole-file helpers.
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
// Reads and replaces whole files through POSIX calls and std::filesystem. WriteAtomic fills a
// hidden temporary beside the target, syncs it, renames it over the target and then syncs the
// folder; that order is what keeps a half-written file from taking the target's name. The
// temporary's name carries the writer's process id, which RemoveStaleTemporaries parses back to
// tell abandoned files from those still being written, so the name format and its parser must
// change together. Failures are reported through return values and optional error strings.
constexpr std::string_view kTmpMark = ".tmp-";

// The writer's process id of a temporary name ".<file>.tmp-<pid>-<n>"; 0 for any other name.
long TemporaryOwner(const std::string& name) {
    // For ".save.json.tmp-412-7" the mark is found at 10, the rest is "412-7", and the owner is
    // 412.
    if (name.size() < 2 || name[0] != '.') return 0;
    // Searches from the end, because the target's own name may contain the mark too.
    const std::size_t mark = name.rfind(kTmpMark);
    // A mark at 1 would mean an empty file name between the leading dot and the mark.
    if (mark == std::string::npos || mark < 2) return 0;
    const std::string rest = name.substr(mark + kTmpMark.size());
    const std::size_t dash = rest.find('-');
    // Both numbers must be present; the loop below then also rejects a second dash, as in
    // "412-7-1".
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return 0;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
    try {
        // Digits alone can still overflow a long; stol then throws and the name counts as foreign.
        return std::stol(rest.substr(0, dash));
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

namespace {
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

bool WriteAllFd(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop moves on by what was accepted and
        // repeats. A signal before anything was written gives EINTR and is retried.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool Files::WriteAtomic(const fs::path& path, const std::uint8_t* data, std::size_t size, std::string* error,
                        unsigned mode) {
    // Together with the process id this gives each write its own temporary, even when threads
    // write the same target at once.
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    fs::path folder = path.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    std::ostringstream tmpName;
    tmpName << "." << path.filename().string() << ".tmp-" << ::getpid() << "-" << counter++;
    // Same folder as the target, since rename cannot move a file across file systems.
    fs::path tmp = folder / tmpName.str();

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        SetError(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    // Read once, so all steps of this write see the same hook.
    const WriteStepHook hook = writeStepHook_;
    if (hook) hook(path, WriteStep::TemporaryCreated);
    // The umask only narrows the mode; set exactly what was asked.
    const std::size_t half = size / 2;
    // The data goes out in two halves so that a hook can stop between them; for 5 bytes they are 2
    // and 3.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && WriteAllFd(fd, data, half);
    if (ok && hook) hook(path, WriteStep::HalfWritten);
    ok = ok && WriteAllFd(fd, data + half, size - half);
    if (ok && hook) hook(path, WriteStep::Written);
    // Must come before the rename: otherwise a crash could leave the new name pointing at data
    // that never reached the disk.
    ok = ok && ::fsync(fd) == 0;
    int savedErrno = errno;
    // close comes first in the expression so that the descriptor is released even when an earlier
    // step failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && hook) hook(path, WriteStep::Closed);
    if (!ok) {
        ::unlink(tmp.c_str());
        SetError(error, "cannot write " + path.string() + ": " + std::strerror(savedErrno));
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // Saved before unlink, which may overwrite errno.
        savedErrno = errno;
        ::unlink(tmp.c_str());
        SetError(error, "cannot replace " + path.string() + ": " + std::strerror(savedErrno));
        return false;
    }
    if (hook) hook(path, WriteStep::Renamed);
    // Make the rename itself durable.
    int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the target is already replaced, so a folder that cannot be opened does not turn the
    // write into a failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<Bytes> Files::ReadAll(const fs::path& path) {
    std::error_code ec;
    // Folders and missing paths give none; an empty file gives an empty buffer, so callers can
    // tell the two apart.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the whole size: byte-wise stream iteration is slow for map files of a megabyte.
    Bytes out;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {  // not seekable
        in.clear();
        in.seekg(0, std::ios::beg);
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (size > 0) {
        in.seekg(0, std::ios::beg);
        out.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), size);
        // Keeps only what was read, in case the file shrank after its size was taken.
        out.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return out;
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return out;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view suffix, std::string* error) {
    constexpr int kMaxCopies = 1000;
    // With suffix ".damaged" the names tried are "x.damaged", "x.damaged.2", up to
    // "x.damaged.1000".
    for (int n = 1; n <= kMaxCopies; ++n) {
        fs::path aside = path;
        aside += std::string(suffix);
        if (n > 1) aside += "." + std::to_string(n);
        // Refuses to replace a name that is taken; where the file system cannot say, look first.
        int rc = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            rc = Exists(aside) ? -1 : ::rename(path.c_str(), aside.c_str());
            // Turns a taken name into the same error renameat2 reports, so the loop goes on to the
            // next number instead of giving up.
            if (rc != 0 && Exists(aside)) errno = EEXIST;
        }
        if (rc == 0) return aside;
        // Any other error, such as a missing source, would repeat for each name, so it ends the
        // search.
        if (errno != EEXIST) {
            if (error) *error = std::strerror(errno);
            return std::nullopt;
        }
    }
    if (error) *error = "too many copies already";
    return std::nullopt;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // The second check also refuses a path that exists but is not a folder.
    return !ec && fs::is_directory(path, ec);
}

std::vector<fs::path> Files::List(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder gives an empty list, and an error midway
    // ends the listing with what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (name.size() >= extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
            out.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const long owner = TemporaryOwner(entry.path().filename().string());
        // Also keeps 0 and negative ids away from kill, where they address process groups.
        if (owner <= 0) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it
        // exists but belongs to another user, so its file stays.
        const bool alive = owner == ::getpid() || ::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM;
        if (alive) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
