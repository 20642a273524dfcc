#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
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

// What one item drew: its state and the vertices it used, in index order. Two frames whose
// leading items have equal signatures put the same pixels on the screen up to there.
struct ItemSignature {
    TexturePtr texture;
    uint64_t texture_version = 0;
    MaterialPtr material;
    MaterialProperties properties;
    glm::vec4 clip{0.0f};
    std::vector<Vertex> vertices;

    bool Matches(const DrawList::Item& item, const std::vector<Vertex>& all,
                 const std::vector<uint32_t>& indices) const {
        if (texture != item.state.texture || material != item.state.material || clip != item.state.clip ||
            (texture && texture_version != texture->Version()) || vertices.size() != item.index_count ||
            !(properties == item.state.properties))
            return false;
        for (uint32_t i = 0; i < item.index_count; ++i) {
            const Vertex& a = vertices[i];
            const Vertex& b = all[indices[item.first_index + i]];
            if (a.position != b.position || a.uv != b.uv || a.color != b.color) return false;
        }
        return true;
    }
    void Take(const DrawList::Item& item, const std::vector<Vertex>& all, const std::vector<uint32_t>& indices) {
        texture = item.state.texture;
        texture_version = texture ? texture->Version() : 0;
        material = item.state.material;
        properties = item.state.properties;
        clip = item.state.clip;
        vertices.resize(item.index_count);
        for (uint32_t i = 0; i < item.index_count; ++i) vertices[i] = all[indices[item.first_index + i]];
    }
};

// A camera's picture after its leading items, kept while those items stay as they were: a still
// backdrop of several layers then costs one copy a frame instead of drawing every layer again.
struct PrefixCache {
    const Camera* camera = nullptr;
    bool used = false; // this frame
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    glm::mat4 view_proj{0.0f};
    glm::ivec4 viewport{0};
    Color background;
    std::vector<ItemSignature> last; // the whole list of the frame before
    size_t stable = 0;               // leading items equal to the frame before, then
    size_t cached = 0;               // items in the picture; zero: none

    void Free() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (texture) glDeleteTextures(1, &texture);
        framebuffer = texture = 0;
        cached = 0;
    }
};

// An item the cache may hold: drawn with colour only, as the screen would draw it.
// Textures besides the main one are not followed for changes, so their users are drawn anew.
bool Cacheable(const DrawState& state) {
    return state.stencil.mode == StencilState::Mode::None && !state.depth_test && state.properties.Textures().empty() &&
           (!state.material || state.material->properties.Textures().empty());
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
    std::vector<PrefixCache> caches;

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
        for (auto& cache : caches) cache.Free();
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
        // The driver holds its own copy now.
        texture->ReleasePixels();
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

namespace {

// Below this the copy of the kept picture would cost about as much as drawing what it holds.
constexpr float kMinCachedScreens = 2.0f;

// How many viewports the items cover, overlaps counted each time.
float ScreensCovered(const std::vector<DrawList::Item>& items, size_t count, const std::vector<Vertex>& vertices,
                     const std::vector<uint32_t>& indices, const glm::mat4& view_proj) {
    float area = 0.0f; // in clip space, where a viewport is 2 × 2
    for (size_t i = 0; i < count; ++i) {
        for (uint32_t t = 0; t + 2 < items[i].index_count; t += 3) {
            glm::vec2 p[3];
            for (uint32_t k = 0; k < 3; ++k) {
                const glm::vec4 c =
                    view_proj * glm::vec4(vertices[indices[items[i].first_index + t + k]].position, 1.0f);
                p[k] = c.w > 0.0f ? glm::vec2(c) / c.w : glm::vec2(0.0f);
                p[k] = glm::clamp(p[k], glm::vec2(-1.0f), glm::vec2(1.0f));
            }
            area += std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) * 0.5f;
        }
    }
    return area / 4.0f;
}

} // namespace

