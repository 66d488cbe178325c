// The lights and the air of a scene. RenderGlobals sends these values; the numbers here serve where it has not.
#global vec3 _FogColor 0.17 0.36 0.43
// Where the fog begins, where it is whole, and the height above which it thins out.
#global vec4 _FogParameters 17 46 30 0
#global vec3 _GlobalVertexLight 0 0 0
#global float _LightProbesMultiplier 1
// Each matrix holds four lights, one a row.
#global mat4 _PointLightPositions0
#global mat4 _PointLightPositions1
#global mat4 _PointLightColors0
#global mat4 _PointLightColors1
#global vec4 _PointLightIntensities0
#global vec4 _PointLightIntensities1
#global vec4 _PointLightMultipliers0
#global vec4 _PointLightMultipliers1

// The air lights what faces it, so shadows take the colour of the fog.
vec3 Ambient(vec3 normal)
{
    return (vec3(0.24, 0.22, 0.27) + _FogColor * (0.45 + 0.3 * normal.y)) * _LightProbesMultiplier;
}

vec3 FourPointLights(vec3 position, vec3 normal, mat4 positions, mat4 colors, vec4 intensities, vec4 multipliers)
{
    vec4 x = positions[0] - position.x;
    vec4 y = positions[1] - position.y;
    vec4 z = positions[2] - position.z;
    vec4 squared = x * x + y * y + z * z + 0.001;
    vec4 facing = (x * normal.x + y * normal.y + z * normal.z) * inversesqrt(squared);
    return ((facing * 0.5 + 0.5) * intensities / (1.0 + squared * multipliers) * colors).rgb;
}

vec3 PointLights(vec3 position, vec3 normal)
{
    return FourPointLights(position, normal, _PointLightPositions0, _PointLightColors0, _PointLightIntensities0,
               _PointLightMultipliers0)
        + FourPointLights(position, normal, _PointLightPositions1, _PointLightColors1, _PointLightIntensities1,
            _PointLightMultipliers1);
}

float FogAt(vec3 position)
{
#ifdef ENV_FOG_OFF
    return 0.0;
#else
    float depth = _FogParameters.y - _FogParameters.x;
    float reach = clamp((distance(position, _CameraPosition) - _FogParameters.x) / max(depth, 0.001), 0.0, 1.0);
    float thinning = clamp(position.y / max(_FogParameters.z, 0.001), 0.0, 1.0);
    return depth > 0.0 ? reach * (2.0 - reach) * (1.0 - thinning) : 0.0;
#endif
}
