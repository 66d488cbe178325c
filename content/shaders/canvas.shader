#name Canvas
#include "shaders/canvas.glsl"
