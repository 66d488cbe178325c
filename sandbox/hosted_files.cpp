#include "sandbox/hosted_files.h"

#include "platform/device/bitmap.h"
#include "platform/storage/files.h"
#include "sandbox/refusal.h"

namespace sandbox::HostedFiles {
namespace {

namespace fs = std::filesystem;
using Bytes = std::optional<std::string>;

/// Takes the prefix off the path, if it is there.
bool Consume(std::string_view& path, std::string_view prefix)
{
    if (!path.starts_with(prefix))
        return false;
    path.remove_prefix(prefix.size());
    return true;
}

Bytes Read(const fs::path& folder, std::string_view name)
{
    const auto file = platform::PathInside(folder, name);
    return file ? platform::TryReadFile(*file) : std::nullopt;
}

/// The client goes by the bytes and not by the name, so a PNG does for a ".jpg".
Bytes Draw(const fs::path& folder, std::string_view name)
{
    const Bytes svg = Read(folder, fs::path(name).replace_extension(".svg").string());
    const auto size = svg ? platform::Bitmap::SvgSize(*svg) : std::nullopt;
    const auto picture = size ? platform::Bitmap::FromSvg(*svg, *size) : std::nullopt;
    return picture ? Bytes(picture->EncodePng()) : std::nullopt;
}

platform::HttpResponse Answer(Bytes bytes)
{
    if (!bytes)
        return {.Status = Status::NotFound};
    return {.Body = std::move(*bytes)};
}

}  // namespace

std::optional<platform::HttpResponse> Serve(const fs::path& folder, std::string_view path)
{
    if (Consume(path, "/files/"))
        return Answer(Read(folder, path));
    if (Consume(path, "/assets/android/"))
        return Answer(Read(folder / "data", path.substr(path.find('/') + 1)));
    if (Consume(path, "/qel-gamedata/news/"))
        return Answer(Draw(folder / "news", path));
    return std::nullopt;
}

}  // namespace sandbox::HostedFiles
