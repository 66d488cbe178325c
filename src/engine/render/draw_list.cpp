#include "engine/render/draw_list.h"

#include "engine/scene/guarded.h"

namespace engine {

namespace {

std::vector<DrawSource::Collector>& Collectors()
{
    static std::vector<DrawSource::Collector> collectors;
    return collectors;
}

}  // namespace

bool View::MaySee(const Bounds& box) const
{
    const Mat4 rows = glm::transpose(ViewProjection);
    const Vec3 extents = box.Extents();
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const Vec3 normal(plane);
            if (glm::dot(normal, box.center) + glm::dot(glm::abs(normal), extents) + plane.w < 0)
                return false;
        }
    }
    return true;
}

DrawSource::DrawSource(Collector collect)
{
    Collectors().push_back(std::move(collect));
}

void DrawSource::CollectAll(const View& view, DrawList& draws)
{
    for (const Collector& collect : Collectors())
        Guarded("gathering draws", nullptr, [&] { collect(view, draws); });
}

}  // namespace engine
