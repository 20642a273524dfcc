/*
 * Feeds SDL events to Dear ImGui, builds its windows and draws them with GL ES 3 over what is
 * already on the screen. TakeEvent collects input and answers whether the overlay claims the
 * event; Update turns the input gathered since the last one into an ImGui frame, with OnBuild
 * adding the windows; Draw sends the finished draw lists to GL and may repeat them until the next
 * Update. The constructor makes no GL calls: buffers, program and font texture wait for the first
 * real Draw, so Draw and, after it, the destructor need the GL context current.
 */
#include "engine/dev/imgui_overlay.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <exception>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/gl_program.h"
#include "engine/system/application.h"

namespace engine {

namespace {

// Not an owner: Install sets it and the destructor clears it, so an overlay constructed directly
// does not become the current one.
ImGuiOverlay* current_overlay = nullptr;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr float kFontSize = 18.0f;

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_projection;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    // The font atlas holds coverage only; everything else samples its white texel.
    o_color = vec4(v_color.rgb, v_color.a * texture(u_texture, v_uv).r);
}
)";

// The keys ImGui itself reads, mapped to SDL scancodes (its KeysDown indexes).
void MapKeys(ImGuiIO& io) {
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
    io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
    io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
    io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
    io.KeyMap[ImGuiKey_Insert] = SDL_SCANCODE_INSERT;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Space] = SDL_SCANCODE_SPACE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
    io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
    // The letters serve the Ctrl shortcuts for select all, copy, paste, cut, redo and undo.
    // Scancodes name positions, so on other keyboard layouts they follow the key's place and not
    // its printed letter.
    io.KeyMap[ImGuiKey_A] = SDL_SCANCODE_A;
    io.KeyMap[ImGuiKey_C] = SDL_SCANCODE_C;
    io.KeyMap[ImGuiKey_V] = SDL_SCANCODE_V;
    io.KeyMap[ImGuiKey_X] = SDL_SCANCODE_X;
    io.KeyMap[ImGuiKey_Y] = SDL_SCANCODE_Y;
    io.KeyMap[ImGuiKey_Z] = SDL_SCANCODE_Z;
}

// ImGui does not free the string it gets, while SDL's copy must be freed, so the text is kept in a
// static string that stays valid until the next call.
const char* GetClipboard(void*) {
    static std::string text;
    char* got = SDL_GetClipboardText();
    text = got ? got : "";
    SDL_free(got);
    return text.c_str();
}

void SetClipboard(void*, const char* text) {
    SDL_SetClipboardText(text);
}

// Window coordinates (from the upper left, in window units) to drawable pixels, as ImGui lays
// out in drawable pixels.
ImVec2 ToPixels(Uint32 window_id, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (!window) return {static_cast<float>(x), static_cast<float>(y)};
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // A window 800 units wide with a drawable of 1600 pixels turns x = 100 into 200. A size of
    // zero falls back to a scale of 1.
    float sx = w > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
    float sy = h > 0 && dh > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

} // namespace

// GL objects, made on the first draw with the context current.
struct ImGuiOverlay::Gl {
    GLuint program = 0;
    GLint projection = -1;
    GLint texture_unit = -1;
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint font = 0;
    bool ready = false;

    // Needs the context current and binds its own objects, so Draw calls it after saving the
    // game's bindings. A failed link is logged once: ready is set all the same, so later draws do
    // not try again.
    void Make() {
        std::string error;
        program = gl::LinkProgram(kVertexShader, kFragmentShader, &error);
        if (!program) log::Error("debugging overlay: {}", error);
        projection = glGetUniformLocation(program, "u_projection");
        texture_unit = glGetUniformLocation(program, "u_texture");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
        // The vertex array records the attribute pointers together with the buffer bound at that
        // moment, so both are bound first.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
        glBindVertexArray(0);

        ImGuiIO& io = ImGui::GetIO();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        glGenTextures(1, &font);
        glBindTexture(GL_TEXTURE_2D, font);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Rows are one byte per pixel with no padding. With the default alignment of 4 a width of
        // 510 would be read as rows of 512 and the glyphs would shear; the other three settings
        // undo what an earlier upload may have left.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(font)));
        ready = true;
    }

    // ready is false if nothing was ever drawn, and then no GL call is made, which lets such an
    // overlay go without a context.
    void Release() {
        if (!ready) return;
        glDeleteTextures(1, &font);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
        ready = false;
    }
};

