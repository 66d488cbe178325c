/*
 * Makes a folder with a unique name in the system's temporary directory, and removes it with the
 * object.
 */
#include "tests/support/temp_folder.h"

#include "base/error.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "zanth-test-XXXXXX";
    // `mkdtemp` replaces the six X's in the string itself, so `name` is the real path only after
    // this call.
    if (!mkdtemp(name.data()))
        throw base::Error("Cannot make " + name);
    _path = name;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const
{
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}
