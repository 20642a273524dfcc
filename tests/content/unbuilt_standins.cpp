// UNBUILT: weak stand-ins for engine bodies that the renderer and the web layer are still
// writing, so this binary links meanwhile. The real definitions win as soon as they are linked
// in; delete this file then. Tests never reach the web through these: they put their own
// fetcher in.
#include "engine/net/http.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

[[gnu::weak]] Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}
[[gnu::weak]] Texture::~Texture() = default;

[[gnu::weak]] void MaterialProperties::Set(std::string_view name, const glm::vec4& value) {
    for (auto& [key, stored] : values_) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    values_.emplace_back(std::string(name), value);
}

[[gnu::weak]] HttpHandle Http::Send(HttpRequest, Completion done) {
    HttpResponse response;
    response.network_error = true;
    response.error = "no web layer in this build";
    done(response);
    return HttpHandle();
}
[[gnu::weak]] void HttpHandle::Cancel() {}
[[gnu::weak]] float HttpHandle::Progress() const {
    return 0;
}

} // namespace engine
