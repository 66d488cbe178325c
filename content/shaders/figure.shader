// Heroes, companions and enemies: a warm key light, a cool rim, and all that effects may override for a while.
// A light that is switched off comes as a large negative colour, which leaves a black silhouette.
#name Figure
#tag RenderType Opaque
#property float _NL 1
#property float _NL2 1
#property float _DiffuseIntensity 1
#property vec4 _SpecularColor 1 1 1 1
#property float _GlossModulation 1
#property float _SpecularIntensity 1
#property vec4 _FresnelColor 1 1 1 1
#property float _FresnelPower 2
#property float _FresnelIntensity 0
#property vec4 _ReflectionColor 1 1 1 1
#property float _ReflectionHDR 1
#property float _ReflectionGloss 0.5
#property vec4 _EmissionColor 1 1 1 1
#property float _EmissionIntensity 0
#property vec4 _Tint 1 1 1 1
#property float _Hue 0
#property float _Saturation 1
#property float _Value 1
#property vec4 _HueShiftRed 1 0 0 0
#property vec4 _HueShiftGreen 0 1 0 0
#property vec4 _HueShiftBlue 0 0 1 0
#global vec3 _CharacterLight1Direction 0.66 0.7 0.27
#global vec3 _CharacterLight1DiffuseColor 0.78 0.66 0.5
#global vec3 _CharacterLight1SpecularColor 1 0.9 0.7
#global vec3 _CharacterLight2Direction -0.6 0.55 -0.58
#global vec3 _CharacterLight2DiffuseColor 0.3 0.5 0.62
#global vec3 _CharacterLostLightCompensation 0 0 0
#global sampler2D _ReflectionMap

varying vec3 v_Color;

#vertex
#include "shaders/placing.glsl"
#include "shaders/lighting.glsl"

float Facing(vec3 normal, vec3 toLight)
{
#ifdef CHR_LIGHT_WRAP_OFF
    return max(dot(normal, toLight), 0.0);
#else
    return smoothstep(-0.35, 0.95, dot(normal, toLight));
#endif
}

vec3 Lit(vec3 albedo, vec3 position, vec3 normal, vec3 toEye)
{
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    float back = Facing(normal, _CharacterLight2Direction) * _NL2;
    vec3 light = Ambient(normal) + a_Extra2.rgb + PointLights(position, normal)
        + _CharacterLight1DiffuseColor * Facing(normal, _CharacterLight1Direction) * _NL
        + _CharacterLight2DiffuseColor * back * 0.6 + min(_CharacterLight1DiffuseColor, 0.0);
#ifdef CHR_SPECULAR_OFF
    light += _CharacterLostLightCompensation.y;
#endif
    vec3 color = albedo * max(light + _CharacterLostLightCompensation.x, 0.0) * _DiffuseIntensity;
#ifndef CHR_FRESNEL_OFF
    color += _CharacterLight2DiffuseColor * edge * edge * (0.15 + 0.55 * back);
#endif
#ifndef CHR_SPECULAR_OFF
    float glint = max(dot(normal, normalize(toEye + _CharacterLight1Direction)), 0.0001);
    color += _CharacterLight1SpecularColor * _SpecularColor.rgb * pow(glint, 14.0 * _GlossModulation)
        * (a_Extra.w * 0.6 + 0.04) * _SpecularIntensity;
#endif
#if defined(REFLECTION_ON) && !defined(CHR_REFLECTION_OFF)
    vec3 mirrored = reflect(-toEye, normal);
    float sky = smoothstep(_ReflectionGloss - 1.0, 1.01 - _ReflectionGloss, mirrored.y);
    vec3 panorama = texture(_ReflectionMap, vec2(atan(mirrored.x, mirrored.z) / 3.1416, mirrored.y) * 0.5 + 0.5).rgb;
    color += _ReflectionColor.rgb * panorama * _FogColor * sky * _ReflectionHDR;
#endif
#if defined(FRESNEL_ON) && !defined(CHR_FRESNEL_OFF)
    color += _FresnelColor.rgb * pow(edge + 0.0001, _FresnelPower) * _FresnelIntensity;
#endif
    return color;
}

void main()
{
    mat4 toWorld = VertexToWorld();
    vec3 position = Swayed((toWorld * vec4(a_Position, 1.0)).xyz);
    vec3 normal = normalize(mat3(toWorld) * a_Normal);
    vec3 albedo = a_Color.rgb * mat3(_HueShiftRed.xyz, _HueShiftGreen.xyz, _HueShiftBlue.xyz);
#ifdef TINT_ON
    albedo *= _Tint.rgb;
#endif

    vec3 color = Lit(albedo, position, normal, normalize(_CameraPosition - position));
#ifndef CHR_EMISSIVE_OFF
    color = mix(color, albedo, a_Extra.y);
#ifdef EMISSIVE_ON
    color += _EmissionColor.rgb * _EmissionIntensity;
#endif
#endif
    v_Color = mix(color, _FogColor, FogAt(position) * 0.5);
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

#fragment
void main()
{
    o_Color = vec4(v_Color, 1.0);
}
