// Draws canvases. A vertex carries all that differs between graphics, so that they can share a draw call:
//   a_Normal  xy: its place in the square mask, which spans -1 to 1; z: the round mask's radius
//   a_Extra   the distance field's edge and softness, desaturation, brightness
//   a_Extra2  xy: its place from the round mask's centre; zw: half that mask's size
#queue 3000
#blend alpha
#depth test
#cull off
#property sampler2D _MainTex
#global float _ShimmerPosition 0
#global float _ShimmerPower 2
// Effects dim or tint the interface through the render globals' UI vertex light; mid grey leaves it as it is.
#global vec3 _UIVertexLight 0 0 0

varying vec2 v_Uv;
varying vec4 v_Color;
varying vec3 v_Box;
varying vec4 v_Look;
varying vec4 v_Round;
varying float v_Sweep;

#vertex
void main()
{
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Box = a_Normal;
    v_Look = a_Extra;
    v_Round = a_Extra2;
    gl_Position = _ViewProjection * vec4(a_Position, 1.0);
    v_Sweep = (gl_Position.x - 0.5 * gl_Position.y) / gl_Position.w;
}

#fragment
void main()
{
    vec4 texel = texture(_MainTex, v_Uv);
    float blur = length(vec2(dFdx(texel.a), dFdy(texel.a))) + v_Look.y + 0.001;
    if (v_Look.x > 0.0)
        texel = vec4(clamp((texel.a - v_Look.x) / blur + 0.5, 0.0, 1.0));

    vec4 color = texel * v_Color;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_Look.z);
    color.rgb = mix(color.rgb, vec3(v_Look.w > 0.0 ? color.a : 0.0), abs(v_Look.w));
#ifdef UI_SHIMMER_SOLID
    // A band of light that crosses the screen, as the scene's RenderGlobals moves it.
    float band = max(0.0, 1.0 - 5.0 * abs(v_Sweep + _ShimmerPosition + 1.1));
    color.rgb += pow(band, _ShimmerPower) * color.a;
#endif

    color.rgb *= max(vec3(0.0), 1.0 + 2.0 * _UIVertexLight);

    vec2 inBox = clamp((1.0 - abs(v_Box.xy)) / (fwidth(v_Box.xy) + 0.00001) + 0.5, 0.0, 1.0);
    vec2 corner = abs(v_Round.xy) - v_Round.zw + v_Box.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - v_Box.z;
    float inRound = clamp(0.5 - outside / (fwidth(v_Round.x) + 0.00001), 0.0, 1.0);
    o_Color = color * inBox.x * inBox.y * inRound;
}
