/*
 * Binds the columns of a family row and finds its localized texts and its pictures. Both pictures
 * come from one template that is loaded by the family's ID; the Icon list plays no part in that.
 */
#include "client/data/tables/battle/family_data.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "core/asset_manager.h"
#include "engine/ui/image.h"

namespace QEL::Client::Gamedata {

namespace {

Ref<SceneObject> IconTemplate(const std::string& familyId)
{
    // The ID is used as the file name, so family "burn" would load "UI_Bundle/PropertyIcons/burn"
    // plus the template extension.
    const std::string id = "UI_Bundle/PropertyIcons/" + familyId + std::string(engine::Content::TemplateExtension);
    return AssetManager::Instance()->LoadAsset(id, AssetStorage::PERMANENT);
}

Ptr<engine::Sprite> PictureOf(const Ref<SceneObject>& object)
{
    // A missing object and an object without an Image component both end as null, so callers need
    // no checks of their own.
    const auto image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

}  // namespace

void FamilyData::Describe(base::Type<FamilyData>& type)
{
    type.Field("id", &FamilyData::ID)
        .Field("class", &FamilyData::FamilyClass)
        .Field("callout", &FamilyData::Callout)
        .Field("fid", &FamilyData::FriendlyName)
        .Field("showmod", &FamilyData::ShowModifierIcon)
        .Field("icon", &FamilyData::Icon)
        .Field("desc", &FamilyData::Description);
}

std::string FamilyData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

std::string FamilyData::GetLocalizedDescription() const
{
    return Localize(Description);
}

Ptr<engine::Sprite> FamilyData::GetIcon() const
{
    return PictureOf(IconTemplate(ID));
}

Ptr<engine::Sprite> FamilyData::GetModifier() const
{
    // The child is looked up only in a template that did load; PictureOf then handles a missing
    // template and a missing child alike.
    const auto icon = IconTemplate(ID);
    return PictureOf(icon ? icon->FindChild("modifier") : nullptr);
}

}  // namespace QEL::Client::Gamedata
