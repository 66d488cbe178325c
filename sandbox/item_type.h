#pragma once

namespace sandbox {

/// The codes by which the wire and the "items" table name kinds of things.
enum class ItemType {
    Unknown = 0,
    Hero = 1,
    Skin = 2,
    Card = 3,
    Experience = 4,
    SoftCurrency = 6,
    HardCurrency = 7,
    PrismCurrency = 8,
    Gem = 12,
    Recipe = 13,
    ExperiencePotion = 14,
    CampaignEnergyPotion = 15,
    ArenaEnergyPotion = 16,
    TalentPotion = 17,
    RevivePotion = 18,
    RealMoney = 19,
    CampaignEnergyRefill = 20,
    ArenaEnergyRefill = 21,
    Companion = 22,
    EventPotion = 23,
};

}  // namespace sandbox
