/*
 * Reads and writes whole files through POSIX descriptors, and makes files and folders that belong
 * to their owner alone. WriteFile fills a draft, syncs it and renames it over the target.
 * Low-level failures leave their reason in errno and Fail turns it into an exception, so nothing
 * may disturb errno in between.
 */
#include "platform/storage/files.h"

#include "base/error.h"
#include "base/text.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path)
{
    const std::string reason = std::generic_category().message(errno);
    throw base::Error(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

/// Closes a file descriptor at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int number)
        : _number(number)
    {
    }
    ~Descriptor()
    {
        if (IsOpen())
            close(_number);
    }
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return fsync(_number) == 0; }

    bool ReadAll(std::string& bytes) const
    {
        std::array<char, 1 << 16> piece;
        // A read of 0 bytes is the end of the file. One that a signal interrupts is tried again.
        while (const ssize_t size = read(_number, piece.data(), piece.size())) {
            if (size > 0)
                bytes.append(piece.data(), size);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // The system may take only a part: if it writes 4 of 10 bytes, the other 6 go in the
            // next round.
            if (const ssize_t size = write(_number, bytes.data(), bytes.size()); size >= 0)
                bytes.remove_prefix(size);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int _number;
};

}  // namespace

std::string ReadFile(const fs::path& file)
{
    auto bytes = TryReadFile(file);
    if (!bytes)
        Fail("read", file);
    return std::move(*bytes);
}

std::optional<std::string> TryReadFile(const fs::path& file)
{
    const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    // An empty file is a success and gives an empty string.
    if (!source.IsOpen() || !source.ReadAll(bytes))
        return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    // A bare name such as "a.txt" has no parent until it is made absolute.
    const fs::path folder = fs::absolute(file).parent_path();
    MakePrivateFolder(folder);
    // The draft lies in the target's folder because a rename cannot cross file systems. mkostemp
    // fills in the X's and creates the file for its owner alone.
    std::string draftName = folder / ".draft-XXXXXX";
    const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft.IsOpen())
        Fail("write", file);
    if (!draft.WriteAll(bytes) || !draft.Sync() || rename(draftName.c_str(), file.c_str()) != 0) {
        // unlink may overwrite errno, which Fail still needs.
        const int reason = errno;
        unlink(draftName.c_str());
        errno = reason;
        Fail("write", file);
    }
    // The rename itself is on disk only once the folder is.
    Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name)
{
    const auto segments = base::SplitAny(name, "/\\");
    // Whole segments are compared: "a/../b" is refused, "a..b" is allowed. An absolute name would
    // replace the folder when joined, and a zero byte would cut the path short in a system call.
    if (segments.front().empty() || std::ranges::count(segments, "..") > 0 || base::Contains(name, '\0'))
        return std::nullopt;
    return folder / name;
}

void MakePrivateFolder(const fs::path& folder)
{
    if (folder.empty() || fs::is_directory(folder))
        return;
    // Parents come first: for a/b/c with only a present, b is made and then c.
    MakePrivateFolder(folder.parent_path());
    // EEXIST is no failure, as another process may make the folder after the check above.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        Fail("make", folder);
}

void MakePrivateFile(const fs::path& file)
{
    constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
    MakePrivateFolder(file.parent_path());
    // Closing a file that is already open elsewhere in the process would drop its locks, so one that exists is not
    // opened.
    const Descriptor created(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly));
    // The chmod also narrows a file that was there before, say from 0644 to 0600.
    if ((!created.IsOpen() && errno != EEXIST) || chmod(file.c_str(), ownerOnly) != 0)
        Fail("make", file);
}

}  // namespace platform
