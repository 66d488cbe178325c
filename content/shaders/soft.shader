// The halos and spots of models: discs that fade toward their rim. What glows adds light and flickers.
#name Soft
#queue 3000
#blend alpha
#depth test
#cull off
#property vec4 _Tint 1 1 1 1

varying vec2 v_Offset;
varying vec4 v_Color;

#vertex
#include "shaders/placing.glsl"

void main()
{
    mat4 toWorld = VertexToWorld();
    vec3 position = (toWorld * vec4(a_Position, 1.0)).xyz;
    float phase = dot(a_Position, vec3(3.1, 5.7, 7.3));
    float glow = a_Extra.y;
    float strength = a_Color.a * _Tint.a;

    vec2 corner = a_Extra2.xy * length(toWorld[0].xyz);
    if (corner.x != 0.0) {
#ifndef ENV_VERTEX_ANIMATION_OFF
        position += sin(_Time * vec3(0.5, 0.7, 0.4) + phase * vec3(1.0, 1.7, 2.3)) * a_Extra.z;
        strength *= 1.0 + glow * 0.1 * (sin(_Time * 2.3 + phase) + 0.5 * sin(_Time * 7.1 + phase * 2.0));
#endif
        // A halo comes forward a little, or the thing that it surrounds would cut through it.
        position += normalize(_CameraPosition - position) * min(abs(corner.x), 0.6) * 0.6;
        position += _CameraRight * corner.x + _CameraUp * corner.y;
    }

    v_Offset = a_Uv * 2.0 - 1.0;
    v_Color = vec4(a_Color.rgb * _Tint.rgb, 1.0 - glow) * strength;
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

#fragment
void main()
{
    float nearness = max(1.0 - dot(v_Offset, v_Offset), 0.0);
    o_Color = v_Color * nearness * nearness * nearness;
}
