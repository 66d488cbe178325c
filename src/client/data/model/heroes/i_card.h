#pragma once

#include <functional>
#include <string>

#include "base/list.h"
#include "base/ptr.h"
#include "client/data/gameplay_common.h"

namespace QEL::Client {
struct ResponseError;
}

namespace QEL::Client::Gamedata {
struct AbilityData;
struct PropertyData;
}

namespace UI {

enum class ICardType { ABILITY, COMPANION };
DESCRIBE_ENUM(ICardType, ABILITY, COMPANION);

/// What a card widget needs of an ability card or a companion. The paths are asset ids.
class ICard {
public:
    /// Gets the error, or none.
    using LevelUpCallback = std::function<void(Ptr<QEL::Client::ResponseError>)>;

    virtual ~ICard() = default;

    std::string Id() const { return CardId(); }
    virtual std::string LocalizedName() const = 0;
    virtual std::string LocalizedDescription() const = 0;
    /// The name of a `GameplayCommon::ClassTypes`.
    virtual std::string Class() const = 0;
    int Level() const { return CardLevel(); }
    virtual int Rarity() const = 0;
    /// -1 for a card without one.
    virtual int ManaCost() const = 0;
    /// The three powers are as of the last `UpdateInfo`.
    virtual int Power() const = 0;
    /// Localised.
    virtual std::string TargetType() const = 0;
    virtual GameplayCommon::AffinityTypes AffinityType() const = 0;
    virtual int GetPowerForNextLevel() const = 0;
    virtual int GetPowerForPreviousLevel() const = 0;
    virtual int GetRequiredDuplicatesForRarity(int targetLevel) const = 0;
    /// The duplicates collected towards the next level.
    int Accumulated() const { return CardAccumulated(); }
    virtual int MaxLevel() const = 0;
    /// Whether the player owns it.
    virtual bool IsUnlocked() const = 0;
    virtual bool IsNew() const = 0;
    virtual bool IsHidden() const = 0;
    virtual ICardType GetCardType() const = 0;
    virtual std::string IconPath() const = 0;
    virtual std::string CardFramePath() const = 0;
    virtual std::string CardRingPath() const = 0;
    virtual std::string ButtonFramePath() const = 0;
    virtual std::string PowerIconPath() const = 0;
    /// An index into the sprite sheet for text.
    virtual int PowerInlineIconPath() const = 0;
    virtual void RemoveNewNotification() = 0;
    virtual int UpgradeEssenceCost(int targetLevel) const = 0;
    virtual int UpgradeXpReceived(int targetLevel) const = 0;
    virtual List<Ptr<QEL::Client::Gamedata::PropertyData>> GetRelativePropertyData() const = 0;
    virtual Ptr<QEL::Client::Gamedata::AbilityData> GetRelativeAbilitydata() const = 0;
    virtual void LevelUp(LevelUpCallback callback) = 0;
    /// As many levels as the player can afford.
    virtual void LevelUpAll(LevelUpCallback callback) = 0;
    virtual void UpdateInfo() = 0;

    /// There are enough duplicates, and the card is below both its own limit and the player's level.
    bool IsUpgradable() const;

private:
    // The records have fields named Id, Level and Accumulated, so they cannot override functions of those names.
    virtual std::string CardId() const = 0;
    virtual int CardLevel() const = 0;
    virtual int CardAccumulated() const = 0;
};

}  // namespace UI

using UI::ICard;
using UI::ICardType;
