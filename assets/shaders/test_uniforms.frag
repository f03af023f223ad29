// Test program of the window tests: scales red and green by "tint" and blue by "level", so a
// white picture shows the values that arrived.
uniform sampler2D texture;
uniform vec2 tint;
uniform float level;

void main() {
    vec4 c = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    gl_FragColor = vec4(c.r * tint.x, c.g * tint.y, c.b * level, c.a);
}
