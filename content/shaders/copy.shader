// What a blit without a material draws with.
#name Copy
#depth off
#cull off
#property sampler2D _MainTex

varying vec2 v_Uv;

#vertex
void main()
{
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position, 1.0);
}

#fragment
void main()
{
    o_Color = texture(_MainTex, v_Uv);
}
