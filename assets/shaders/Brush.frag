#version 330 core
// One brush stamp over the source picture: a round mark (or the brush texture's alpha) of the material's
// colour, centred at _Pos (0..1 of the picture), _BrashSize = picture height / brush size.
in vec2 uv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform sampler2D _BrashTex;
uniform float _BrashTex_On;
uniform vec4 _Color;
uniform vec4 _Pos;
uniform float _BrashSize;
uniform float _Aspect;
void main() {
    vec4 src = texture(_MainTex, uv);
    // In brush diameters from the stamp's centre.
    vec2 d = (uv - _Pos.xy) * vec2(_Aspect, 1.0) * _BrashSize;
    float mark;
    if (_BrashTex_On > 0.5) {
        vec2 b = d + 0.5;
        mark = all(greaterThanEqual(b, vec2(0.0))) && all(lessThanEqual(b, vec2(1.0))) ? texture(_BrashTex, b).a : 0.0;
    } else {
        mark = 1.0 - smoothstep(0.4, 0.5, length(d));
    }
    fragColor = mix(src, vec4(_Color.rgb, 1.0), clamp(_Color.a * mark, 0.0, 1.0));
}
