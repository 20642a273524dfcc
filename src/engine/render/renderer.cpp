#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_program.h"
#include "engine/render/shader_sources.h"
#include "engine/render/texture_release.h"

namespace engine {

namespace {

constexpr size_t kShaderKinds = static_cast<size_t>(ShaderKind::Unlit3D) + 1;
constexpr GLint kMainTextureUnit = 0;
// Uploads bind here, so they never disturb the units a draw has already set up.
constexpr GLint kUploadUnit = 7;

// Names a material may use for a value that a program knows under another name: the interface
// shine sweeps by "_ShineLocation".
struct Alias {
    ShaderKind kind;
    const char* uniform;
    const char* value;
};
constexpr Alias kAliases[] = {{ShaderKind::Shine, "_Progress", "_ShineLocation"}};

struct UniformSlot {
    std::string name;
    GLint location;
    GLenum type;
};

struct SamplerSlot {
    std::string name;
    GLint location;
    GLint unit;
};

struct Program {
    GLuint id = 0;
    GLint view_proj = -1;
    std::vector<UniformSlot> uniforms;
    std::vector<SamplerSlot> samplers; // besides the main texture
    uint64_t view_proj_frame = 0;      // the camera pass whose matrix the program holds
};

bool BuildProgram(ShaderKind kind, Program& out, std::string* error) {
    const ShaderSources sources = SourcesFor(kind);
    std::string why;
    const GLuint program = gl::LinkProgram(sources.vertex, sources.fragment, &why);
    if (!program) {
        if (error) *error = fmt::format("the shaders of '{}': {}", ShaderKindName(kind), why);
        return false;
    }
    out = Program{};
    out.id = program;
    out.view_proj = glGetUniformLocation(program, "u_view_proj");
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    GLint next_unit = kMainTextureUnit + 1;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        if (location < 0 || std::strcmp(name, "u_view_proj") == 0) continue;
        if (type == GL_SAMPLER_2D) {
            if (std::strcmp(name, "_MainTex") == 0) {
                glUniform1i(location, kMainTextureUnit);
            } else {
                glUniform1i(location, next_unit);
                out.samplers.push_back({name, location, next_unit++});
            }
        } else {
            out.uniforms.push_back({name, location, type});
        }
    }
    return true;
}

} // namespace

struct Renderer::Impl {
    bool ready = false;
    std::array<Program, kShaderKinds> programs{};
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    size_t vbo_bytes = 0;
    size_t ibo_bytes = 0;
    TexturePtr white;
    std::vector<std::weak_ptr<Texture>> uploaded;
    std::set<std::string> reported; // textures already reported as broken

    // Per-frame state, so unchanged GL state is not set again.
    const Program* program = nullptr;
    uint64_t frame = 0; // counts camera passes
    GLuint bound[8] = {};

    ~Impl() {
        if (!ready) return;
        for (auto& weak : uploaded) {
            if (auto texture = weak.lock(); texture && texture->GpuHandle()) {
                GLuint handle = texture->GpuHandle();
                glDeleteTextures(1, &handle);
                texture->SetGpuHandle(0);
                texture->SetUploadedVersion(0);
            }
        }
        for (uint32_t handle : TakeReleasedTextureHandles()) glDeleteTextures(1, &handle);
        for (auto& p : programs) {
            if (p.id) glDeleteProgram(p.id);
        }
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
    }

