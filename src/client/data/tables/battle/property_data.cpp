/*
 * Binds the columns of an effect row to its fields and resolves the effect's family through the
 * loaded tables. The family is looked up at each call, and the row itself stores just the id.
 */
#include "client/data/tables/battle/property_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void PropertyData::Describe(base::Type<PropertyData>& type)
{
    // The strings must match the columns of the data, while the fields can be renamed freely. Some
    // pairs are easy to mix up: "tid" is the attribute worked on, "attribute" is the one that
    // AttributeBase and AttributeMod go with.
    type.Field("id", &PropertyData::ID)
        .Field("fam", &PropertyData::Family)
        .Field("mtyp", &PropertyData::ModType)
        .Field("ptyp", &PropertyData::PropertyType)
        .Field("tid", &PropertyData::TID)
        .Field("base_pow", &PropertyData::BasePower)
        .Field("max_pow", &PropertyData::MaxPower)
        .Field("hitval", &PropertyData::HitValue)
        .Field("attribute", &PropertyData::Attribute)
        .Field("att_bas", &PropertyData::AttributeBase)
        .Field("att_mult", &PropertyData::AttributeMod)
        .Field("att_src", &PropertyData::AttributeSource)
        .Field("dur", &PropertyData::Duration)
        .Field("stack", &PropertyData::Stack)
        .Field("hitchance", &PropertyData::Chance)
        .Field("crit_rate", &PropertyData::CritRate)
        .Field("crit_dmg", &PropertyData::CritDamage)
        .Field("precise", &PropertyData::PreciseHit)
        .Field("modable", &PropertyData::CanModAttribute)
        .Field("mid", &PropertyData::MightID)
        .Field("mwt", &PropertyData::MightWeight)
        .Field("mmod", &PropertyData::MightMod);
}

Ptr<FamilyData> PropertyData::GetFamilyData() const
{
    // An effect without a family gives null before the tables are touched.
    return Family.empty() ? nullptr : Tables()->Families->FindByPK(Family);
}

}  // namespace QEL::Client::Gamedata
