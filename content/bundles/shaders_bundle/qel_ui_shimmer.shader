// A graphic that a light sweeps over, with the keyword UI_SHIMMER_SOLID.
#name QEL/UI/Shimmer
#include "shaders/canvas.glsl"
