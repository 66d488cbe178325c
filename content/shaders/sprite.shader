// An unlit picture, tinted by its vertices and its material. With _Additive at 1 it only brightens.
#name Sprite
#queue 3000
#blend alpha
#depth test
#cull off
#property sampler2D _MainTex
#property vec4 _Color 1 1 1 1
#property float _Additive 0

varying vec2 v_Uv;
varying vec4 v_Color;

#vertex
void main()
{
    vec4 color = a_Color * _Color;
    v_Uv = a_Uv;
    v_Color = vec4(color.rgb, 1.0 - _Additive) * color.a;
    gl_Position = _ViewProjection * _Model * vec4(a_Position, 1.0);
}

#fragment
void main()
{
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
