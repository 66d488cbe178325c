/*
 * Keeps one sorted list of kinds and gives a file to the first whose ending fits. Kinds add
 * themselves as they are constructed, and sorting puts long endings first, so ".mat.yaml" is tried
 * before ".yaml".
 */
#include "engine/assets/asset_kind.h"

#include "base/type_info.h"

namespace engine {
namespace {

List<const AssetKind*>& Kinds()
{
    // Created on first use, since kinds at namespace scope register during static initialization,
    // in no fixed order between source files.
    static List<const AssetKind*> kinds;
    return kinds;
}

}  // namespace

const List<const AssetKind*>& AssetKind::All()
{
    return Kinds();
}

const AssetKind* AssetKind::Of(const ContentFile& file)
{
    return All().Find([&](const AssetKind* kind) { return file.Key().ends_with(kind->_ending); });
}

std::string AssetKind::NameOf(const ContentFile& file)
{
    const std::string name = file.Path().substr(file.Path().rfind('/') + 1);
    const AssetKind* kind = Of(file);
    return kind ? name.substr(0, name.size() - kind->_ending.size()) : name;
}

bool AssetKind::MayGive(const std::type_info& wanted) const
{
    const std::type_info& anything = typeid(base::Object);
    return wanted == anything || *_type == anything || base::TypeInfo{.Id = _type}.Is(wanted);
}

bool AssetKind::Takes(const ContentFile& file) const
{
    // Compares endings, not kinds, because several kinds may share one.
    const AssetKind* first = Of(file);
    return first && first->_ending == _ending;
}

void AssetKind::Register() const
{
    Kinds().Add(this);
    // The order of registration is the linker's, which must not decide anything.
    Kinds().SortBy([](const AssetKind* kind) {
        return std::tuple(-std::ssize(kind->_ending), kind->_ending, std::string_view(kind->_type->name()));
    });
}

}  // namespace engine
