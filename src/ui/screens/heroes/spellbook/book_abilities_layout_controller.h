#pragma once

#include "ui/battle/cards/i_book_pages.h"
#include "ui/screens/heroes/spellbook/book_layout_base_controller.h"

namespace engine {
class Text;
}

namespace UI {
class AbilityCardDraggableController;
class EquipLoadoutController;
}

/// The two open pages of the spellbook, with the cards that can be equipped. A section is one such spread.
class BookAbilitiesLayoutController : public BookLayoutBaseController, public UI::IBookPages {
public:
    static void Describe(base::Type<BookAbilitiesLayoutController>& type);

    void Init(const Ref<UI::EquipLoadoutController>& hud) { _loadoutController = hud; }
    /// Opens the first spread, or the last.
    void SetUpCards(List<Ptr<ICard>> cards, bool loadLastPage);
    /// Stays on the open spread, unless told to open the last.
    void RefreshCards(List<Ptr<ICard>> cards, bool loadLastPage);
    /// Past either end, these go on to the neighbouring hero.
    void NextPage();
    void PrevPage();
    int CurrentSection() const { return _currentSection; }
    int MaxPages() const { return _maxPages; }

    /// Marks the equipped cards anew.
    void OnCharacterUpdated();
    void UpdateBookCards();
    void ToggleAbilitiesInput(bool held, const Ref<AbilityBase>& origin);
    bool CanBeDragged(const Ptr<ICard>& card) const;

    void OnAbilityButtonHeld(bool held, const Ref<AbilityBase>& origin) override;
    bool IsPositionNearTray(Vec3 position) const override;
    void PreviewEquipping(Vec3 position) override;
    void OnCardReleased(const Ref<SceneObject>& card, Vec3 position, Ptr<ICard> ability) override;
    void OnAbilityUpdated(const std::string& id, Ptr<ICard> ability, bool upgrade) override;

private:
    using CardWidget = Ref<UI::AbilityCardDraggableController>;

    int CardsPerSpread() const { return 2 * CardsPerPage; }
    void LoadSection();
    void InternalChangePage(const Action& fadeIn);
    void CreateCards();
    void UpdateCards();
    List<CardWidget> ShownCards() const;

    int CardsPerPage = 4;
    Ref<SceneObject> LeftPage;
    Ref<SceneObject> RightPage;
    Ref<engine::Text> LeftName;
    Ref<engine::Text> RightName;
    Ref<UI::EquipLoadoutController> _loadoutController;
    List<Ptr<ICard>> _abilities;
    int _currentSection = 0;
    /// One for each place of a spread. Those without a card are hidden.
    List<CardWidget> _cards;
    int _maxPages = 1;
};
