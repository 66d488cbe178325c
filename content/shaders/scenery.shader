// Arenas and props. All light is worked out at the vertices, which flat faces do not show and slow devices like.
#name Scenery
#tag RenderType Opaque
#property vec4 _Tint 1 1 1 1
#global vec3 _EnvironmentLightDirection 0.35 0.8 -0.49
#global vec3 _EnvironmentLightDiffuseColor 0.5 0.56 0.58
#global vec3 _EnvironmentLightSpecularColor 0.8 0.9 1
#global vec3 _EnviroLostLightCompensation 0 0 0
#global vec4 _ShadowParameters 0.6 0 0 0
#global sampler2D _ShadowTexture

varying vec3 v_Color;
#ifdef SHADOWS_ON
varying float v_Shadowing;
#endif

#vertex
#include "shaders/placing.glsl"
#include "shaders/lighting.glsl"

void main()
{
    mat4 toWorld = VertexToWorld();
    vec3 position = Swayed((toWorld * vec4(a_Position, 1.0)).xyz);
    vec3 normal = normalize(mat3(toWorld) * a_Normal);
    vec3 albedo = a_Color.rgb * _Tint.rgb;
    float glow = a_Extra.y;
#ifdef ENV_EMISSIVE_OFF
    glow *= 0.6;
#endif

    vec3 light = Ambient(normal) + a_Extra2.rgb + PointLights(position, normal)
        + _EnvironmentLightDiffuseColor * max(dot(normal, _EnvironmentLightDirection), 0.0);
#ifdef ENV_SPECULAR_OFF
    light += _EnviroLostLightCompensation.y;
#endif
    vec3 color = albedo * (light + _EnviroLostLightCompensation.x);
    vec3 toEye = normalize(_CameraPosition - position);
#ifndef ENV_SPECULAR_OFF
    float glint = max(dot(normal, normalize(toEye + _EnvironmentLightDirection)), 0.0);
    color += _EnvironmentLightSpecularColor * pow(glint, 12.0) * a_Extra.w * 0.4;
#endif
    float grazing = 1.0 - abs(dot(normal, toEye));
#ifndef ENV_REFLECTION_OFF
    color += _FogColor * grazing * a_Extra.w;
#endif
#ifndef ENV_FRESNEL_OFF
    color += _FogColor * grazing * grazing * (1.0 - abs(normal.y)) * 0.25;
#endif

    float fog = FogAt(position) * (1.0 - 0.7 * glow);
    v_Color = mix(mix(color, albedo, glow), _FogColor, fog) * (1.0 + 2.0 * _GlobalVertexLight);
#ifdef SHADOWS_ON
    // The shadows were flattened onto the floor, so only the floor can show them.
    v_Shadowing = _ShadowParameters.x * (1.0 - smoothstep(0.15, 0.4, position.y));
#endif
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

#fragment
void main()
{
    vec3 color = v_Color;
#ifdef SHADOWS_ON
    // Where no camera has drawn shadows the texture is white, and a shadow is pure red.
    vec4 shadow = texture(_ShadowTexture, gl_FragCoord.xy / _TargetSize);
    color *= 1.0 - (shadow.r - shadow.g) * v_Shadowing * vec3(0.85, 0.72, 0.55);
#endif
    o_Color = vec4(color, 1.0);
}
