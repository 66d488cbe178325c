// Unlit particles. a_Extra.x runs from 0, which covers, to 1, which only adds light.
// A HueShiftProcessor on the renderer turns "_Hue", "_Saturation" and "_Value" into the three rows that shift the colour.
#name Particle
#queue 3000
#blend alpha
#depth test
#cull off
#property sampler2D _MainTex
#property vec4 _Color 1 1 1 1
#property float _Hue 0
#property float _Saturation 1
#property float _Value 1
#property vec4 _HueShiftRed 1 0 0 0
#property vec4 _HueShiftGreen 0 1 0 0
#property vec4 _HueShiftBlue 0 0 1 0
#global vec4 _ParticleTint 1 1 1 1

varying vec2 v_Uv;
varying vec4 v_Color;

#vertex
void main()
{
    vec4 color = a_Color * _Color * _ParticleTint;
    color.rgb = max(color.rgb * mat3(_HueShiftRed.xyz, _HueShiftGreen.xyz, _HueShiftBlue.xyz), 0.0);
    v_Uv = a_Uv;
    v_Color = vec4(color.rgb, 1.0 - a_Extra.x) * color.a;
    gl_Position = _ViewProjection * _Model * vec4(a_Position, 1.0);
}

#fragment
void main()
{
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