ImGuiOverlay::ImGuiOverlay() : gl_(std::make_unique<Gl>()) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the windows open where the game puts them, every run
    io.LogFilename = nullptr;
    io.BackendPlatformName = "peaks";
    io.BackendRendererName = "peaks-gles3";
    io.GetClipboardTextFn = &GetClipboard;
    io.SetClipboardTextFn = &SetClipboard;
    MapKeys(io);
    ImFontConfig config;
    config.OversampleH = 2;
    // Latin and Cyrillic: the developer texts are in both.
    if (!io.Fonts->AddFontFromFileTTF(kFontPath, kFontSize, &config, io.Fonts->GetGlyphRangesCyrillic())) {
        // The built-in font has no Cyrillic glyphs, so those texts then show as fallback
        // characters.
        io.Fonts->AddFontDefault();
    }
    // The atlas is laid out now, since every frame needs it; its texture goes up at the first draw.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    ImGui::StyleColorsDark();
}

ImGuiOverlay::~ImGuiOverlay() {
    if (current_overlay == this) {
        current_overlay = nullptr;
        // The application holds a plain pointer, so it is taken back before the object goes,
        // unless another overlay has been set since.
        if (Application* app = Application::Current(); app && app->GetOverlay() == this) app->SetOverlay(nullptr);
    }
    gl_->Release();
    ImGui::DestroyContext();
}

std::unique_ptr<ImGuiOverlay> ImGuiOverlay::Install(Application& app) {
    // Checked before constructing, because the constructor creates an ImGui context. The caller
    // owns the result and must keep it for as long as the overlay is to run.
    if (current_overlay) throw std::logic_error("One debugging overlay at a time");
    auto overlay = std::make_unique<ImGuiOverlay>();
    current_overlay = overlay.get();
    app.SetOverlay(overlay.get());
    return overlay;
}

ImGuiOverlay* ImGuiOverlay::Current() {
    return current_overlay;
}

bool ImGuiOverlay::WantsKeyboard() const {
    const ImGuiIO& io = ImGui::GetIO();
    return io.WantCaptureKeyboard || io.WantTextInput;
}

bool ImGuiOverlay::OverWindow(const ImVec2& at) const {
    // ImGui's own capture flag is as old as the last frame: a touch, or a tap of the drive tool,
    // moves and presses in one frame, so the windows drawn last lie under the new position or not.
    for (const ImGuiWindow* window : GImGui->Windows) {
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        if (window->OuterRectClipped.Contains(at)) return true;
    }
    return false;
}

bool ImGuiOverlay::KeyPressed(std::string_view name) const {
    // building_ is filled just while Update runs OnBuild, so outside of it this answers false.
    // Names are SDL's, such as F1 or Return.
    return building_.find(name) != building_.end();
}

bool ImGuiOverlay::TakeEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = ToPixels(event.motion.windowID, event.motion.x, event.motion.y);
            // While a button is held the press's owner gets the motion, so a drag begun in the
            // game stays with the game when it crosses a window.
            return held_buttons_ != 0 ? held_by_window_ : OverWindow(io.MousePos);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // ImGui numbers the buttons left, right, middle; SDL left, middle, right.
            int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
            io.MousePos = ToPixels(event.button.windowID, event.button.x, event.button.y);
            // Other buttons set no bit, so they neither start nor end a hold.
            if (button < 0) return held_buttons_ != 0 ? held_by_window_ : OverWindow(io.MousePos);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            io.MouseDown[button] = down;
            // The first button down decides whose the press is until every button is up again.
            if (down && held_buttons_ == 0) held_by_window_ = OverWindow(io.MousePos);
            // Left down gives 1, right down as well 3, left up 2: still held, so the owner stays.
            // held_by_window_ is not touched on release, so the last button up goes to the side
            // that got the press.
            const int bit = 1 << button;
            held_buttons_ = down ? held_buttons_ | bit : held_buttons_ & ~bit;
            return held_by_window_;
        }
        case SDL_MOUSEWHEEL:
            // Added up, as several wheel events may come between two frames.
            io.MouseWheel += static_cast<float>(event.wheel.y);
            io.MouseWheelH += static_cast<float>(event.wheel.x);
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const int scancode = event.key.keysym.scancode;
            // Recorded whoever gets the event, so ImGui sees a key's release even when the game
            // takes it.
            if (scancode >= 0 && scancode < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[scancode] = down;
            const SDL_Keymod mods = SDL_GetModState();
            io.KeyShift = (mods & KMOD_SHIFT) != 0;
            io.KeyCtrl = (mods & KMOD_CTRL) != 0;
            io.KeyAlt = (mods & KMOD_ALT) != 0;
            io.KeySuper = (mods & KMOD_GUI) != 0;
            if (down && !event.key.repeat) {
                const char* name = SDL_GetKeyName(event.key.keysym.sym);
                if (name && *name) pressed_.emplace(name);
            }
            return WantsKeyboard();
        }
        case SDL_TEXTINPUT: {
            const bool wanted = WantsKeyboard();
            if (wanted) io.AddInputCharactersUTF8(event.text.text);
            return wanted;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A release that happens while another window has the focus may not arrive here,
                // so everything is let go now; otherwise it could stay down. With held_buttons_ at
                // zero the next press picks its owner afresh.
                for (bool& key : io.KeysDown) key = false;
                for (bool& button : io.MouseDown) button = false;
                held_buttons_ = 0;
            }
            return false;
        default: return false;
    }
}

