#include "content/resources/res_file_bundle.h"

#include <array>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset_json.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_seams.h"
#include "content/resources/res_settings.h"
#include "core/texts_manager.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/files.h"
#include "engine/assets/picture.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"

namespace peaks {

namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr const char* kTextTableMark = "_texts";

constexpr std::array<std::pair<engine::ShaderKind, const char*>, 9> kShaderNames{{
    {engine::ShaderKind::Sprite, "Sprite"},
    {engine::ShaderKind::Additive, "Additive"},
    {engine::ShaderKind::Text, "Text"},
    {engine::ShaderKind::Greyscale, "Greyscale"},
    {engine::ShaderKind::Highlight, "Highlight"},
    {engine::ShaderKind::Shine, "Shine"},
    {engine::ShaderKind::Recolour, "Recolour"},
    {engine::ShaderKind::Dissolve, "Dissolve"},
    {engine::ShaderKind::Unlit3D, "Unlit3D"},
}};

// A material is {"Shader": name, "Values": {"_Name": number or [r, g, b, a]}}.
engine::MaterialPtr ParseMaterial(const std::string& name, const std::string& text, std::string& error) {
    auto parsed = engine::json::Parse(text, &error);
    if (!parsed || !parsed->is_object()) return error = "not JSON: " + error, nullptr;
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    const auto* shader = parsed->get_object().if_contains("Shader");
    bool known = false;
    for (const auto& [kind, shader_name] : kShaderNames) {
        if (shader && shader->is_string() && shader->get_string() == shader_name) {
            material->shader = kind;
            known = true;
        }
    }
    if (!known) return error = "unknown shader", nullptr;
    if (const auto* values = parsed->get_object().if_contains("Values"); values && values->is_object()) {
        for (const auto& member : values->get_object()) {
            const auto& v = member.value();
            if (v.is_number()) {
                material->properties.SetFloat(member.key(), static_cast<float>(v.to_number<double>()));
            } else if (v.is_array() && v.get_array().size() == 4) {
                glm::vec4 vector;
                for (int i = 0; i < 4; ++i) {
                    if (!v.get_array()[i].is_number()) return error = "bad value " + std::string(member.key()), nullptr;
                    vector[i] = static_cast<float>(v.get_array()[i].to_number<double>());
                }
                material->properties.SetVector(member.key(), vector);
            } else {
                return error = "bad value " + std::string(member.key()), nullptr;
            }
        }
    }
    return material;
}

} // namespace

ResFileBundle::ResFileBundle() : ResFile(ResFileType::Bundle) {}
ResFileBundle::~ResFileBundle() = default;

void ResFileBundle::Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json) {
    ResFile::Init(asset, json);
    if (!json.Dependencies.empty()) dependencies_ = json.Dependencies;
}

void ResFileBundle::AddTextReader(const std::string& id, ResFileText::Reader reader) {
    text_readers_[id] = std::move(reader);
}

std::string ResFileBundle::GetBundleName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ResFileBundle::StartLoading() {
    if (Res::Settings().LoadBundlesFromEditor) return TryUnpackAndComplete();
    if (IsCached()) {
        const auto version = engine::Version128::FromText(Version());
        const auto& cache = Res::Cache().CurrentCache();
        if (cache.Has(Id(), version)) {
            if (auto bytes = cache.Read(Id(), version)) {
                std::string error;
                bundle_ = engine::BundleArchive::Open(std::move(*bytes), &error);
                if (bundle_) return TryUnpackAndComplete();
            }
            // A cached copy that no longer opens is dropped and fetched again.
            cache.Remove(Id(), version);
        }
    }
    SendRequest(CreateWebRequest());
}

void ResFileBundle::OnWebRequestComplete(const engine::HttpResponse& response) {
    std::string error;
    bundle_ = engine::BundleArchive::Open(response.body, &error);
    if (!bundle_) throw std::runtime_error("Cant load Bundle: " + error);
    if (IsCached()) Res::Cache().CurrentCache().Store(Id(), engine::Version128::FromText(Version()), response.body);
}

void ResFileBundle::LoadFromDisk() {
    auto bytes = engine::files::ReadText(DiskUrl());
    std::string error;
    if (bytes) bundle_ = engine::BundleArchive::Open(std::move(*bytes), &error);
    if (!bundle_) return TryReloadAfterError("Cant load Bundle from disk:" + Url());
    TryUnpackAndComplete();
}

void ResFileBundle::AfterRead() {
    TryUnpackAndComplete();
}

void ResFileBundle::TryUnpackAndComplete() {
    if (NeedWaitDependencies()) {
        waiting_.Start(engine::Callback<bool()>(this, &ResFileBundle::WaitDependencies));
    } else {
        UnpackAndComplete();
    }
}

bool ResFileBundle::NeedWaitDependencies() const {
    return !dependencies_.empty() && !Res::Loaded(dependencies_, false);
}

bool ResFileBundle::WaitDependencies() {
    for (const auto& id : dependencies_) {
        // A dependency the catalogue does not know can never arrive; waiting for it would hang.
        if (Res::Assets().Has(id) && !Res::Loaded(id, true)) return true;
    }
    UnpackAndComplete();
    return false;
}

