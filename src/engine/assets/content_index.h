#pragma once

#include "base/json.h"
#include "base/list.h"

#include <cstdint>
#include <filesystem>

namespace engine {

/// Where in the content folder a file lies: in bundles/, in resources/, or in any other folder.
enum class ContentStore { Bundles, Resources, Shared };

/// One file of the content folder.
class ContentFile {
public:
    ContentFile(std::string path, std::filesystem::path onDisk);
    ContentFile(std::string path, std::string bytes);

    /// From the content folder, as it is spelled: "bundles/ui_bundle/UI/9.5_Upsell.yaml".
    const std::string& Path() const { return _path; }
    /// The path in lower case, without "bundles/" or "resources/": "ui_bundle/ui/9.5_upsell.yaml".
    const std::string& Key() const { return _key; }
    ContentStore Store() const { return _store; }

    std::string Bytes() const;
    /// Parsed when first asked, and then kept. Throws when it is malformed.
    const base::Json& Yaml() const;

private:
    std::string _path;
    std::string _key;
    ContentStore _store = ContentStore::Shared;
    std::filesystem::path _onDisk;
    std::string _bytes;
    mutable std::optional<base::Json> _yaml;
};

/// The list of all content files. Ids are only ever looked up here and never become paths, so none can lead out of
/// the content folder. The files stay at their addresses until `Shutdown`.
namespace ContentIndex {

/// The file with that key, in any case, or null.
const ContentFile* Find(std::string_view key);
/// The files whose keys start and end so, sorted by key.
List<const ContentFile*> Files(std::string_view start = {}, std::string_view end = {});

/// Adds a file that lasts until `Shutdown`, and hides one of the same key. For tests and tools.
void Add(std::string path, std::string bytes);

/// Changes whenever a file is added or the index is dropped, so that what was read from the files can be kept until
/// then.
std::uint64_t Revision();

}  // namespace ContentIndex

}  // namespace engine
