// Test program of the window tests: turns the drawn colour towards its inverse by "amount".
uniform sampler2D texture;
uniform float amount;

void main() {
    vec4 c = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    gl_FragColor = vec4(mix(c.rgb, vec3(1.0) - c.rgb, amount), c.a);
}
