// Screen-space UI in pixels (origin bottom-left).
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // kind, width, height, radius or angle
layout(location = 4) in float aRing;  // outline thickness of a ring, in pixels

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out float vRing;

void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vRing = aRing;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
