#include "battle/rules/utility/character_models.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto GetEvoModel(const Ptr<Character>& character, int forcedLevel) -> std::string
{
    NOT_BUILT();
    return {};
}

auto LoadCharacterModel(const Ptr<Character>& character, int forcedLevel) -> Ref<SceneObject>
{
    NOT_BUILT();
    return {};
}

void LoadCharacterModelAsync(
    const Ptr<Character>& character, int forcedLevel, std::function<void(Ref<SceneObject>)> callback)
{
    NOT_BUILT();
}

}  // namespace GameplayUtility
