/*
 * Builds catalogue entries from parsed manifest records and answers which files an entry needs.
 * Reading goes top down: an entry takes tags and file from its parent, may replace the file with
 * its own, then treats its children the same way and hands them to Res::Assets(). Collecting files
 * walks the finished tree and crosses to other entries by the dependency ids of bundles. An entry
 * must already be held by a shared_ptr when Init runs, as it uses shared_from_this.
 */
#include "content/resources/res_asset.h"

#include <algorithm>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset_json.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_file.h"
#include "content/resources/res_file_bundle.h"
#include "content/resources/res_seams.h"
#include "content/resources/res_utils.h"

namespace peaks {

namespace {
// Bundles may depend on bundles that depend on others; past this the manifest has a cycle.
constexpr int kMaxDependencyDepth = 16;
constexpr const char* kAllId = "All";
} // namespace

// Inheriting comes before reading, so a path in json still replaces the parent's file_; without
// one both entries share one ResFile.
void ResAsset::Init(const std::shared_ptr<ResAsset>& parent, const ResAssetJson& json) {
    file_ = parent->file_;
    for (ResAssetTag tag : parent->tags_) {
        if (!HasTag(tag)) tags_.push_back(tag);
    }
    parent_ = parent;
    Init(json);
}

void ResAsset::Init(const ResAssetJson& json) {
    id_ = json.Id;
    path_ = json.Path;
    group_ = json.Group;
    for (const auto& name : json.Tags) {
        auto tag = TagFromName(name);
        if (!tag) throw std::runtime_error("Unknown ResAssetTag " + name + " of asset " + json.Id);
        tags_.push_back(*tag);
    }
    if (!path_.empty()) {
        ResFileType type = ResUtils::ChooseResFileType(path_);
        path_ = res_seams::PreparePath(*this, type);
        file_ = ResFileFactory::Create(type);
        file_->Init(shared_from_this(), json);
    }
    if (json.Children.empty()) return;
    has_children_ = true;
    // Children of an entry with this id still inherit its tags and file while being read, but end
    // up with no parent and are held by the catalogue alone.
    const bool link = id_ != kAllId;
    for (const auto& child_json : json.Children) {
        if (!ResUtils::PathStaysInside(child_json.Path)) {
            Res::LogError("Res refuses path \"" + child_json.Path + "\" of asset " + child_json.Id +
                          ": it leaves the content folder");
            continue;
        }
        auto child = std::make_shared<ResAsset>();
        child->Init(shared_from_this(), child_json);
        if (link) {
            children_.push_back(child);
        } else {
            child->parent_.reset();
        }
        Res::Assets().Add(child->id_, child);
    }
}

bool ResAsset::HasTag(ResAssetTag tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

std::vector<ResFile*> ResAsset::Files() const {
    std::vector<ResFile*> files;
    CollectFiles(files, 0);
    return files;
}

void ResAsset::CollectFiles(std::vector<ResFile*>& out, int depth) const {
    // Depth grows across a bundle dependency, not from parent to child, so A needing B needing A
    // stops at depth 17.
    if (depth > kMaxDependencyDepth) {
        Res::LogError("Res dependencies of " + id_ + " go round in a circle");
        return;
    }
    if (file_) {
        out.push_back(file_.get());
        if (auto* bundle = dynamic_cast<ResFileBundle*>(file_.get())) {
            for (const auto& dependency : bundle->Dependencies()) {
                if (auto entry = Res::Assets().Find(dependency)) entry->CollectFiles(out, depth + 1);
            }
        }
        return;
    }
    for (const auto& child : children_) child->CollectFiles(out, depth);
}

std::shared_ptr<ResAsset> ResAsset::FindTopParentWithSameFile() {
    if (!file_) return nullptr;
    auto top = shared_from_this();
    // Compares file pointers, so the climb ends at the first ancestor with another file or none.
    for (auto parent = top->Parent(); parent && parent->file_ == file_; parent = parent->Parent()) top = parent;
    return top;
}

} // namespace peaks
