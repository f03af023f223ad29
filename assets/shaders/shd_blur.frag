// Motion blur: the picture smeared along its own x axis. "alpha" is the strength (0: the picture
// as it is; the race passes the view's speed, about 0 to 1); "resolution" is the picture's size
// in pixels. Colours are averaged weighted by their opacity, so the empty border of the picture
// thins the smear out instead of darkening it.
uniform sampler2D texture;
uniform vec2 resolution;
uniform float alpha;

const int TAPS = 12;          // samples on each side of the pixel
const float REACH = 24.0;     // how far the smear reaches to each side at strength 1, in pixels
const float MOST = 2.0;       // strengths above this smear no further

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    float reach = clamp(alpha, 0.0, MOST) * REACH / max(resolution.x, 1.0);
    vec3 colour = vec3(0.0);
    float cover = 0.0;
    float total = 0.0;
    for (int i = -TAPS; i <= TAPS; ++i) {
        float t = float(i) / float(TAPS);
        float w = 1.0 - 0.5 * abs(t);  // a little more of the pixel's own neighbourhood
        vec4 c = texture2D(texture, uv + vec2(t * reach, 0.0));
        colour += c.rgb * c.a * w;
        cover += c.a * w;
        total += w;
    }
    vec4 result = vec4(cover > 0.0 ? colour / cover : vec3(0.0), cover / total);
    gl_FragColor = result * gl_Color;
}
