// One triangle that covers the screen: vertex 0 top-left, 1 far right, 2 far bottom. The ray
// attribute carries the world-space frustum ray of each corner (distance fog, sky). FAR_PLANE puts
// it at the far plane, so that drawn after the opaque objects it only touches the pixels they left.
uniform mat4 _FrustumVectorsWS;

out vec2 vUv;
out vec3 vRay;

void main() {
    vec2 p = gl_VertexID == 0 ? vec2(-1.0, 1.0) : (gl_VertexID == 1 ? vec2(3.0, 1.0) : vec2(-1.0, -3.0));
    vUv = p * 0.5 + 0.5;
    vRay = _FrustumVectorsWS[gl_VertexID].xyz;
#ifdef FAR_PLANE
    gl_Position = vec4(p, 1.0, 1.0);
#else
    gl_Position = vec4(p, 0.0, 1.0);
#endif
}
