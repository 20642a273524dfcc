#pragma once

#include <string>
#include <vector>

namespace pack {

// The content build's look at what the game asks of its texts, so that no label comes out blank
// and no sprite tag shows as markup:
// - every text id that the code asks the texts manager for: a quoted id in a call of
//   Texts().Get (or of a `texts` reference to it), or the quoted value that a constant,
//   member or one-line getter named there is given; a quoted id joined to more (`"Tip_" + n`) is
//   a prefix that some id must begin with, and a series asked for with FindWithPrefixes needs
//   its first, "Tip_1";
// - every text id that the settings name under their text keys (TextId, HeadText, NameText,
//   IdSpeech, PanelTitle, Desc, Mark, the Text of a tutorial bubble, a dialogue line or a shop
//   title, the Title of a sale icon);
// - every picture that a sprite tag names by id (<sprite name="x">, <sprite="x" name="x">) in a
//   text table, a template, a setting or a quoted text of the code: some atlas must hold it.
// Indexed tags (<sprite=N>) stand for the interface's own icons and are not looked up.
class TextCheck {
public:
    TextCheck(std::string assets, std::string sources) : assets_(std::move(assets)), sources_(std::move(sources)) {}
    // False with the faults, one a line, each naming its file and the missing id.
    bool Run();
    const std::string& Error() const { return error_; }
    // What was looked at, for the stamp the build keeps.
    const std::string& Summary() const { return summary_; }

private:
    std::string assets_;
    std::string sources_;
    std::string error_;
    std::string summary_;
};

} // namespace pack
