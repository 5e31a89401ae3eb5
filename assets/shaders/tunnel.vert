// The boost tunnels' meshes: vertex colour, uv, and the world position and normal the smoke of
// tunnel.frag is shaded from.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;

out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vNormal;

void main() {
    vColor = aColor;
    vUv = aUv;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProj * world;
}
