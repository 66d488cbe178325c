#include "ui/screens/heroes/management/character_view_controller.h"

#include "base/not_built.h"

void CharacterViewController::OnCharacterSelected(const Ptr<Character>&, int)
{
    NOT_BUILT();
}

void CharacterViewController::OnCharacterEvolved(const Ptr<Character>&, std::function<void()> onSequenceComplete)
{
    NOT_BUILT();
    onSequenceComplete();
}

void CharacterViewController::RotateModel(float)
{
    NOT_BUILT();
}
