// Draws figures flattened along the shadow light onto the shadow plane, in red, for the scenery to darken itself by.
#name QEL/Internal/Character Shadow
#depth off
#cull off
#global vec3 _ShadowLightDirection 0.35 0.8 -0.49
#global mat4 _WorldToShadowPlaneMatrix

#vertex
#include "shaders/placing.glsl"

void main()
{
    vec3 position = (VertexToWorld() * vec4(a_Position, 1.0)).xyz;
    float height = max((_WorldToShadowPlaneMatrix * vec4(position, 1.0)).y, 0.0);
    float climb = max((_WorldToShadowPlaneMatrix * vec4(_ShadowLightDirection, 0.0)).y, 0.2);
    gl_Position = _ViewProjection * vec4(position - _ShadowLightDirection * height / climb, 1.0);
}

#fragment
void main()
{
    o_Color = vec4(1.0, 0.0, 0.0, 1.0);
}
