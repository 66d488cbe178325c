#pragma once

#include "base/ptr.h"
#include "engine/assets/content_index.h"

#include <functional>
#include <typeinfo>

namespace engine {

/// Says what the files with one ending load as. Define one at namespace scope, beside the class that it makes:
///
///     const AssetKind Materials{".mat.yaml", ReadMaterial};  // Ptr<Material> ReadMaterial(const ContentFile&)
///
/// Described `Ptr<Material>` fields then take asset ids. Several kinds may share an ending.
class AssetKind {
public:
    template<class Read>
    AssetKind(std::string_view ending, Read read)
        : _ending(ending)
        , _type(&typeid(typename std::invoke_result_t<Read, const ContentFile&>::Element))
        , _read([read](const ContentFile& file) -> Ptr<base::Object> { return read(file).Owner(); })
    {
        Register();
    }

    AssetKind(const AssetKind&) = delete;
    AssetKind& operator=(const AssetKind&) = delete;

    /// The longest endings first.
    static const List<const AssetKind*>& All();
    /// The first kind that takes the file, or null.
    static const AssetKind* Of(const ContentFile& file);
    /// The file's name without the ending of its kind, as it is spelled.
    static std::string NameOf(const ContentFile& file);

    std::string_view Ending() const { return _ending; }
    /// Whether its assets can be of that class.
    bool MayGive(const std::type_info& wanted) const;
    bool Takes(const ContentFile& file) const;
    Ptr<base::Object> Read(const ContentFile& file) const { return _read(file); }

private:
    void Register() const;

    std::string_view _ending;
    const std::type_info* _type;
    std::function<Ptr<base::Object>(const ContentFile&)> _read;
};

}  // namespace engine
