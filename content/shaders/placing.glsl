// For vertex stages: where a vertex of a model lies in the world.
#global vec3 _WindDirection 0 0 1

#ifdef JOINTED
uniform mat4 _Bones[32];
#endif

mat4 VertexToWorld()
{
#ifdef JOINTED
    return _Bones[int(a_Extra.x + 0.5)];
#else
    return _Model;
#endif
}

vec3 Swayed(vec3 position)
{
#ifndef ENV_VERTEX_ANIMATION_OFF
    float gust = sin(_Time * 1.3 + position.x * 0.7 + position.z * 0.5);
    position += _WindDirection * gust * a_Extra.z;
#endif
    return position;
}
