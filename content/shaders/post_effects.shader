// The passes of PostEffectsController: blur, bloom extraction, vignette, and vignette with bloom.
#name QEL/QEL_PostEffectsUltimate
#depth off
#cull off
#property sampler2D _MainTex
#property sampler2D _Bloom
// Blur spread, strength of the tint, threshold, intensity.
#property vec4 _BloomParameters 0.3 1 0.25 0.28
#property vec4 _BloomColor 1 1 1 1
// Sharpness, darkness, contrast, edge blending.
#property vec4 _VignetteParameters 0.32 0.4 0.2 0
#property vec4 _VignetteCoeffs 0.5 0.5 0.5 0
#property vec4 _VignetteCenter 0.5 0.5 0 0
uniform vec2 _MainTexelSize;

varying vec2 v_Uv;

vec3 FourTaps(float spread)
{
    vec2 reach = _MainTexelSize * spread;
    vec2 across = vec2(reach.x, -reach.y);
    return (texture(_MainTex, v_Uv + reach).rgb + texture(_MainTex, v_Uv - reach).rgb
               + texture(_MainTex, v_Uv + across).rgb + texture(_MainTex, v_Uv - across).rgb) / 4.0;
}

vec4 Vignetted(vec3 color)
{
    float away = distance(v_Uv, _VignetteCenter.xy) * (_VignetteParameters.y + _VignetteParameters.x) * 1.4;
    float shade = smoothstep(_VignetteParameters.x * 0.8, 1.25, away);
    float contrast = _VignetteParameters.z * mix(0.4, shade, _VignetteParameters.w);
    return vec4((color + (color - _VignetteCoeffs.rgb) * contrast) * (1.0 - shade), 1.0);
}

#vertex
void main()
{
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position, 1.0);
}

#fragment
void main()
{
    o_Color = vec4(FourTaps(0.5 + _BloomParameters.x), 1.0);
}

#fragment
void main()
{
    vec3 tint = mix(vec3(1.0), _BloomColor.rgb, _BloomParameters.y);
    o_Color = vec4(max(FourTaps(1.0) - _BloomParameters.z, 0.0) * tint * _BloomParameters.w, 1.0);
}

#fragment
void main()
{
    o_Color = Vignetted(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb);
}

#fragment
void main()
{
    o_Color = Vignetted(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb + texture(_Bloom, v_Uv).rgb);
}