void Renderer::Draw(const std::vector<FrameCollector::CameraList>& lists, int width, int height) {
    stats_ = {};
    Impl& s = *impl_;
    if (!s.ready) return;
    for (uint32_t handle : TakeReleasedTextureHandles()) glDeleteTextures(1, &handle);
    s.program = nullptr;
    std::fill(std::begin(s.bound), std::end(s.bound), 0u);
    GLint target = 0; // the framebuffers the frame goes to and is read from
    GLint source = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &source);
    for (auto& cache : s.caches) cache.used = false;

    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& camera_list : lists) {
        // Plain variables, not a structured binding: the lambdas below capture the camera.
        Camera* const camera = camera_list.camera;
        DrawList* const list = camera_list.list;
        const glm::vec4& rect = camera->ViewportRect();
        const GLint vx = static_cast<GLint>(rect.x * static_cast<float>(width));
        const GLint vy = static_cast<GLint>(rect.y * static_cast<float>(height));
        const GLsizei vw = static_cast<GLsizei>(rect.z * static_cast<float>(width));
        const GLsizei vh = static_cast<GLsizei>(rect.w * static_cast<float>(height));
        if (vw <= 0 || vh <= 0) continue;
        glViewport(vx, vy, vw, vh);
        glScissor(vx, vy, vw, vh);

        const auto& vertices = list->Vertices();
        const auto& indices = list->Indices();
        const auto& items = list->Items();
        const glm::mat4 view_proj = camera->ViewProjection();
        const Color& bg = camera->Background();
        const glm::ivec4 viewport{vx, vy, vw, vh};
        if (!items.empty()) {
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
        }
        ++s.frame; // a new camera: programs take its matrix again

        auto draw_items = [&](size_t from, size_t to) {
            for (size_t i = from; i < to;) {
                size_t end = i + 1;
                uint32_t count = items[i].index_count;
                while (end < to && DrawList::CanBatch(items[end - 1].state, items[end].state)) {
                    count += items[end].index_count;
                    ++end;
                }
                const DrawState& state = items[i].state;
                s.Apply(state, view_proj);
                ApplyClip(state, *camera, view_proj, vertices[indices[items[i].first_index]].position.z, vx, vy, vw,
                          vh);
                glDrawElements(
                    GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                    reinterpret_cast<void*>(static_cast<uintptr_t>(items[i].first_index) * sizeof(uint32_t)));
                ++stats_.draw_calls;
                i = end;
            }
        };
        auto clear = [&](GLbitfield bits) {
            glScissor(vx, vy, vw, vh);
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClear(bits);
        };
        constexpr GLbitfield kEverything = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

        // A camera that clears its viewport draws on nothing but its own items, so the picture
        // after its leading items is the same whenever those items are.
        size_t start = 0;
        if (camera->ClearMode() == Camera::Clear::Color && !items.empty()) {
            auto found = std::find_if(s.caches.begin(), s.caches.end(),
                                      [camera](const PrefixCache& c) { return c.camera == camera && !c.used; });
            if (found == s.caches.end()) {
                s.caches.emplace_back();
                found = std::prev(s.caches.end());
                found->camera = camera;
            }
            PrefixCache& cache = *found;
            cache.used = true;
            const bool same_view = cache.view_proj == view_proj && cache.viewport == viewport &&
                                   cache.background == bg && cache.width == width && cache.height == height;
            size_t equal = 0;
            if (same_view) {
                while (equal < items.size() && equal < cache.last.size() && Cacheable(items[equal].state) &&
                       cache.last[equal].Matches(items[equal], vertices, indices))
                    ++equal;
            }
            if (cache.cached > equal) cache.cached = 0;
            // Leading items that stayed the same over three frames are worth keeping.
            if (equal > cache.cached && equal == cache.stable &&
                ScreensCovered(items, equal, vertices, indices, view_proj) >= kMinCachedScreens) {
                if (!cache.texture || cache.width != width || cache.height != height) {
                    cache.Free();
                    glGenTextures(1, &cache.texture);
                    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
                    glBindTexture(GL_TEXTURE_2D, cache.texture);
                    s.bound[kUploadUnit] = cache.texture;
                    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
                    glGenFramebuffers(1, &cache.framebuffer);
                    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cache.framebuffer);
                    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cache.texture, 0);
                }
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cache.framebuffer);
                if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
                    clear(kEverything);
                    draw_items(0, equal);
                    cache.cached = equal;
                } else {
                    cache.Free();
                }
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
            }
            if (cache.cached > 0) {
                clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                glBindFramebuffer(GL_READ_FRAMEBUFFER, cache.framebuffer);
                glBlitFramebuffer(vx, vy, vx + vw, vy + vh, vx, vy, vx + vw, vy + vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
                glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source));
                start = cache.cached;
            }
            cache.stable = equal;
            cache.view_proj = view_proj;
            cache.viewport = viewport;
            cache.background = bg;
            cache.width = width;
            cache.height = height;
            cache.last.resize(items.size());
            for (size_t i = 0; i < items.size(); ++i) cache.last[i].Take(items[i], vertices, indices);
        }
        if (start == 0) {
            // Masks belong to one camera, so the stencil starts clean for each.
            GLbitfield bits = GL_STENCIL_BUFFER_BIT;
            if (camera->ClearMode() == Camera::Clear::Color) bits = kEverything;
            if (camera->ClearMode() == Camera::Clear::DepthOnly) bits |= GL_DEPTH_BUFFER_BIT;
            clear(bits);
        }
        if (items.empty()) continue;
        draw_items(start, items.size());
        stats_.items += items.size();
        stats_.vertices += vertices.size();
    }
    // Cameras gone since the last frame take their pictures with them.
    for (auto& cache : s.caches) {
        if (!cache.used) cache.Free();
    }
    std::erase_if(s.caches, [](const PrefixCache& c) { return !c.used; });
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
