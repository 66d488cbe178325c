// The land of the campaign's maps. It is seen from too far for a scene's fog, and so has a light and a mist of its own.
// Clouds drift over it, and whatever shines ripples like water.
#name Map
#tag RenderType Opaque
#property vec4 _Sun 0.62 0.58 0.46 1
#property vec4 _Sky 0.4 0.52 0.62 1
#property vec4 _Mist 0.08 0.18 0.23 1
// Half the width and depth of the land, which is all mist at its rim.
#property vec2 _Extent 170 85

varying vec3 v_Color;
varying vec4 v_Place;

#vertex
#include "shaders/placing.glsl"

void main()
{
    const vec3 toSun = vec3(-0.55, 0.75, -0.36);
    vec3 position = Swayed((_Model * vec4(a_Position, 1.0)).xyz);
    vec3 normal = normalize(mat3(_Model) * a_Normal);
    vec3 light = _Sky.rgb * (0.8 + 0.2 * normal.y) + _Sun.rgb * max(dot(normal, toSun), 0.0) + a_Extra2.rgb;
    v_Color = a_Color.rgb * mix(light, vec3(1.0), a_Extra.y);
    v_Place = vec4(position.xz, a_Extra.y, a_Extra.w);
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

#fragment
float Billows(vec2 place)
{
    return sin(place.x + 1.3 * sin(place.y * 0.9)) * sin(place.y * 1.2 + 1.1 * sin(place.x * 0.7));
}

void main()
{
    float glow = v_Place.z;
    float ripples = Billows(v_Place.xy * vec2(0.3, 0.8) + _Time * 0.5) * Billows(v_Place.xy * 0.23 - _Time * 0.3);
    vec3 color = v_Color * (1.0 + v_Place.w * (0.08 * ripples + 0.4 * smoothstep(0.55, 0.62, ripples)));

    float cloud = smoothstep(0.1, 0.7, Billows(v_Place.xy * 0.035 + _Time * vec2(0.03, 0.012)));
    color *= 1.0 - cloud * (1.0 - glow) * vec3(0.2, 0.16, 0.08);

    vec2 rim = smoothstep(0.62, 1.0, abs(v_Place.xy) / _Extent);
    vec2 fromMiddle = gl_FragCoord.xy / _TargetSize - 0.5;
    float mist = max(rim.x, rim.y) + dot(fromMiddle, fromMiddle) * 0.8 * (1.0 - glow);
    o_Color = vec4(mix(color, _Mist.rgb, min(mist, 1.0)), 1.0);
}
