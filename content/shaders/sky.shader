// Far things in their own colours, without light or fog. It comes last, so that only what shows is filled.
#name Sky
#queue 2900
#cull off
#global vec3 _SkyboxVertexLight 0 0 0
#global vec3 _GlobalVertexLight 0 0 0

varying vec3 v_Color;

#vertex
void main()
{
    v_Color = a_Color.rgb * (1.0 + 2.0 * (_SkyboxVertexLight + _GlobalVertexLight));
    gl_Position = _ViewProjection * _Model * vec4(a_Position, 1.0);
}

#fragment
void main()
{
    o_Color = vec4(v_Color, 1.0);
}
