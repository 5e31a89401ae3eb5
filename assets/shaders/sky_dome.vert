// The gradient sky as a sphere of rings around the camera (see SkyDome), its colour worked out per
// vertex by the same law as sky.frag: bottom -> horizon -> top by the height of the direction.
// Drawn with the depth range pinned to the far plane, so that after the opaque objects it only
// touches the pixels they left.
layout(location = 0) in vec3 aPosition;  // a unit direction

uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uRadius;  // between the near and far planes
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _SkyBottom;
uniform float _Exponent;

out vec3 vColor;

void main() {
    float y = aPosition.y;
    vColor = mix(_SkyHorizon.rgb, y >= 0.0 ? _SkyTop.rgb : _SkyBottom.rgb, pow(abs(y), _Exponent));
    gl_Position = uViewProj * vec4(uCameraPos + aPosition * uRadius, 1.0);
}