    // The GL name of a texture, uploading it on first use and after each change of its pixels.
    GLuint Upload(const TexturePtr& texture) {
        if (!texture) return Upload(white);
        if (texture->GpuHandle() != 0 && texture->UploadedVersion() == texture->Version()) return texture->GpuHandle();
        const bool single = texture->SingleChannel();
        if (texture->ExpectedBytes() == 0 || texture->Pixels().size() != texture->ExpectedBytes()) {
            if (reported.insert(texture->Name()).second) {
                log::Error("texture '{}' has {} bytes for {}x{} {}; drawn white", texture->Name(),
                           texture->Pixels().size(), texture->Width(), texture->Height(), single ? "R8" : "RGBA8");
            }
            texture->SetUploadedVersion(texture->Version());
            if (texture->GpuHandle() == 0) return Upload(white);
            return texture->GpuHandle();
        }
        GLuint handle = texture->GpuHandle();
        if (handle == 0) {
            glGenTextures(1, &handle);
            texture->SetGpuHandle(handle);
            uploaded.push_back(texture);
        }
        glActiveTexture(GL_TEXTURE0 + kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, handle);
        bound[kUploadUnit] = handle;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows go up from the top, so a sprite's v (from the top) is the texture's t.
        if (single) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->Width(), texture->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
            // One channel reads as white with that coverage, in every shader.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ALPHA);
        }
        const GLint filter = texture->GetFilter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        texture->SetUploadedVersion(texture->Version());
        return handle;
    }

    void Bind(GLint unit, GLuint handle) {
        if (bound[unit] == handle) return;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, handle);
        bound[unit] = handle;
    }

    static const glm::vec4* Lookup(const MaterialProperties& object, const MaterialProperties& material,
                                   const std::string& name) {
        for (const auto* props : {&object, &material}) {
            for (const auto& [key, value] : props->Values()) {
                if (key == name) return &value;
            }
        }
        return nullptr;
    }

    void Apply(const DrawState& state, const glm::mat4& view_proj) {
        const MaterialPtr& material = state.material ? state.material : DefaultMaterial(ShaderKind::Sprite);
        const ShaderKind kind = material->shader;
        Program& p = programs[static_cast<size_t>(kind) < kShaderKinds ? static_cast<size_t>(kind) : 0];
        if (program != &p) {
            glUseProgram(p.id);
            program = &p;
        }
        if (p.view_proj_frame != frame) {
            glUniformMatrix4fv(p.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
            p.view_proj_frame = frame;
        }
        const MaterialProperties& defaults = DefaultMaterial(kind)->properties;
        for (const UniformSlot& u : p.uniforms) {
            const glm::vec4* value = nullptr;
            for (const Alias& alias : kAliases) {
                if (alias.kind == kind && u.name == alias.uniform)
                    value = Lookup(state.properties, material->properties, alias.value);
            }
            if (!value) value = Lookup(state.properties, material->properties, u.name);
            if (!value) value = Lookup(defaults, defaults, u.name);
            const glm::vec4 v = value ? *value : glm::vec4(0.0f);
            switch (u.type) {
                case GL_FLOAT: glUniform1f(u.location, v.x); break;
                case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
                case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
                case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
                default: break;
            }
        }
        const GLuint main = Upload(state.texture);
        Bind(kMainTextureUnit, main);
        for (const SamplerSlot& s : p.samplers) {
            TexturePtr texture = state.properties.GetTexture(s.name);
            if (!texture) texture = material->properties.GetTexture(s.name);
            Bind(s.unit, texture ? Upload(texture) : main);
        }

        if (kind == ShaderKind::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (state.depth_test) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
        } else {
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        }
        const GLint ref = state.stencil.ref;
        switch (state.stencil.mode) {
            case StencilState::Mode::None:
                glDisable(GL_STENCIL_TEST);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
            case StencilState::Mode::Write:
            case StencilState::Mode::Erase: {
                const bool write = state.stencil.mode == StencilState::Mode::Write;
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0xFF);
                glStencilFunc(GL_EQUAL, write ? std::max(ref - 1, 0) : ref, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, write ? GL_INCR : GL_DECR);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                break;
            }
            case StencilState::Mode::TestEqual:
            case StencilState::Mode::TestNotEqual:
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0x00);
                glStencilFunc(state.stencil.mode == StencilState::Mode::TestEqual ? GL_EQUAL : GL_NOTEQUAL, ref, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
        }
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

bool Renderer::Init(std::string* error) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        if (error) *error = "no current GL context";
        return false;
    }
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (std::strncmp(version, "OpenGL ES", 9) != 0 || major < 3) {
        if (error) *error = fmt::format("OpenGL ES 3 is needed, the driver offers \"{}\"", version);
        return false;
    }
    for (size_t kind = 0; kind < kShaderKinds; ++kind) {
        if (!BuildProgram(static_cast<ShaderKind>(kind), impl_->programs[kind], error)) return false;
    }
    glGenVertexArrays(1, &impl_->vao);
    glGenBuffers(1, &impl_->vbo);
    glGenBuffers(1, &impl_->ibo);
    glBindVertexArray(impl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl_->ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    impl_->white = std::make_shared<Texture>("white", 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    impl_->ready = true;
    return true;
}

void Renderer::Draw(const std::vector<FrameCollector::CameraList>& lists, int width, int height) {
    stats_ = {};
    Impl& s = *impl_;
    if (!s.ready) return;
    for (uint32_t handle : TakeReleasedTextureHandles()) glDeleteTextures(1, &handle);
    s.program = nullptr;
    std::fill(std::begin(s.bound), std::end(s.bound), 0u);

    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [camera, list] : lists) {
        const glm::vec4& rect = camera->ViewportRect();
        const GLint vx = static_cast<GLint>(rect.x * static_cast<float>(width));
        const GLint vy = static_cast<GLint>(rect.y * static_cast<float>(height));
        const GLsizei vw = static_cast<GLsizei>(rect.z * static_cast<float>(width));
        const GLsizei vh = static_cast<GLsizei>(rect.w * static_cast<float>(height));
        if (vw <= 0 || vh <= 0) continue;
        glViewport(vx, vy, vw, vh);
        glScissor(vx, vy, vw, vh);

        // Masks belong to one camera, so the stencil starts clean for each.
        GLbitfield clear = GL_STENCIL_BUFFER_BIT;
        if (camera->ClearMode() == Camera::Clear::Color) clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        if (camera->ClearMode() == Camera::Clear::DepthOnly) clear |= GL_DEPTH_BUFFER_BIT;
        const Color& bg = camera->Background();
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(clear);

        const auto& vertices = list->Vertices();
        const auto& indices = list->Indices();
        const auto& items = list->Items();
        if (items.empty()) continue;
        const size_t vbytes = vertices.size() * sizeof(Vertex);
        const size_t ibytes = indices.size() * sizeof(uint32_t);
        // One buffer of each kind, grown when needed and otherwise refilled in place.
        if (vbytes > s.vbo_bytes) {
            s.vbo_bytes = std::max(vbytes, s.vbo_bytes * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vbo_bytes), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
        if (ibytes > s.ibo_bytes) {
            s.ibo_bytes = std::max(ibytes, s.ibo_bytes * 2);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.ibo_bytes), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices.data());

        const glm::mat4 view_proj = camera->ViewProjection();
        ++s.frame; // a new camera: programs take its matrix again
        for (size_t i = 0; i < items.size();) {
            size_t end = i + 1;
            uint32_t count = items[i].index_count;
            while (end < items.size() && DrawList::CanBatch(items[end - 1].state, items[end].state)) {
                count += items[end].index_count;
                ++end;
            }
            const DrawState& state = items[i].state;
            s.Apply(state, view_proj);
            ApplyClip(state, *camera, view_proj, vertices[indices[items[i].first_index]].position.z, vx, vy, vw, vh);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(items[i].first_index) * sizeof(uint32_t)));
            ++stats_.draw_calls;
            i = end;
        }
        stats_.items += items.size();
        stats_.vertices += vertices.size();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glBindVertexArray(0);
}

