/*
 * Draws frames with OpenGL into the screen's framebuffer or render textures, and reads them back
 * as pictures. Create makes a device on the drawing thread; CreateForAnotherThread prepares one
 * elsewhere, and TakeOver then completes it on the drawing thread. Within a frame, BeginFrame
 * sizes the screen target, BeginCamera binds and clears a target, DrawQueue, Blit and
 * DrawInterface draw, and EndFrame flushes or presents. GL handles stored on meshes, textures and
 * render textures carry a context id, and one whose id differs from the device's is not used.
 */
#include "GLDevice.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Camera.h"
#include "GpuResources.h"
#include "ImageShader.h"
#include "Material.h"
#include "Mesh.h"
#include "RenderQueue.h"
#include "RenderTexture.h"
#include "UIBatch.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One program per kind of drawing, each compiled from these sources with its own defines the first
// time it is drawn with: MESH (3D meshes: normals and the outline's push along them) and LIT. Small
// programs keep the software driver's compiles short. What changes from one draw to the next (the
// matrices, the material's colour) is read by the vertex shader only: the software driver keeps a
// copy of the fragment shader's whole state in the frame for every draw that changes it.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModelViewProjection;
#ifdef MESH
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uInflate;
uniform vec4 uTexST;
uniform vec4 uColor;
flat out vec4 vTint;
#endif
#ifdef LIT
out vec3 vNormal;
#endif
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
#ifdef MESH
    vec3 n = uNormalMatrix * aNormal;
    if (uInflate != 0.0) gl_Position += uViewProjection * vec4(normalize(n) * uInflate, 0.0);
    vUv = aUv * uTexST.xy + uTexST.zw;
    vTint = uColor;
#else
    vUv = aUv;
#endif
#ifdef LIT
    vNormal = n;
#endif
    vColor = aColor;
}
)";

const char* kFragmentShader = R"(
#ifdef LIT
in vec3 vNormal;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
#ifdef MESH
flat in vec4 vTint;
#endif
out vec4 fragColor;
void main() {
#ifdef MESH
    vec4 c = texture(uTex, vUv) * vTint * vColor;
#else
    vec4 c = texture(uTex, vUv) * vColor;
#endif
#ifdef LIT
    float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
    c.rgb *= uAmbient + uLightColor * d;
#endif
    fragColor = c;
}
)";

// A triangle over the whole target, made from the vertex index alone.
const char* kBlitVertexShader = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Goes in front of each image pass, whose own text supplies main() and any further uniforms.
// _MainTex_TexelSize holds the size of one texel and then the size of the source: 200x100 gives
// (0.005, 0.01, 200, 100).
const char* kBlitPrelude = R"(#version 330 core
in vec2 uv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
out vec4 fragColor;
)";

// The pass used when no image shader is given, and in place of one that does not build.
const char* kCopyPass = "void main() { fragColor = texture(_MainTex, uv); }\n";

// Returns a shader object that the caller must delete, or 0 with the driver's log (cut to the
// buffer) in `error`. GL never uses 0 as the name of a shader, so it can stand for failure.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// A linked program of the two shaders; 0 and `error` when either does not compile or they do not link.
unsigned BuildProgram(const char* vertex, const char* fragment, std::string& error) {
    unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion; it goes when the program does. Nothing else
    // has to keep track of the two.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader does not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// With 4-byte floats a vertex takes 48 bytes, with the parts at offsets 0, 12, 24 and 32.
// UploadMesh packs its data this way and WarmUp writes its triangle the same way, so a change here
// must reach both and their calls of SetVertexLayout.
constexpr size_t kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
// The most a picture's upload turns over at once (256x256 RGBA).
constexpr size_t kUploadBandBytes = 256 * 1024;

// The attribute numbers are the layout locations in kVertexShader. The vertex array and the vertex
// buffer must be bound before the call, because glVertexAttribPointer records the bound buffer
// along with the offset. Without a normal, attribute 1 stays disabled and reads the constant value
// that Setup gives it.
void SetVertexLayout(GLsizei stride, size_t position, size_t normal, size_t uv, size_t color,
                     bool hasNormal) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(position));
    if (hasNormal) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(normal));
    }
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(color));
}

// The pixels of a framebuffer as a picture (row 0 on top; GL's row 0 is the bottom), into `into` when
// it is a picture of that size.
std::shared_ptr<Texture> ReadFramebuffer(unsigned framebuffer, int width, int height,
                                         std::shared_ptr<Texture> into = nullptr) {
    auto t = into && into->width() == width && into->height() == height && into->format() == Texture::Format::Rgba8
                 ? std::move(into)
                 : std::make_shared<Texture>(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels().data());
    size_t stride = static_cast<size_t>(width) * 4;
    // Swaps rows from the outside in, so no second buffer is needed. With 5 rows it swaps 0 with 4
    // and 1 with 3, and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        auto top = t->pixels().begin() + static_cast<ptrdiff_t>(y * stride);
        auto bottom = t->pixels().begin() + static_cast<ptrdiff_t>((height - 1 - y) * stride);
        std::swap_ranges(top, top + static_cast<ptrdiff_t>(stride), bottom);
    }
    return t;
}
}  // namespace

// Compiles the program of one kind at its first call and remembers the outcome, failure included.
// A later call returns that outcome without touching `error`, and without making the program
// current, so callers cannot count on it being in use.
bool GLDevice::BuildKind(ProgramKind kind, std::string& error) {
    Program& p = programs_[static_cast<int>(kind)];
    if (p.built) return p.id != 0;
    p.built = true;
    std::string defines = "#version 330 core\n";
    // Interface gets neither define, Unlit gets MESH, and Lit gets MESH and LIT; the lit code
    // relies on the normal that MESH computes.
    if (kind != ProgramKind::Interface) defines += "#define MESH\n";
    if (kind == ProgramKind::Lit) defines += "#define LIT\n";
    p.id = BuildProgram((defines + kVertexShader).c_str(), (defines + kFragmentShader).c_str(), error);
    if (!p.id) return false;
    auto at = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    // The names stand in the order in which Uniforms takes them. A uniform that this kind does not
    // have gets location -1, which glUniform calls silently ignore, so DrawItemNow can set the
    // light's values on an unlit program too.
    p.u = {at("uModelViewProjection"),
           at("uViewProjection"),
           at("uNormalMatrix"),
           at("uInflate"),
           at("uTexST"),
           at("uColor"),
           at("uLightDir"),
           at("uLightColor"),
           at("uAmbient")};
    glUseProgram(p.id);
    // A sampler uniform keeps its value in the program, so one call is enough: BindTexture puts
    // its picture on unit 0.
    glUniform1i(at("uTex"), 0);
    current_ = &p;
    return true;
}

