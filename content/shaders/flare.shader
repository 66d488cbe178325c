// The spots of a lens flare, whose corners are given on the screen, from -1 to 1.
#name Flare
#queue 3900
#blend alpha
#depth off
#cull off

varying vec2 v_Offset;
varying vec3 v_Light;

#vertex
void main()
{
    v_Offset = a_Uv * 2.0 - 1.0;
    v_Light = a_Color.rgb * a_Color.a;
    gl_Position = vec4(a_Position, 1.0);
}

#fragment
void main()
{
    float nearness = max(1.0 - length(v_Offset), 0.0);
    o_Color = vec4(v_Light * nearness * nearness, 0.0);
}
