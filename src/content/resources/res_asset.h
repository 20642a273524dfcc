#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/res_types.h"

namespace peaks {

class ResFile;
struct ResAssetJson;

// One catalogue entry: an id with its tags, group, parent and children, and the file that
// loading it needs. A child without a path of its own lives in its parent's file (an object in a
// bundle, a sprite in an atlas) and carries its parent's tags. Entries are shared between the
// catalogue and their parents; a parent is referred to weakly.
class ResAsset : public std::enable_shared_from_this<ResAsset> {
public:
    // Reads an entry and its children, adding every child to the catalogue. A tag that is not a
    // ResAssetTag name or a path of no known kind raises; a child whose path would leave the
    // content folder is refused with a log line and left out.
    void Init(const ResAssetJson& json);
    void Init(const std::shared_ptr<ResAsset>& parent, const ResAssetJson& json);

    const std::string& Id() const { return id_; }
    std::shared_ptr<ResAsset> Parent() const { return parent_.lock(); }
    // Empty unless the manifest entry had children.
    const std::vector<std::shared_ptr<ResAsset>>& Children() const { return children_; }
    bool HasChildren() const { return has_children_; }
    const std::vector<ResAssetTag>& Tags() const { return tags_; }
    bool HasTag(ResAssetTag tag) const;
    const std::string& Group() const { return group_; }
    const std::string& Path() const { return path_; }
    const std::shared_ptr<ResFile>& File() const { return file_; }

    // Every file that loading this entry needs: its own (then, for a bundle, its dependencies'),
    // or its children's. Duplicates are left in; loaders skip files they hold.
    std::vector<ResFile*> Files() const;
    // The topmost ancestor sharing this entry's file; null without a file.
    std::shared_ptr<ResAsset> FindTopParentWithSameFile();

private:
    void CollectFiles(std::vector<ResFile*>& out, int depth) const;

    std::string id_;
    std::weak_ptr<ResAsset> parent_;
    std::vector<std::shared_ptr<ResAsset>> children_;
    bool has_children_ = false;
    std::vector<ResAssetTag> tags_;
    std::string group_;
    std::string path_;
    std::shared_ptr<ResFile> file_;
};

} // namespace peaks