void ImGuiOverlay::Update(float unscaled_dt, int width, int height) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui asserts that time moves on, so a frame without time counts as 1/60 s.
    io.DeltaTime = unscaled_dt > 0.0f ? unscaled_dt : 1.0f / 60.0f;
    // Takes the presses since the last Update for OnBuild to read and leaves pressed_ empty for
    // new ones, so a press is seen by one build.
    building_.swap(pressed_);
    pressed_.clear();
    ImGui::NewFrame();
    // The frame is always ended, or the next one could not start.
    try {
        OnBuild.Invoke();
    } catch (const std::exception& error) {
        log::Error("debugging window failed: {}", error.what());
    }
    ImGui::Render();
    built_ = true;
    building_.clear();
}

void ImGuiOverlay::Draw(int width, int height) {
    if (!built_) return;
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0 || width <= 0 || height <= 0) return;
    // The game's renderer remembers what it bound; all of it is put back afterwards.
    GLint last_active = 0, last_texture = 0, last_program = 0, last_vao = 0, last_buffer = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &last_active);
    // The texture binding belongs to the active unit, so unit 0 is selected before it is read; the
    // restore puts the texture back before switching the unit.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    glGetIntegerv(GL_CURRENT_PROGRAM, &last_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &last_vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &last_buffer);
    const GLboolean last_blend = glIsEnabled(GL_BLEND);
    const GLboolean last_cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean last_depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean last_stencil = glIsEnabled(GL_STENCIL_TEST);
    const GLboolean last_scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (!gl_->ready) gl_->Make();

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha gets factors of its own so that an opaque target stays opaque: half-transparent
    // drawing gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);

    const float l = data->DisplayPos.x;
    const float r = data->DisplayPos.x + data->DisplaySize.x;
    const float t = data->DisplayPos.y;
    const float b = data->DisplayPos.y + data->DisplaySize.y;
    // Maps ImGui's pixels, y down from the upper left, to clip space, y up, in columns as GL reads
    // them. For 800x600 from 0, 0 the point (200, 150) lands at (-0.5, 0.5).
    const float projection[16] = {
        2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1.0f, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1.0f,
    };
    glUseProgram(gl_->program);
    glUniformMatrix4fv(gl_->projection, 1, GL_FALSE, projection);
    glUniform1i(gl_->texture_unit, 0);
    glActiveTexture(GL_TEXTURE0);
    // A sampler object left on the unit would override the filters set on the font texture.
    glBindSampler(0, 0);
    glBindVertexArray(gl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vertices);
    // This binding is stored in the vertex array, so it follows glBindVertexArray; that is also
    // why the game's index buffer comes back with its vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl_->indices);

    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value and not a function, so it must
                // not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, not a size. With a height of 600 a clip from y 100 to
            // 250 becomes a scissor box starting at 350, 150 high.
            const float x0 = cmd.ClipRect.x - origin.x;
            const float y0 = cmd.ClipRect.y - origin.y;
            const float x1 = cmd.ClipRect.z - origin.x;
            const float y1 = cmd.ClipRect.w - origin.y;
            // glScissor rejects a negative size and would leave the former box in force.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL's scissor counts from the lower left.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            // A frame built before the first draw names no texture yet: it is the font's.
            GLuint texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, texture ? texture : gl_->font);
            // Without a base vertex in GL ES 3.0, ImGui keeps each list's indices from zero.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(static_cast<GLuint>(last_vao));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(last_buffer));
    glUseProgram(static_cast<GLuint>(last_program));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glActiveTexture(static_cast<GLenum>(last_active));
    auto restore = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
    restore(GL_BLEND, last_blend);
    restore(GL_CULL_FACE, last_cull);
    restore(GL_DEPTH_TEST, last_depth);
    restore(GL_STENCIL_TEST, last_stencil);
    restore(GL_SCISSOR_TEST, last_scissor);
}

} // namespace engine
