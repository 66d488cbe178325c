/*
 * Finds the folders for data, cache and content, and makes the first two when asked for them. A
 * folder given to SetDataDir wins; otherwise an XDG variable decides, and then HOME. The mutex
 * guards the chosen folder, which one thread may change while another reads it.
 */
#include "platform/storage/folders.h"

#include "base/error.h"
#include "platform/storage/files.h"

#include <cstdlib>
#include <mutex>

namespace platform::Folders {
namespace {

namespace fs = std::filesystem;

std::mutex dataDirLock;
fs::path dataDir;

/// The XDG rules say to ignore a relative path.
fs::path AbsolutePathFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

// With the variable unset and HOME at /home/me, the cache becomes /home/me/.cache/zanth.
fs::path StandardFolder(const char* variable, const char* belowHome)
{
    if (const fs::path chosen = AbsolutePathFrom(variable); !chosen.empty())
        return chosen / "zanth";
    if (const fs::path home = AbsolutePathFrom("HOME"); !home.empty())
        return home / belowHome / "zanth";
    throw base::Error("There is no home folder to keep data in; name one with --data-dir");
}

fs::path Made(const fs::path& folder)
{
    MakePrivateFolder(folder);
    return folder;
}

}  // namespace

fs::path Data()
{
    const std::scoped_lock lock(dataDirLock);
    return Made(dataDir.empty() ? StandardFolder("XDG_DATA_HOME", ".local/share") : dataDir);
}

fs::path Cache()
{
    const std::scoped_lock lock(dataDirLock);
    return Made(dataDir.empty() ? StandardFolder("XDG_CACHE_HOME", ".cache") : dataDir / "cache");
}

fs::path Content()
{
    // On Linux this link names the running program, so the working directory does not matter.
    static const fs::path content = fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "content");
    return content;
}

void SetDataDir(const fs::path& folder)
{
    const std::scoped_lock lock(dataDirLock);
    // Made absolute now, so that a later change of working directory cannot move it. An empty path
    // brings back the standard folders.
    dataDir = folder.empty() ? folder : fs::absolute(folder);
}

}  // namespace platform::Folders
