// GlProgram's uniform setters upload only changes: what the program holds must still be what was
// last set, across repeated values, other uniforms and a rebuild (which resets the program).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/gl/gl_program.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

const char* kVert = R"(
uniform vec4 uTint;
uniform float uScale;
uniform mat4 uModel;
out vec4 vColor;
void main() {
    vColor = uTint * uScale;
    gl_Position = uModel * vec4(0.0, 0.0, 0.0, 1.0);
}
)";
const char* kFrag = "in vec4 vColor; out vec4 fragColor; void main() { fragColor = vColor; }";

struct ProgramUniforms : ::testing::Test {
    std::unique_ptr<engine::Window> window;
    testkit::TestWorld t;
    void SetUp() override {
        std::string why;
        window = testkit::OpenTestWindow(16, 16, &why);
        if (!window) GTEST_SKIP() << "no display for GL tests: " << why;
    }
    static float Held(engine::GlProgram& p, const char* name, int component = 0) {
        float v[16] = {};
        glGetUniformfv(p.id(), p.Uniform(name), v);
        return v[component];
    }
};

TEST_F(ProgramUniforms, HoldTheLastValueSetAcrossRepeatsAndRebuilds) {
    engine::GlProgram p;
    std::string why;
    ASSERT_TRUE(p.Build(kVert, kFrag, {}, &why)) << why;
    p.Use();
    p.Set("uTint", 1, 2, 3, 4);
    p.Set("uScale", 0.5f);
    p.Set("uTint", 1, 2, 3, 4);  // unchanged: nothing to upload
    EXPECT_EQ(Held(p, "uTint", 3), 4.f);
    p.Set("uTint", 1, 2, 3, 9);
    EXPECT_EQ(Held(p, "uTint", 3), 9.f) << "a change in one component is uploaded";
    EXPECT_EQ(Held(p, "uScale"), 0.5f);
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 0, 0, 1};
    p.SetMatrix4("uModel", m);
    m[12] = 8;
    p.SetMatrix4("uModel", m);
    EXPECT_EQ(Held(p, "uModel", 12), 8.f);
    p.Set("uNoSuchUniform", 1.f);  // ignored, as GL ignores location -1
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // A rebuilt program starts from zeros: the same values must be uploaded again.
    ASSERT_TRUE(p.Build(kVert, kFrag, {}, &why)) << why;
    p.Use();
    EXPECT_EQ(Held(p, "uScale"), 0.f);
    p.Set("uScale", 0.5f);
    p.Set("uTint", 1, 2, 3, 9);
    EXPECT_EQ(Held(p, "uScale"), 0.5f);
    EXPECT_EQ(Held(p, "uTint", 3), 9.f);
}

}  // namespace