// Returns null when the program did not build, and the caller then skips its drawing. The failure
// is logged once, since `built` stays set. The GL call is skipped when current_ already names the
// program, so code that calls glUseProgram itself must reset current_ or later draws would run
// with the wrong program.
GLDevice::Program* GLDevice::UseProgram(ProgramKind kind) {
    Program& p = programs_[static_cast<int>(kind)];
    if (!p.built) {
        std::string error;
        if (!BuildKind(kind, error)) Log::Error("a shader program cannot be used (" + error + "); it draws nothing");
    }
    if (!p.id) return nullptr;
    if (current_ != &p) glUseProgram(p.id);
    current_ = &p;
    return &p;
}

// The context must be current on the calling thread. The context id is taken only once the set-up
// has succeeded.
std::unique_ptr<GLDevice> GLDevice::Create(std::unique_ptr<GLContext> context, std::string& error) {
    std::unique_ptr<GLDevice> d(new GLDevice(std::move(context)));
    if (!d->Setup(error)) return nullptr;
    d->contextId_ = GpuResources::BeginContext();
    return d;
}

// The lock is released before the notification, so the woken thread does not run straight into a
// held mutex.
void DeviceStartRequests::Prepare(std::shared_ptr<const ImageShader> shader) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shaders_.push_back(std::move(shader));
    }
    changed_.notify_one();
}

void DeviceStartRequests::Want() {
    {
        // The flag is set under the mutex although WarmUp and MakeTargetsAhead read it without
        // one. Otherwise it could change between the test and the sleep in Next(), and the wake-up
        // would be lost.
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = true;
    }
    changed_.notify_one();
}

// Blocks until there is a shader to prepare or the device is wanted. Being wanted comes first:
// shaders still in the queue are then left there, and the null return ends the loop in
// CreateForAnotherThread. Such shaders are compiled by BlitProgram when a blit first uses them.
std::shared_ptr<const ImageShader> DeviceStartRequests::Next() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return wanted_ || !shaders_.empty(); });
    if (wanted_) return nullptr;
    auto shader = std::move(shaders_.front());
    shaders_.pop_front();
    return shader;
}

size_t DeviceStartRequests::waiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    return shaders_.size();
}

// Runs on the preparing thread and, once the set-up has succeeded, returns only after
// requests.Want() has been called. Until then it warms up the driver, makes likely targets and
// prepares image shaders as they come in. The caller must pass the device to the drawing thread
// and call TakeOver there before using it, because no context id has been taken yet.
std::unique_ptr<GLDevice> GLDevice::CreateForAnotherThread(std::unique_ptr<GLContext> context,
                                                           DeviceStartRequests& requests, std::string& error) {
    std::unique_ptr<GLDevice> d(new GLDevice(std::move(context)));
    bool ok = d->Setup(error);
    if (ok) d->WarmUp(requests.wanted());
    if (ok) d->MakeTargetsAhead(requests.wanted());
    while (ok)
        if (auto shader = requests.Next())
            d->PrepareImageShader(*shader);
        else
            break;
    glFlush();  // what the set-up asked of GL is done before another thread goes on with it
    // A context can be current on only one thread at a time, so it is released here, on failure as
    // well, before the device is handed on or destroyed.
    d->context_->ReleaseFromThisThread();
    if (!ok) return nullptr;
    return d;
}

