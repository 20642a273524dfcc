/*
 * Holds string constants only, grouped in structs that serve as namespaces. The strings are looked
 * up at run time, so a misspelt one compiles and shows up only as a missing look or icon.
 */
#pragma once

// The names the whole interface refers to: shared materials, sorting layers, font materials and
// the sprite tags of inline text icons. They are catalogue ids of the interface kit.
namespace peaks {

// Material ids for pictures, panels and buttons. The constant's name and the id can differ, so
// search for the string when looking for its uses in content.
struct MaterialNames {
    static constexpr const char* Grayscale = "GrayscaleMaterial";
    static constexpr const char* GrayscaleMaskable = "GrayscaleMaskableMaterial";
    static constexpr const char* PopupPaperPurple = "PopupPaperPurple";
    static constexpr const char* PopupPaperRed = "PopupPaperRed";
    static constexpr const char* PopupWoodPurple = "PopupWoodPurple";
    static constexpr const char* PopupWoodRed = "PopupWoodRed";
    static constexpr const char* BtnPlayRed = "BtnPlayRed";
    static constexpr const char* BtnPlayPurple = "BtnPlayPurple";
    // The play button's plain look shares its id with SpriteMaterialName::Highlight, so the two
    // constants name one material.
    static constexpr const char* BtnPlayDefault = "SpriteHighlight";
    static constexpr const char* BtnStartRed = "BtnStartRed";
    static constexpr const char* BtnStartPurple = "BtnStartPurple";
    // The id is spelt with an "e", unlike the constant.
    static constexpr const char* BtnGray = "BtnGrey";
    static constexpr const char* Shine = "Shine";
};

struct SpriteMaterialName {
    static constexpr const char* Additive = "SpriteAdditive";
    static constexpr const char* Fade = "SpriteFade";
    static constexpr const char* Highlight = "SpriteHighlight";
};

struct ImageMaterialName {
    static constexpr const char* Highlight = "ImageHighlight";
};

// Layer names as templates write them; "Default" is also what a particle system gets when its
// template names no layer.
struct SortingLayerName {
    static constexpr const char* Default = "Default";
    static constexpr const char* Interfaces = "Interfaces";
    static constexpr const char* Clouds = "Clouds";
    static constexpr const char* Tutorial = "Tutorial";
};

// Ids made of the font's name, a space and the style. The title choosers in unbuilt.cpp spell
// several of them out as literals, so a rename has to reach both places.
struct FontMaterialNames {
    static constexpr const char* Blue = "KivFontEn BtnBlue";
    static constexpr const char* BlueBold = "KivFontEn BtnBlueBold";
    static constexpr const char* BtnDisabled = "KivFontEn BtnDisabled";
    static constexpr const char* BtnDisBold = "KivFontEn BtnGrayBold";
    static constexpr const char* BtnGreen = "KivFontEn BtnGreen";
    static constexpr const char* BtnRed = "KivFontEn BtnRed";
    static constexpr const char* PopupTitle = "KivFontEn PopupTitle";
    static constexpr const char* SmallBlue = "KivFontEn SmallBlue";
    static constexpr const char* SmallGreen = "KivFontEn SmallGreen";
    static constexpr const char* TextBlue = "KivFontEn TextBlue";
    static constexpr const char* TextBrown = "KivFontEn TextBrown";
    static constexpr const char* TextBrownLight = "KivFontEn TextBrownLight";
    static constexpr const char* TextRed = "KivFontEn TextRed";
    static constexpr const char* Red = "KivFontEn Red";
    static constexpr const char* RedStroke = "KivFontEn RedStroke";
    static constexpr const char* Purple = "KivFontEn Purple";
    static constexpr const char* PurpleStroke = "KivFontEn PurpleStroke";
    // Same id as TextBrown, so a change to one constant alone would split a look that is now
    // shared.
    static constexpr const char* Brown = "KivFontEn TextBrown";
    static constexpr const char* BrownStroke = "KivFontEn BrownStroke";
    static constexpr const char* BrownAlpha = "KivFontEn BrownAlpha";
    static constexpr const char* BtnPlayRed = "KivFontEn BtnPlayRed";
    static constexpr const char* BtnPlayPurple = "KivFontEn BtnPlayPurple";
};

// Tags to be placed inside a text. A number is an index into the picture list in
// ui_res::FontIcons, so reordering that list changes what these tags draw: index 4 is "icon_key"
// there.
struct FontIcon {
    static constexpr const char* Lives = "<sprite=0>";
    static constexpr const char* Coins = "<sprite=1>";
    // Draws the same icon as Coins, under a separate name for its own popup.
    static constexpr const char* CoinsLevelWinPopup = "<sprite=1>";
    static constexpr const char* Gems = "<sprite=2>";
    static constexpr const char* CurrencyKeys = "<sprite=4>";
    static constexpr const char* Infin = "<sprite=5>";
    // Currencies outside the numbered set are tagged by picture id, which is resolved through the
    // finder that InstallFontIcons sets, so the picture must be loaded to appear.
    static constexpr const char* CurrencyGoldCards = "<sprite=\"currency_gold_cards\" name=\"currency_gold_cards\">";
    static constexpr const char* FortuneTickets =
        "<sprite=\"currency_fortune_tickets\" name=\"currency_fortune_tickets\">";
    static constexpr const char* LotteryTicket = "<sprite=\"lottery_ticket\" name=\"lottery_ticket\">";
};

// Shader values of the button and grayscale materials.
struct ShaderValueNames {
    // SetGrayscaleValues writes these two by name; the strings have to match the names the shaders
    // use.
    static constexpr const char* HighlightPower = "_HighlightPower";
    static constexpr const char* GrayscalePower = "_GrayscalePower";
    static constexpr const char* ShineLocation = "_ShineLocation";
};

} // namespace peaks
