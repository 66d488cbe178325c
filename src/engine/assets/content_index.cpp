/*
 * Keeps one list of the content folder's files, scanned on first use and looked up by lower-case
 * key. The map's keys are views into the files' own strings, so the files sit in a deque, whose
 * growth at the end moves none of them. Add puts files into the same list, and a counter tells
 * callers when results they kept from it are out of date.
 */
#include "engine/assets/content_index.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

#include <deque>
#include <map>

namespace engine {
namespace {

constexpr std::pair<std::string_view, ContentStore> StoreFolders[]
    = {{"bundles/", ContentStore::Bundles}, {"resources/", ContentStore::Resources}};

struct Index {
    std::deque<ContentFile> Files;
    std::map<std::string_view, const ContentFile*> ByKey;
};

std::optional<Index> scanned;
// Starts at 1 so that a reader whose remembered revision is 0, such as NamedLayer, looks things up
// on its first call.
std::uint64_t revision = 1;

const ShutdownStep ForgetFiles{[] {
    scanned.reset();
    ++revision;
}};

void Scan(Index& index)
{
    const std::filesystem::path folder = platform::Folders::Content();
    for (const std::filesystem::path& onDisk : platform::ListFiles(folder)) {
        // The + 1 drops the separator: with the folder "content", "content/ui/a.yaml" is cut at 8
        // and becomes "ui/a.yaml".
        const ContentFile& file = index.Files.emplace_back(onDisk.string().substr(folder.string().size() + 1), onDisk);
        // On a clash emplace keeps the earlier file: "bundles/a.yaml" and "resources/A.yaml" share
        // the key "a.yaml", and the one listed second cannot be found.
        if (const auto [other, added] = index.ByKey.emplace(file.Key(), &file); !added)
            base::LogError("{} and {} have the same asset id", other->second->Path(), file.Path());
    }
}

Index& TheIndex()
{
    if (!scanned)
        Scan(scanned.emplace());
    return *scanned;
}

}  // namespace

ContentFile::ContentFile(std::string path, std::filesystem::path onDisk)
    : ContentFile(std::move(path), std::string())
{
    _onDisk = std::move(onDisk);
}

ContentFile::ContentFile(std::string path, std::string bytes)
    : _path(std::move(path))
    , _key(base::ToLower(_path))
    , _bytes(std::move(bytes))
{
    for (const auto& [folder, store] : StoreFolders) {
        // The store test lets one prefix at most be cut: "bundles/resources/x" gets the key
        // "resources/x" and stays in Bundles.
        if (_store == ContentStore::Shared && _key.starts_with(folder)) {
            _key.erase(0, folder.size());
            _store = store;
        }
    }
}

std::string ContentFile::Bytes() const
{
    return _onDisk.empty() ? _bytes : platform::ReadFile(_onDisk);
}

const base::Json& ContentFile::Yaml() const
{
    if (!_yaml)
        _yaml = base::Json::ParseYaml(Bytes(), "content/" + _path);
    return *_yaml;
}

const ContentFile* ContentIndex::Find(std::string_view key)
{
    const auto found = TheIndex().ByKey.find(base::ToLower(key));
    return found == TheIndex().ByKey.end() ? nullptr : found->second;
}

List<const ContentFile*> ContentIndex::Files(std::string_view start, std::string_view end)
{
    const std::string keyStart = base::ToLower(start);
    const std::string keyEnd = base::ToLower(end);
    const auto& byKey = TheIndex().ByKey;

    List<const ContentFile*> files;
    // Keys with a common start are neighbours in the sorted map, so the walk can stop at the first
    // that differs. An empty start walks the whole map.
    for (auto next = byKey.lower_bound(keyStart); next != byKey.end() && next->first.starts_with(keyStart); ++next) {
        if (next->first.ends_with(keyEnd))
            files.Add(next->second);
    }
    return files;
}

void ContentIndex::Add(std::string path, std::string bytes)
{
    const ContentFile& file = TheIndex().Files.emplace_back(std::move(path), std::move(bytes));
    // Assignment replaces the pointer, where emplace would keep the old one. For a key already
    // present the map goes on using the view into the hidden file's string, so that file must stay
    // in the deque.
    TheIndex().ByKey[file.Key()] = &file;
    ++revision;
}

std::uint64_t ContentIndex::Revision()
{
    return revision;
}

}  // namespace engine