// The software driver makes machine code for each program in each combination of drawing state the
// first time it draws with it: a few milliseconds each, paid in the middle of the first frame. Drawing
// a triangle in each combination a frame usually has (meshes opaque and blended, the interface, the
// copy of an image) into a small target of the screen's formats makes that code while the game starts,
// the likeliest first. It stops as soon as the device is `wanted` (with an empty driver cache each
// combination takes tens of milliseconds, and the frame makes the ones it uses anyway). What the frame
// draws with other state is made then, as before; the state is left as GL's defaults.
void GLDevice::WarmUp(const std::atomic<bool>& wanted) {
    GLuint textures[2] = {0, 0}, vertexArray = 0, buffers[2] = {0, 0};
    // Has a depth buffer, because the mesh draws below switch on depth testing.
    const TargetObjects scratch = MakeTarget(8, 8, true);  // left bound
    glViewport(0, 0, 8, 8);
    // Pictures of both kinds of size: a side of a power of two or not changes the sampling code.
    const uint8_t texels[3 * 3 * 4] = {};
    glGenTextures(2, textures);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, i ? 3 : 1, i ? 3 : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    }
    // One triangle in the mesh layout; the interface's layout as it draws.
    const float vertices[3 * kFloatsPerVertex] = {-1, -1, 0, 0, 0, -1, 0, 0, 1, 1, 1, 1,  //
                                                  1,  -1, 0, 0, 0, -1, 1, 0, 1, 1, 1, 1,  //
                                                  0,  1,  0, 0, 0, -1, 0, 1, 1, 1, 1, 1};
    const uint32_t indices[3] = {0, 1, 2};
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    SetVertexLayout(stride, 0, 3 * sizeof(float), 6 * sizeof(float), 8 * sizeof(float), true);
    const UIVertex uiVertices[3] = {{{0, 0, 0}, {0, 0}, glm::vec4(1.0f)},
                                    {{8, 0, 0}, {1, 0}, glm::vec4(1.0f)},
                                    {{0, 8, 0}, {0, 1}, glm::vec4(1.0f)}};

    // Looks at `wanted` before each draw, so a request waits for one combination at most and not
    // for the rest of the list.
    auto draw = [&](ProgramKind kind, GLuint texture, GLuint sampler) {
        if (wanted) return;
        std::string error;
        if (!BuildKind(kind, error)) {
            programs_[static_cast<int>(kind)].built = false;  // the frame that draws with it says why
            return;
        }
        // Needed even after BuildKind, which makes a program current only on the call that
        // compiles it.
        glUseProgram(programs_[static_cast<int>(kind)].id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(0, sampler);
        if (kind == ProgramKind::Interface) {
            glBindVertexArray(uiVertexArray_);
            // A vertex array remembers its index buffer but not the current GL_ARRAY_BUFFER, so
            // the vertex buffer is bound by hand, while the index upload below reaches
            // uiIndexBuffer_ through the vertex array.
            glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
            glBufferData(GL_ARRAY_BUFFER, sizeof uiVertices, uiVertices, GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
        } else {
            glBindVertexArray(vertexArray);
        }
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    };
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The interface, as DrawInterface draws it (every frame with a panel).
    glEnable(GL_BLEND);
    // samplers_ is indexed by repeat and then linear, so [0][1] clamps at the edges and filters
    // linearly.
    for (GLuint texture : textures) draw(ProgramKind::Interface, texture, samplers_[0][1]);
    // Meshes, as DrawQueue draws them: opaque, then blended without writing depth.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (bool blended : {false, true}) {
        if (blended)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glDepthMask(blended ? GL_FALSE : GL_TRUE);
        for (ProgramKind kind : {ProgramKind::Lit, ProgramKind::Unlit})
            for (GLuint texture : textures) draw(kind, texture, samplers_[1][1]);
    }
    for (GLuint texture : textures) draw(ProgramKind::Unlit, texture, samplers_[0][1]);  // sheets, sprites
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The plain copy of an image, as Blit draws it.
    glDisable(GL_BLEND);
    std::string error;
    unsigned copy = 0;
    if (!wanted) copy = BuildProgram(kBlitVertexShader, (std::string(kBlitPrelude) + kCopyPass).c_str(), error);
    if (copy) {
        // The key {0, 0} is the one BlitProgram looks up for the plain copy, so the first blit
        // finds it ready. A failed build is not stored, which lets BlitProgram try again and log
        // the reason.
        blitPrograms_[{0, 0}] = copy;
        glUseProgram(copy);
        if (!blitVertexArray_) glGenVertexArrays(1, &blitVertexArray_);
        glBindVertexArray(blitVertexArray_);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glBindSampler(0, samplers_[0][1]);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Waits until the driver has carried out the draws, so their cost falls here and not in the
    // first frame.
    glFinish();

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindSampler(0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glUseProgram(0);
    // Program 0 is now in use. If current_ still named a program, UseProgram would skip binding it
    // and the next draw would have none.
    current_ = nullptr;
    glFrontFace(GL_CCW);
    glDepthFunc(GL_LESS);
    glBlendFunc(GL_ONE, GL_ZERO);
    DeleteTarget(scratch);
    glDeleteTextures(2, textures);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    // Empties GL's error flags, so nothing raised by these trial draws shows up in a later check.
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Draws once with each pass of the shader, so that both the compile and the driver's work at the
// first draw are done before a frame needs them. The programs stay in blitPrograms_, where Blit
// finds them; the small target and picture are deleted again.
void GLDevice::PrepareImageShader(const ImageShader& shader) {
    // A target and a picture of 3x3: the screen's images are not a power of two on a side either. Every
    // sampler reads a unit of its own holding the picture, as Blit binds the source and the material's
    // textures, all with the same sampler.
    constexpr int kUnits = 4;
    const uint8_t texels[3 * 3 * 4] = {};
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    const TargetObjects target = MakeTarget(3, 3, false);  // left bound
    glViewport(0, 0, 3, 3);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    if (!blitVertexArray_) glGenVertexArrays(1, &blitVertexArray_);
    glBindVertexArray(blitVertexArray_);
    for (int unit = 0; unit < kUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBindSampler(static_cast<GLuint>(unit), samplers_[0][1]);
    }
    for (int pass = 0; pass < shader.passCount(); ++pass) {
        unsigned program = BlitProgram(&shader, pass);
        // BlitProgram has logged the failure and stored 0, so Blit will use the plain copy for
        // this pass without another attempt.
        if (!program) continue;
        glUseProgram(program);
        std::vector<GLint> samplers;
        GLint uniforms = 0;
        glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
        // The uniform names are known only to the shader's text, so the linked program is asked
        // for them and the 2D samplers are picked out.
        for (GLint i = 0; i < uniforms; ++i) {
            char name[128] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
            if (type == GL_SAMPLER_2D) samplers.push_back(glGetUniformLocation(program, name));
        }
        // Samplers beyond the fourth share the last unit: six of them get units 0, 1, 2, 3, 3 and
        // 3.
        for (size_t i = 0; i < samplers.size(); ++i)
            glUniform1i(samplers[i], std::min(static_cast<int>(i), kUnits - 1));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // The program keeps GL's first units for its samplers, as a program Blit compiles itself does.
        for (GLint at : samplers) glUniform1i(at, 0);
    }
    glFinish();
    // Counts down so that unit 0 is the active one at the end.
    for (int unit = kUnits - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindSampler(static_cast<GLuint>(unit), 0);
    }
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    current_ = nullptr;
    DeleteTarget(target);
    glDeleteTextures(1, &picture);
}

// Completes a device from CreateForAnotherThread and must be called on the thread that will draw,
// after the preparing thread has released the context. When it returns false the context is not
// current here, so the device cannot draw.
bool GLDevice::TakeOver(std::string& error) {
    if (!context_->MakeCurrentOnThisThread()) {
        error = "the offscreen context cannot be made current on the drawing thread";
        return false;
    }
    // The context's objects count from here: whatever the game released meanwhile was never on it.
    contextId_ = GpuResources::BeginContext();
    return true;
}

bool GLDevice::Setup(std::string& error) {
    // Makes GLEW look up the entry points themselves and not rely on the old extension string,
    // which a core profile does not offer.
    glewExperimental = GL_TRUE;
    GLenum status = glewInit();
    // Under EGL GLEW finds no GLX display; the GL entry points are loaded all the same.
    if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
        error = std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(status));
        return false;
    }
    // Checks one function from each group the device depends on (shaders, framebuffers, vertex
    // arrays, sampler objects), since calling a null entry point would crash.
    if (!glCreateShader || !glGenFramebuffers || !glGenVertexArrays || !glGenSamplers) {
        error = "the GL context lacks OpenGL 3.3 entry points";
        return false;
    }
    // glewInit can leave a GL error behind in a core context; it is cleared here so that the check
    // at the end sees only errors of this set-up.
    while (glGetError() != GL_NO_ERROR) {
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    name_ = std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");

    // The interface's program is built at once, so a driver that cannot compile the shaders makes
    // the device fail here. The mesh programs wait until a draw or WarmUp asks for them.
    if (!BuildKind(ProgramKind::Interface, error)) return false;

    // Fills the 2x2 array in one call; [1][0], for example, repeats and takes the nearest texel. A
    // sampler object overrides the texture's own settings. That matters because the textures have
    // a single level, and GL's default minifying filter expects mipmaps and would treat them as
    // incomplete.
    glGenSamplers(4, &samplers_[0][0]);
    for (int repeat = 0; repeat < 2; ++repeat)
        for (int linear = 0; linear < 2; ++linear) {
            GLuint s = samplers_[repeat][linear];
            GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            GLint filter = linear ? GL_LINEAR : GL_NEAREST;
            glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
            glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
        }

    glGenVertexArrays(1, &uiVertexArray_);
    glGenBuffers(1, &uiVertexBuffer_);
    glGenBuffers(1, &uiIndexBuffer_);
    // The vertex array is bound first so that it records the index buffer and the attribute
    // layout; DrawInterface then only replaces the buffers' contents.
    glBindVertexArray(uiVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer_);
    SetVertexLayout(sizeof(UIVertex), offsetof(UIVertex, position), 0, offsetof(UIVertex, uv),
                    offsetof(UIVertex, color), false);
    glBindVertexArray(0);
    // This constant belongs to the context and not to the vertex array, and is read wherever
    // attribute 1 is disabled.
    glVertexAttrib3f(1, 0.0f, 0.0f, -1.0f);  // interface vertices have no normal

    white_.name = "white";
    // Reads the error flag once for the whole set-up, so the message cannot tell which call raised
    // it.
    GLenum e = glGetError();
    if (e != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(e) + " while setting up";
        return false;
    }
    return true;
}

GLDevice::~GLDevice() {
    // Every GL object goes with the context; stale handles elsewhere are recognised by the context id.
    GpuResources::EndContext();
}

// Deletes the GL objects collected in GpuResources. BeginFrame calls it because GL deletions need
// the context to be current on the calling thread.
void GLDevice::DeletePending() {
    for (const auto& p : GpuResources::TakePending()) {
        GLuint h = p.handle;
        switch (p.kind) {
            case GpuResources::Kind::Texture:
                glDeleteTextures(1, &h);
                break;
            case GpuResources::Kind::Buffer:
                glDeleteBuffers(1, &h);
                break;
            case GpuResources::Kind::VertexArray:
                glDeleteVertexArrays(1, &h);
                break;
            case GpuResources::Kind::Framebuffer:
                glDeleteFramebuffers(1, &h);
                break;
            case GpuResources::Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &h);
                break;
        }
    }
}

// Does nothing when the size is unchanged, so it can run each frame. After a change the new
// framebuffer is left bound, which the clear in MakeTargetsAhead relies on.
void GLDevice::EnsureScreenTarget(int width, int height) {
    // A side of 0 would make an incomplete framebuffer, so the smallest screen is 1x1.
    width = std::max(1, width);
    height = std::max(1, height);
    if (screenFramebuffer_ && width == screenWidth_ && height == screenHeight_) return;
    if (screenFramebuffer_) {
        glDeleteFramebuffers(1, &screenFramebuffer_);
        glDeleteRenderbuffers(1, &screenColor_);
        if (screenDepth_) glDeleteRenderbuffers(1, &screenDepth_);
    }
    screenWidth_ = width;
    screenHeight_ = height;
    screenDepth_ = 0;  // made when a camera draws straight onto the screen (see BeginCamera)
    glGenFramebuffers(1, &screenFramebuffer_);
    glGenRenderbuffers(1, &screenColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, screenColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screenColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("the screen framebuffer is incomplete at " + std::to_string(width) + "x" +
                   std::to_string(height));
    // The new buffer holds no frame yet, so ReadScreen returns null until the next EndFrame.
    frameDrawn_ = false;
}

// Takes the size asked for and gives back the size in use. When the context presents, the
// drawable's size replaces the request; offscreen the request stands, raised to at least 1x1.
void GLDevice::BeginFrame(int& screenWidth, int& screenHeight) {
    DeletePending();
    int w = screenWidth, h = screenHeight;
    if (context_->presents()) context_->DrawableSize(w, h);
    EnsureScreenTarget(w, h);
    screenWidth = screenWidth_;
    screenHeight = screenHeight_;
}

void GLDevice::ClearScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glViewport(0, 0, screenWidth_, screenHeight_);
    // glClear obeys the scissor box and the write masks, so state left by earlier drawing could
    // keep parts of the old picture. The depth bit has no effect while the framebuffer has no
    // depth buffer.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Leaves the new texture and framebuffer bound, and the contents undefined until something clears
// or draws them. An incomplete framebuffer is logged but still returned, so callers get no sign of
// it. The caller owns the objects and frees them with DeleteTarget or passes them to a render
// texture.
GLDevice::TargetObjects GLDevice::MakeTarget(int width, int height, bool depth) {
    TargetObjects made;
    glGenTextures(1, &made.texture);
    glBindTexture(GL_TEXTURE_2D, made.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &made.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
    if (depth) {
        glGenRenderbuffers(1, &made.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, made.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, made.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("a render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " cannot be drawn into");
    return made;
}

void GLDevice::DeleteTarget(const TargetObjects& made) {
    glDeleteFramebuffers(1, &made.framebuffer);
    if (made.depth) glDeleteRenderbuffers(1, &made.depth);
    glDeleteTextures(1, &made.texture);
}

// Makes the screen target and a few likely render targets before the first frame, checking
// `wanted` before each step. BindTarget takes the spares when a render texture of the same size
// and depth setting first needs its GL objects.
void GLDevice::MakeTargetsAhead(const std::atomic<bool>& wanted) {
    int width = 0, height = 0;
    context_->DrawableSize(width, height);
    // GL may put off giving a target its memory until it is first used, so each one is cleared,
    // and the glFinish at the end waits for that work.
    auto clear = [] {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    if (!wanted) {
        EnsureScreenTarget(width, height);
        clear();
    }
    // A camera with image effects draws into an image of the screen's size; the effects' buffers are
    // often half of it.
    const SpareTarget likely[] = {{width, height, true, {}},
                                  {width / 2, height / 2, false, {}},
                                  {width / 2, height / 2, false, {}},
                                  {width / 2, height / 2, false, {}}};
    // For a 1280x720 screen this makes one 1280x720 target with depth and three of 640x360
    // without. A side of 1 halves to 0, which ends the loop.
    for (SpareTarget spare : likely) {
        if (wanted || spare.width < 1 || spare.height < 1) break;
        spare.objects = MakeTarget(spare.width, spare.height, spare.depth);
        clear();
        spareTargets_.push_back(spare);
    }
    // An offscreen frame is drawn to be read: the picture it is read into, its memory ready.
    if (!wanted) spareScreenPicture_ = std::make_shared<Texture>(width, height);
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glClearColor(0, 0, 0, 0);
}

// Null stands for the screen. A render texture gets its GL objects here the first time it is bound
// in this context; later calls only bind the framebuffer.
void GLDevice::BindTarget(RenderTexture* target) {
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
        return;
    }
    if (target->gpu.context != contextId_ || !target->gpu.framebuffer) {
        Texture& color = *target->texture();
        TargetObjects made;
        // Depth has to match as well as the size: a spare without a depth buffer would leave a
        // camera without a depth test.
        auto spare = std::find_if(spareTargets_.begin(), spareTargets_.end(), [target](const SpareTarget& s) {
            return s.width == target->width() && s.height == target->height() && s.depth == target->hasDepthBuffer();
        });
        if (spare != spareTargets_.end()) {
            made = spare->objects;
            // Taken off the list because the objects now belong to this render texture; two
            // targets must not share them.
            spareTargets_.erase(spare);
        } else {
            made = MakeTarget(target->width(), target->height(), target->hasDepthBuffer());
        }
        color.gpuHandle = made.texture;
        color.gpuContext = contextId_;
        color.gpuVersion = color.version();
        // The last value is `drawn`. BeginCamera and Blit set it, and until then ReadRenderTexture
        // returns null, since a new target holds no picture.
        target->gpu = {made.framebuffer, made.depth, contextId_, false};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->gpu.framebuffer);
}

// Binds the camera's target, sets the viewport to its pixel rectangle and clears that rectangle as
// clearFlags ask. With Nothing the viewport is still set, so the camera draws over what is there.
void GLDevice::BeginCamera(const Camera& camera) {
    BindTarget(camera.targetTexture.get());
    // The screen's depth buffer, for the first camera that draws onto it: a frame whose cameras all
    // draw into textures (image effects) never needs one.
    if (!camera.targetTexture && !screenDepth_) {
        glGenRenderbuffers(1, &screenDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, screenDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, screenWidth_, screenHeight_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenDepth_);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);  // as the frame's start would have left it
    }
    if (camera.targetTexture) camera.targetTexture->gpu.drawn = true;
    glm::vec4 r = camera.pixelRect();
    GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    GLsizei w = static_cast<GLsizei>(std::lround(r.z)), h = static_cast<GLsizei>(std::lround(r.w));
    glViewport(x, y, w, h);
    if (camera.clearFlags == Camera::ClearFlags::Nothing) return;
    glm::ivec2 size = camera.targetSize();
    // glClear ignores the viewport, so a camera covering part of its target must be clipped by the
    // scissor box, or it would wipe the other cameras' pictures. On an 800 pixel wide target a
    // camera of width 400 at x 0 fails 0 + 400 >= 800 and is clipped.
    bool whole = x <= 0 && y <= 0 && x + w >= size.x && y + h >= size.y;
    if (!whole) {  // a clear of the whole target is cheaper unclipped
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }
    glDepthMask(GL_TRUE);
    // Depth is cleared in both remaining modes; DepthOnly leaves the colours, so the camera draws
    // in front of the earlier picture.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.x, c.y, c.z, c.w);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Brings the mesh's buffers up to date, and returns early when they belong to this context and
// hold the mesh's current version. A change to the mesh reaches the GPU only if version() changes
// with it.
void GLDevice::UploadMesh(const Mesh& mesh) {
    auto& g = mesh.gpu;
    // Handles from another context mean nothing in this one, so they are forgotten and not
    // deleted; deleting them could hit unrelated objects with the same numbers.
    if (g.context != contextId_) g = {};
    if (g.vertexArray && g.version == mesh.version()) return;
    if (!g.vertexArray) {
        glGenVertexArrays(1, &g.vertexArray);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
        glBindVertexArray(g.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        SetVertexLayout(stride, 0, 3 * sizeof(float), 6 * sizeof(float), 8 * sizeof(float), true);
        g.context = contextId_;
    }
    size_t n = mesh.positions.size();
    std::vector<float>& data = meshUpload_;  // kept between uploads, so a frame of new meshes reuses it
    data.resize(n * kFloatsPerVertex);
    // An attribute list counts only when it has one entry per position. Otherwise each vertex gets
    // a default: a normal pointing up, uv (0, 0) and white.
    bool hasNormals = mesh.normals.size() == n, hasUvs = mesh.uvs.size() == n,
         hasColors = mesh.colors.size() == n;
    for (size_t i = 0; i < n; ++i) {
        float* v = &data[i * kFloatsPerVertex];
        const glm::vec3& p = mesh.positions[i];
        glm::vec3 nn = hasNormals ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec2 uv = hasUvs ? mesh.uvs[i] : glm::vec2(0.0f);
        glm::vec4 c = hasColors ? mesh.colors[i] : glm::vec4(1.0f);
        v[0] = p.x, v[1] = p.y, v[2] = p.z, v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        v[6] = uv.x, v[7] = uv.y, v[8] = c.x, v[9] = c.y, v[10] = c.z, v[11] = c.w;
    }
    // Indices outside the vertices would read past the buffer: such meshes draw nothing.
    bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(), [n](uint32_t i) { return i < n; });
    GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(g.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    // Only whole triangles are kept: 8 indices become 6. The count is stored as indexCapacity,
    // which DrawItemNow uses as the number of indices to draw, so 0 means the mesh is skipped.
    size_t count = valid ? mesh.indices.size() / 3 * 3 : 0;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(uint32_t)),
                 mesh.indices.data(), usage);
    if (!valid) Log::Error("mesh " + mesh.name + " has indices outside its vertices; it is not drawn");
    g.indexCapacity = count;
    g.vertexCapacity = n;
    // Recorded for an invalid mesh too, so its error is logged once per version and not at each
    // draw.
    g.version = mesh.version();
}

// Uploads the picture if its version has changed, then binds it to unit 0 with the sampler for its
// wrap and filter settings. Null binds white_, and so does a render texture with no image in this
// context. The call makes unit 0 active, which Blit allows for.
void GLDevice::BindTexture(Texture* texture, bool repeat) {
    Texture* t = texture ? texture : &white_;
    if (t->renderTarget && t->gpuContext != contextId_) t = &white_;  // never drawn into in this context
    // A render texture's pixels exist on the GPU, where drawing made them, so there is nothing to
    // upload.
    if (!t->renderTarget) {
        bool fresh = t->gpuContext != contextId_ || !t->gpuHandle;
        if (fresh) {
            t->gpuHandle = 0;
            glGenTextures(1, &t->gpuHandle);
            t->gpuContext = contextId_;
            t->gpuVersion = 0;
        }
        if (t->gpuVersion != t->version()) {
            // Our pictures keep row 0 on top; GL's row 0 is the bottom. An Alpha8 picture goes up as
            // white RGBA: a second texture format would cost the software driver a shader variant
            // (compiled on first use) for every state the interface draws with. The rows are turned
            // over in one buffer kept for every upload, and a new texture is made with its pixels at
            // once (the driver would clear it first otherwise). A picture larger than the buffer (the
            // glyph atlas: 4 MB as RGBA) goes up in bands of rows, so the buffer stays small.
            const int width = t->width(), height = t->height();
            size_t stride = static_cast<size_t>(width) * t->bytesPerPixel();
            size_t rowOut = static_cast<size_t>(width) * 4;
            bool alpha = t->format() == Texture::Format::Alpha8;
            // A 1024 pixel wide picture takes 4096 bytes a row, so a band holds 262144 / 4096 = 64
            // rows. A row longer than the whole band size would give 0, which the lower limit
            // raises to 1; the buffer then grows to that one row.
            int bandRows = static_cast<int>(std::clamp<size_t>(kUploadBandBytes / std::max<size_t>(rowOut, 1), 1,
                                                               static_cast<size_t>(std::max(height, 1))));
            upload_.resize(rowOut * bandRows);
            glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            bool whole = bandRows >= height;
            // Storage for all rows must exist before the bands are written into it piece by piece.
            if (fresh && !whole)
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // With 100 rows in bands of 64, the first band holds rows 0 to 63 and goes to GL row
            // 100 - 0 - 64 = 36; the second holds the other 36 and goes to row 0. Turning over
            // each band and placing the bands from the top down turns over the whole picture.
            for (int top = 0; top < height; top += bandRows) {
                int rows = std::min(bandRows, height - top);
                for (int i = 0; i < rows; ++i) {
                    const uint8_t* from = t->pixels().data() + static_cast<size_t>(top + i) * stride;
                    uint8_t* to = upload_.data() + static_cast<size_t>(rows - 1 - i) * rowOut;
                    if (!alpha) {
                        std::copy_n(from, stride, to);
                    } else {
                        for (int x = 0; x < width; ++x) {
                            to[x * 4] = to[x * 4 + 1] = to[x * 4 + 2] = 255;
                            to[x * 4 + 3] = from[x];
                        }
                    }
                }
                if (fresh && whole)
                    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                 upload_.data());
                else
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - top - rows, width, rows, GL_RGBA,
                                    GL_UNSIGNED_BYTE, upload_.data());
            }
            t->gpuVersion = t->version();
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
    glBindSampler(0, samplers_[repeat ? 1 : 0][t->filterLinear ? 1 : 0]);
}

// Draws one item with the camera and light that DrawQueue has stored in the device, so it must not
// be called before them. Depth, blending and winding are DrawQueue's job; culling, program,
// texture and the item's uniforms are set here.
void GLDevice::DrawItemNow(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    const Material& mat = *item.material;
    bool outline = item.pass == DrawItem::Pass::Outline;
    // Outlines are a flat colour, so they use the unlit program whatever the material says.
    Program* program = UseProgram(!outline && mat.shader == ShaderKind::Lit ? ProgramKind::Lit : ProgramKind::Unlit);
    if (!program) return;
    const Uniforms& u = program->u;
    // Uniform values stay with their program, so a queue that alternates between lit and unlit
    // items still sends these once to each.
    if (program->queue != queueStamp_) {  // the queue's camera and light, once per program
        program->queue = queueStamp_;
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform3fv(u.lightDir, 1, glm::value_ptr(lightDir_));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(lighting_.color));
        glUniform3fv(u.ambient, 1, glm::value_ptr(lighting_.ambient));
    }
    UploadMesh(mesh);
    if (mesh.gpu.indexCapacity == 0) return;
    glm::mat4 mvp = viewProjection_ * item.model;
    glUniformMatrix4fv(u.modelViewProjection, 1, GL_FALSE, glm::value_ptr(mvp));
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
    // model stretched by 2 along x needs its normals' x halved, not doubled. The length is off
    // afterwards, so the shaders normalise.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1f(u.inflate, outline ? item.inflate : 0.0f);
    if (outline) {
        glUniform4f(u.texST, 1, 1, 0, 0);
        glUniform4fv(u.color, 1, glm::value_ptr(item.outlineColor));
        // Binds white_, so the material's picture does not mix into the outline's colour.
        BindTexture(nullptr, false);
    } else {
        glm::vec2 scale = mat.GetTextureScale("_MainTex"), offset = mat.GetTextureOffset("_MainTex");
        glUniform4f(u.texST, scale.x, scale.y, offset.x, offset.y);
        glm::vec4 c = mat.drawColor();
        glUniform4fv(u.color, 1, glm::value_ptr(c));
        BindTexture(mat.mainTexture().get(), item.repeatTexture);
    }
    if (outline) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);  // the back of the pushed-out hull shows around the silhouette
    } else if (item.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    glBindVertexArray(mesh.gpu.vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.gpu.indexCapacity), GL_UNSIGNED_INT, nullptr);
}

// Draws the items in the order given, which must already be grouped by pass and sorted; nothing is
// reordered here. The target and viewport are those BeginCamera or a blit left bound.
void GLDevice::DrawQueue(const RenderQueue& queue, const glm::mat4& viewProjection,
                         const FrameLighting& lighting) {
    if (queue.items.empty()) return;
    // A new stamp makes each program's stored one out of date, so DrawItemNow sends the new camera
    // and light at its first use.
    ++queueStamp_;
    viewProjection_ = viewProjection;
    // Normalising a zero vector would give NaN and spoil the lit colours, so a missing direction
    // becomes straight down.
    lightDir_ = glm::length(lighting.direction) > 0 ? glm::normalize(lighting.direction) : glm::vec3(0, -1, 0);
    lighting_ = lighting;
    // Our world is seen with x right, y up and z away, so front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Alpha is blended with its own factors so that the target collects coverage: 0.5 drawn over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Matches the state set just below, so blending and depth writes change only where the pass
    // does.
    DrawItem::Pass current = DrawItem::Pass::Opaque;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : queue.items) {
        if (item.pass != current) {
            current = item.pass;
            bool blended = current != DrawItem::Pass::Opaque;
            if (blended)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
            // Outlines and transparent items are hidden by nearer opaque ones but write no depth,
            // so they do not hide each other.
            glDepthMask(blended ? GL_FALSE : GL_TRUE);
        }
        DrawItemNow(item);
        FlushEveryFewDraws();
    }
    // Depth writes are switched on again because glClear obeys this mask too.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Finds or builds the program for one pass; a null shader means the plain copy, under key {0, 0}.
// A failure is stored as 0, so a broken pass is compiled and logged once and not in each frame.
unsigned GLDevice::BlitProgram(const ImageShader* shader, int pass) {
    auto key = std::make_pair(shader ? shader->id() : 0, shader ? pass : 0);
    if (auto it = blitPrograms_.find(key); it != blitPrograms_.end()) return it->second;
    std::string body = shader ? shader->pass(pass) : kCopyPass;
    std::string error,
        what = shader ? "image shader " + shader->name() + " pass " + std::to_string(pass) : "copy";
    unsigned program = 0;
    if (body.empty())
        error = "there is no such pass";
    else
        program = BuildProgram(kBlitVertexShader, (std::string(kBlitPrelude) + body).c_str(), error);
    if (!program) Log::Error(what + " cannot be used (" + error + "); it copies instead");
    blitPrograms_[key] = program;
    return program;
}

// Draws `source` over pixelRect of the destination (the screen when null) through one pass of an
// image shader, or as a plain copy. The material's properties reach the program by name, and names
// it does not use are skipped.
void GLDevice::Blit(const RenderTexture& source, RenderTexture* destination, const glm::vec4& pixelRect,
                    const ImageShader* shader, const Material* properties, int pass) {
    if (source.gpu.context != contextId_ || !source.gpu.framebuffer) {
        Log::Error("a blit from a render texture that was never drawn into is skipped");
        return;
    }
    unsigned program = BlitProgram(shader, pass);
    // A pass that cannot be built still shows its source, as a copy, so the picture does not
    // vanish.
    if (!program) program = BlitProgram(nullptr, 0);
    if (!program) return;
    BindTarget(destination);
    if (destination) destination->gpu.drawn = true;
    glViewport(static_cast<GLint>(std::lround(pixelRect.x)), static_cast<GLint>(std::lround(pixelRect.y)),
               static_cast<GLsizei>(std::lround(pixelRect.z)),
               static_cast<GLsizei>(std::lround(pixelRect.w)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program);
    if (!blitVertexArray_) glGenVertexArrays(1, &blitVertexArray_);
    glBindVertexArray(blitVertexArray_);

    auto bindSampler = [&](const std::string& name, Texture* texture, int unit) {
        GLint at = glGetUniformLocation(program, name.c_str());
        if (at < 0) return;
        glActiveTexture(GL_TEXTURE0 + unit);
        // A picture without a texture in this context binds 0, so a handle from another context
        // cannot pick up an unrelated texture.
        glBindTexture(GL_TEXTURE_2D, (texture && texture->gpuContext == contextId_) ? texture->gpuHandle : 0);
        glBindSampler(static_cast<GLuint>(unit), samplers_[0][1]);
        glUniform1i(at, unit);
    };
    // Unit 0 is kept for _MainTex; the material's textures count up from 1, and a name the program
    // lacks still uses up its number.
    int unit = 1;
    if (properties) {
        for (const auto& [name, value] : properties->floatProperties())
            if (GLint at = glGetUniformLocation(program, name.c_str()); at >= 0) glUniform1f(at, value);
        for (const auto& [name, value] : properties->intProperties())
            if (GLint at = glGetUniformLocation(program, name.c_str()); at >= 0) glUniform1i(at, value);
        for (const auto& [name, value] : properties->colorProperties())
            if (GLint at = glGetUniformLocation(program, name.c_str()); at >= 0)
                glUniform4f(at, value.x, value.y, value.z, value.w);
        for (const auto& [name, texture] : properties->textureProperties()) {
            if (name == "_MainTex" || !texture) continue;
            if (!texture->renderTarget) {
                BindTexture(texture.get(), false);  // uploads a CPU picture when it changed
            }
            bindSampler(name, texture.get(), unit++);
        }
    }
    // Bound after the material's textures because BindTexture uses unit 0 for its uploads and
    // would replace the source there.
    bindSampler("_MainTex", source.texture().get(), 0);
    if (GLint at = glGetUniformLocation(program, "_MainTex_TexelSize"); at >= 0)
        glUniform4f(at, 1.0f / static_cast<float>(source.width()), 1.0f / static_cast<float>(source.height()),
                    static_cast<float>(source.width()), static_cast<float>(source.height()));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Unbinds the units in use, so that a texture drawn into later is not still bound as an input.
    for (int u = unit - 1; u >= 0; --u) {
        glActiveTexture(GL_TEXTURE0 + u);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    current_ = nullptr;  // the next draw picks its program again
}

// Draws the calls in list order over the screen, without a depth test, so later ones cover earlier
// ones. The screen framebuffer is bound before the check for an empty list, so it is left bound
// either way.
void GLDevice::DrawInterface(const std::vector<UIDrawCall>& calls, int screenWidth, int screenHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glViewport(0, 0, screenWidth_, screenHeight_);
    if (calls.empty()) return;
    Program* program = UseProgram(ProgramKind::Interface);
    if (!program) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Maps interface units to the target with the origin at the bottom left: for a 1280x720 screen
    // the point (640, 360) lands in the centre. Calls in world space bring their own matrix.
    glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(screenWidth), 0.0f,
                                  static_cast<float>(screenHeight), -10000.0f, 10000.0f);
    glBindVertexArray(uiVertexArray_);
    for (const UIDrawCall& call : calls) {
        if (call.vertices.empty() || call.indices.empty()) continue;
        size_t n = call.vertices.size();
        // An index past the vertices would read outside the buffer, so the whole call is dropped
        // and the others still draw.
        if (!std::all_of(call.indices.begin(), call.indices.end(), [n](uint32_t i) { return i < n; })) {
            Log::Error("an interface draw call has indices outside its vertices; it is not drawn");
            continue;
        }
        const glm::mat4& vp = call.worldSpace ? call.viewProjection : screen;
        glUniformMatrix4fv(program->u.modelViewProjection, 1, GL_FALSE, glm::value_ptr(vp));
        // A width or height of 0 or less means no clipping at all, not an empty clip.
        if (call.clipRect.z > 0 && call.clipRect.w > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(call.clipRect.x)),
                      static_cast<GLint>(std::floor(call.clipRect.y)),
                      static_cast<GLsizei>(std::ceil(call.clipRect.z)),
                      static_cast<GLsizei>(std::ceil(call.clipRect.w)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        BindTexture(call.texture.get(), false);
        // Bound again for each call, ahead of the index upload: that upload goes to the index
        // buffer of whichever vertex array is bound.
        glBindVertexArray(uiVertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(UIVertex)), call.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.indices.size() * sizeof(uint32_t)),
                     call.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size() / 3 * 3), GL_UNSIGNED_INT,
                       nullptr);
        FlushEveryFewDraws();
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Hands queued work to the driver at each sixteenth draw, so it can start while the rest of the
// frame is still being issued. The count runs on across queues, the interface and frames.
void GLDevice::FlushEveryFewDraws() {
    constexpr int kDrawsBetweenFlushes = 16;  // the house's frame measured best between 16 and 64
    if (++drawsSinceFlush_ < kDrawsBetweenFlushes) return;
    drawsSinceFlush_ = 0;
    glFlush();
}

// Offscreen, the frame stays in the screen framebuffer for ReadScreen and only a flush is needed.
// Otherwise it is copied to the default framebuffer and presented.
void GLDevice::EndFrame() {
    frameDrawn_ = true;
    if (!context_->presents()) {
        glFlush();
        return;
    }
    int w = screenWidth_, h = screenHeight_;
    // The size is asked for again because the window may have changed since BeginFrame; the copy
    // then stretches the frame to fit, taking the nearest pixel.
    context_->DrawableSize(w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screenWidth_, screenHeight_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets both the read and the draw binding, undoing the split made for the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    context_->Present();
}

void GLDevice::Finish() {
    glFinish();
}

std::shared_ptr<Texture> GLDevice::ReadScreen() {
    if (!frameDrawn_) return nullptr;
    // The picture made ahead is given away by the first read, and used only if its size still
    // fits. Later reads pass null and get a new picture, so no caller's picture is overwritten.
    auto picture = ReadFramebuffer(screenFramebuffer_, screenWidth_, screenHeight_, std::move(spareScreenPicture_));
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    return picture;
}

std::shared_ptr<Texture> GLDevice::ReadRenderTexture(const RenderTexture& target) {
    // Null when the texture has no objects in this context, or when no camera or blit has drawn
    // into it and its contents are undefined.
    if (target.gpu.context != contextId_ || !target.gpu.framebuffer || !target.gpu.drawn) return nullptr;
    auto picture = ReadFramebuffer(target.gpu.framebuffer, target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    return picture;
}

}  // namespace engine
