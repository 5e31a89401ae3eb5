// Cheap depth of field: a 12-tap disc blur whose radius follows the circle of confusion.
in vec2 vUv;
in vec3 vRay;

uniform sampler2D uColor;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ZBufferParams;
uniform vec4 uDof;  // focus distance, aperture, focal length (mm), max radius (uv)

out vec4 fragColor;

float LinearEyeDepth(float d) {
    float n = _ZBufferParams.x, f = _ZBufferParams.y;
    float z = d * 2.0 - 1.0;
    return 2.0 * n * f / ((f + n) - z * (f - n));
}

void main() {
    float z = LinearEyeDepth(texture(_CameraDepthTexture, vUv).r);
    float fl = uDof.z * 0.001;
    float coc = abs(fl * fl * (z - uDof.x) / (z * uDof.y * max(uDof.x - fl, 1e-3)));
    float r = clamp(coc * 40.0, 0.0, 1.0) * uDof.w;
    vec4 sum = texture(uColor, vUv);
    const int N = 12;
    for (int i = 0; i < N; ++i) {
        float a = float(i) * 6.2831853 / float(N);
        float rr = (i % 2 == 0) ? r : r * 0.5;
        sum += texture(uColor, vUv + vec2(cos(a), sin(a)) * rr);
    }
    fragColor = vec4(sum.rgb / float(N + 1), 1.0);
}
