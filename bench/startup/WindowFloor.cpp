// The least a window of the game's kind costs: the same SDL window and OpenGL 3.3 core context as the
// game's, one small program, a triangle drawn for a second of frames, and nothing of the game. What the
// game holds above this program's peak memory is its own; the rest is the window and the driver's.
#include <GL/glew.h>

#include <cstdio>
#include <string>

#include "engine/render/SdlWindowContext.h"

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";
const char* kFragment = R"(#version 330 core
uniform vec4 colour;
out vec4 fragColor;
void main() { fragColor = colour; }
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}
}  // namespace

int main() {
    std::string error;
    auto window = engine::SdlWindowContext::Create(1334, 750, "window floor", error);
    if (!window) {
        std::fprintf(stderr, "window floor: %s\n", error.c_str());
        return 1;
    }
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        std::fprintf(stderr, "window floor: GLEW cannot load the GL functions\n");
        return 1;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "window floor: the program does not link\n");
        return 1;
    }
    glUseProgram(program);
    GLuint vertexArray = 0, buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const float triangle[] = {-1, -1, 1, -1, 0, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    GLint colour = glGetUniformLocation(program, "colour");
    for (int frame = 0; frame < 60; ++frame) {
        glClearColor(frame / 60.0f, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUniform4f(colour, 0, 1, 0, 1);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        window->Present();
    }
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
