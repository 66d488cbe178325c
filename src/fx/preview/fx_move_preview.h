#pragma once

#include "fx/core/move.h"

/// Lets a tool play a move outside the game, on the tool's own time.
class FXMovePreview : public Component {
public:
    enum class PreviewTarget { SINGLE, ALL };

    static void Describe(base::Type<FXMovePreview>& type);

    void Play();
    void Stop();
    void Refresh(float dt);

    Ref<Move> move;
    PreviewTarget previewTarget = PreviewTarget::SINGLE;
    bool isPlaying = false;
    /// The tool sets it.
    bool isReady = false;

protected:
    void OnDestroyed() override;
};

DESCRIBE_ENUM(FXMovePreview::PreviewTarget, SINGLE, ALL);
