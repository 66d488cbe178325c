#include "fx/actor/foot_blob.h"

#include "base/type.h"
#include "fx/tracks/visibility/fx_custom_visibility_tracker.h"
#include "presentation/audio/actor_footstep_controller.h"

void FootBlob::Describe(base::Type<FootBlob>& type)
{
    type.Base<Component>()
        .OptionalField("target", &FootBlob::target)
        .Field("globalRotation", &FootBlob::globalRotation)
        .Field("height", &FootBlob::height)
        .Field("blobSize", &FootBlob::blobSize)
        .Field("footstepThreshold", &FootBlob::footstepThreshold);
}

void FootBlob::OnStarted()
{
    ac = GetComponentInParent<ActorFootstepController>();
    GetOrAddComponent<FXCustomVisibilityTracker>();
}

void FootBlob::LateTick()
{
    if (!target)
        return;

    const Vec3 foot = target->Position();
    const bool isDown = ac && std::abs(foot.y - height) <= footstepThreshold;
    if (isDown && !playedFootstep)
        ac->PlayFootstep();
    playedFootstep = isDown;

    pos = {foot.x, height, foot.z};
    Object()->SetPosition(pos);
    Object()->SetEulerAngles(globalRotation);
    Object()->SetLocalScale(Vec3(blobSize));
}
