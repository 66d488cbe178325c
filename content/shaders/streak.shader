// Trails and lines: bright along the middle and soft toward both edges.
#name Streak
#queue 3000
#blend alpha
#depth test
#cull off
#property float _Additive 0.6

varying float v_Across;
varying vec4 v_Color;

#vertex
void main()
{
    v_Across = a_Uv.y * 2.0 - 1.0;
    v_Color = vec4(a_Color.rgb, 1.0 - _Additive) * a_Color.a;
    gl_Position = _ViewProjection * _Model * vec4(a_Position, 1.0);
}

#fragment
void main()
{
    o_Color = v_Color * (1.0 - v_Across * v_Across);
}
