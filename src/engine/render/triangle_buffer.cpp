/*
 * Collects vertices and indices, and uploads both when `OnDevice` finds them marked as changed.
 * Merely asking for an editable list sets the mark, so edits through a reference kept beyond the
 * next `OnDevice` are not noticed.
 */
#include "engine/render/triangle_buffer.h"

namespace engine {

std::vector<Vertex>& TriangleBuffer::EditVertices()
{
    _changed = true;
    return _vertices;
}

std::vector<std::uint32_t>& TriangleBuffer::EditIndices()
{
    _changed = true;
    return _indices;
}

void TriangleBuffer::Clear()
{
    EditVertices().clear();
    EditIndices().clear();
}

void TriangleBuffer::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // Read before the insertion: with four vertices present, the triangles are 4, 5, 6 and 4, 6,
    // 7.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    EditVertices().insert(_vertices.end(), {a, b, c, d});
    EditIndices().insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

platform::gpu::Buffer& TriangleBuffer::OnDevice() const
{
    if (!_uploaded || !_uploaded->IsValid()) {
        _uploaded = std::make_unique<platform::gpu::Buffer>();
        // A new buffer must be filled even if the lists are unchanged.
        _changed = true;
    }
    if (std::exchange(_changed, false))
        _uploaded->Write(_vertices, _indices);
    return *_uploaded;
}

}  // namespace engine
