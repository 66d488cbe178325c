#pragma once

#include "base/ref.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace UI {

/// How long a row of a chat must be for its bubble to fit the words of its `Message`: the row's usual `size`, less
/// the room that the message has in it, plus what its words take at that width. It fills a row of the template, unseen
/// under `parent`, with `fill`, and measures it.
float ChatRowLength(std::string_view rowPath, Vec2 size, const Ref<SceneObject>& parent,
    const std::function<void(const Ref<SceneObject>& row)>& fill);

/// A chat's row lengths, each measured once by `ChatRowLength`: a row is known by its width and by `what` it shows,
/// such as its message's id and words.
class ChatRowLengths {
public:
    float Of(const std::string& what, std::string_view rowPath, Vec2 size, const Ref<SceneObject>& parent,
        const std::function<void(const Ref<SceneObject>& row)>& fill);

private:
    std::unordered_map<std::string, float> _known;
};

}  // namespace UI