void ResFileBundle::UnpackAndComplete() {
    for (const auto& id : dependencies_) {
        if (!Res::Assets().Has(id)) Res::LogError("Bundle " + Id() + " depends on unknown asset " + id);
    }
    if (!Res::Settings().LoadBundlesFromEditor) Unpack();
    text_readers_.clear();
    Complete();
}

void ResFileBundle::Unpack() {
    if (!bundle_) return;
    for (const auto& asset : bundle_->Assets()) {
        std::string fault;
        // A reader that cannot read its text, or a member too big to hold, is one broken asset:
        // it is logged, the rest still unpacks and the bundle completes.
        try {
            fault = UnpackAsset(asset);
        } catch (const std::exception& e) {
            fault = "Cant read " + asset.name + " from bundle " + Id() + ": " + e.what();
        }
        if (!fault.empty()) Res::LogError(fault);
    }
}

std::string ResFileBundle::UnpackAsset(const engine::BundleAsset& asset) {
    using Kind = engine::BundleAssetKind;
    if (asset.kind == Kind::Unknown) {
        Res::LogError("Unknown asset: " + asset.name + " in bundle: " + Id());
        return {};
    }
    auto data = bundle_->Read(asset.file);
    if (!data) return "Cant read " + asset.name + " from bundle " + Id();
    switch (asset.kind) {
        case Kind::Picture: {
            std::string error;
            auto texture = engine::DecodePicture(asset.name, *data, &error);
            if (!texture) return "Bad sprite embedded to bundle " + Id() + ": " + asset.name + ": " + error;
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = asset.name;
            sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
            sprite->texture = std::move(texture);
            sprite->pivot = asset.pivot;
            sprite->border = asset.border;
            sprite->pixels_per_unit = kPixelsPerUnit;
            Res::Sprites().Add(asset.name, std::move(sprite));
            return {};
        }
        case Kind::Atlas: {
            std::string error;
            auto page = engine::DecodePicture(asset.name, *data, &error);
            if (!page) return "Bad atlas embedded to bundle " + Id() + ": " + asset.name + ": " + error;
            auto atlas = std::make_shared<engine::SpriteAtlas>(asset.name);
            const float width = static_cast<float>(page->Width());
            const float height = static_cast<float>(page->Height());
            for (const auto& s : asset.sprites) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = s.name;
                sprite->texture = page;
                sprite->uv = {s.rect.x / width, s.rect.y / height, (s.rect.x + s.rect.z) / width,
                              (s.rect.y + s.rect.w) / height};
                sprite->size = {s.rect.z, s.rect.w};
                sprite->pivot = s.pivot;
                sprite->border = s.border;
                sprite->pixels_per_unit = kPixelsPerUnit;
                atlas->Add(std::move(sprite));
            }
            Res::Sprites().AddAtlas(std::move(atlas));
            return {};
        }
        case Kind::Template: {
            std::string error;
            auto parsed = engine::Template::Parse(asset.name, *data, &error);
            if (!parsed) return "Bad template " + asset.name + " in bundle " + Id() + ": " + error;
            Res::Prefabs().Add(asset.name, std::move(parsed));
            return {};
        }
        case Kind::Text: {
            if (!Res::Assets().Has(asset.name)) return {};
            if (auto reader = text_readers_.find(asset.name); reader != text_readers_.end()) {
                reader->second(*data);
            } else if (asset.name.find(kTextTableMark) != std::string::npos) {
                // A table that repeats an id or is not a table fails the bundle, not the game.
                try {
                    res_seams::Texts().Read(*data);
                } catch (const std::exception& e) {
                    return "Bad text table " + asset.name + " in bundle " + Id() + ": " + e.what();
                }
            } else {
                Res::TextFiles().Add(asset.name, std::move(*data));
            }
            return {};
        }
        case Kind::Settings:
            Res::ScriptableObjects().Add(
                asset.name, std::make_shared<const ResSettingsAsset>(ResSettingsAsset{asset.name, std::move(*data)}));
            return {};
        case Kind::Material: {
            std::string error;
            auto material = ParseMaterial(asset.name, *data, error);
            if (!material) return "Bad material " + asset.name + " in bundle " + Id() + ": " + error;
            Res::Materials().Add(asset.name, std::move(material));
            return {};
        }
        case Kind::Clip:
        case Kind::Audio:
        case Kind::Video: {
            auto blob = std::make_shared<const engine::BundleBlob>(
                engine::BundleBlob{asset.name, std::vector<uint8_t>(data->begin(), data->end())});
            if (asset.kind == Kind::Clip) Res::SwfClips().Add(asset.name, std::move(blob));
            if (asset.kind == Kind::Audio) Res::AudioClips().Add(asset.name, std::move(blob));
            if (asset.kind == Kind::Video) Res::VideoClips().Add(asset.name, std::move(blob));
            return {};
        }
        case Kind::Unknown: break;
    }
    return {};
}

void ResFileBundle::Unload() {
    // What was taken from the bundle stays in the dictionaries until removed there.
    bundle_.reset();
    waiting_.Stop();
    ResFile::Unload();
}

} // namespace peaks
