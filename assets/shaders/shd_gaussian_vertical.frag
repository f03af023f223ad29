// Gaussian blur along the picture's y axis, one of the two passes of the blur behind the result
// screens. "resolution" is the size in pixels of the image the blur works in. Colours are
// averaged weighted by their opacity.
uniform sampler2D texture;
uniform vec2 resolution;

const int RADIUS = 14;     // samples on each side of the pixel
const float SIGMA = 5.0;   // the bell's width, in pixels

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    vec2 texel = vec2(0.0, 1.0 / max(resolution.y, 1.0));
    vec3 colour = vec3(0.0);
    float cover = 0.0;
    float total = 0.0;
    for (int i = -RADIUS; i <= RADIUS; ++i) {
        float d = float(i);
        float w = exp(-d * d / (2.0 * SIGMA * SIGMA));
        vec4 c = texture2D(texture, uv + texel * d);
        colour += c.rgb * c.a * w;
        cover += c.a * w;
        total += w;
    }
    vec4 result = vec4(cover > 0.0 ? colour / cover : vec3(0.0), cover / total);
    gl_FragColor = result * gl_Color;
}
