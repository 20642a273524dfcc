#pragma once

#include <string>

namespace pack {

// The content build: turns the assets folder, one folder per feature, into bundles, text
// tables and the two manifests, under the packaged-content folder. It stops at the first fault
// and names the file: a broken reference, an id used twice, a text missing in one language, or
// a file that does not read. Files whose bytes did not change are left alone, so an unchanged
// bundle keeps its version and its time stamp.
class Packer {
public:
    Packer(std::string assets, std::string out) : assets_(std::move(assets)), out_(std::move(out)) {}
    bool Run();
    const std::string& Error() const { return error_; }

private:
    std::string assets_;
    std::string out_;
    std::string error_;
};

} // namespace pack