void Renderer::ApplyClip(const DrawState& state, const Camera& camera, const glm::mat4& view_proj, float z, int vx,
                         int vy, int vw, int vh) {
    (void)camera;
    if (state.clip == glm::vec4(0.0f)) {
        glScissor(vx, vy, vw, vh);
        return;
    }
    // The clip rectangle lies in the plane of what it clips; its projected bounds are the scissor.
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec4 world{corner & 1 ? state.clip.z : state.clip.x, corner & 2 ? state.clip.w : state.clip.y, z, 1};
        const glm::vec4 clip = view_proj * world;
        if (clip.w <= 0.0f) continue;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 px{vx + (ndc.x * 0.5f + 0.5f) * vw, vy + (ndc.y * 0.5f + 0.5f) * vh};
        lo = glm::min(lo, px);
        hi = glm::max(hi, px);
    }
    const GLint x0 = std::clamp(static_cast<GLint>(std::floor(lo.x + 0.5f)), vx, vx + vw);
    const GLint y0 = std::clamp(static_cast<GLint>(std::floor(lo.y + 0.5f)), vy, vy + vh);
    const GLint x1 = std::clamp(static_cast<GLint>(std::floor(hi.x + 0.5f)), vx, vx + vw);
    const GLint y1 = std::clamp(static_cast<GLint>(std::floor(hi.y + 0.5f)), vy, vy + vh);
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottom_up(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    std::vector<uint8_t> top_down(bottom_up.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(top_down.data() + static_cast<size_t>(y) * row,
                    bottom_up.data() + static_cast<size_t>(height - 1 - y) * row, row);
    }
    return top_down;
}

} // namespace engine
