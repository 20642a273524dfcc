/*
 * Finds the parts of a popup's background once, by child name, and restyles them for a level's
 * hardness. Redraw is the full pass: it tints the background, or swaps the ribbon's sprite when
 * given a list of heads, then fills in either the plain title or the two-line one.
 * ColorizeByLevelHard and ChangeBackgroundByLevelHard do the background step alone, and Colorize
 * tints a single image from anywhere. The parts are held as refs and looked up at each use, and
 * image parts that are absent are skipped.
 */
#include "ui/popups/popup_bg.h"

#include <stdexcept>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/levels_settings.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/labels.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

// The line under a hard level's title, short and long, by hardness (Red, then Purple). Written
// out whole rather than put together from the number, so that the content build sees every id.
constexpr const char* kHardSubTitles[][2] = {{"Levels_Hard1", "Levels_Hard1_Long"},
                                             {"Levels_Hard2", "Levels_Hard2_Long"}};

engine::Image* ImageOf(engine::Node* node) {
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

// A null name clears the material, which is how a Normal level removes the tint of a hard one.
void SetMaterialByName(engine::Image* image, const char* name) {
    if (!image) return;
    image->SetMaterial(name ? ui_res::FindMaterial(name) : nullptr);
}

void SetFont(engine::Text* label, const std::string& material) {
    if (label) label->SetMaterial(ui_res::FindMaterial(material));
}

// Rejects values outside the enum, such as a bad cast from level data, before they reach a switch
// or an array index.
void CheckHard(LevelHard hard) {
    if (hard != LevelHard::Normal && hard != LevelHard::Red && hard != LevelHard::Purple)
        throw std::out_of_range("levelHard");
}

} // namespace

PopupBg::PopupBg(engine::Node* transform) {
    engine::Node* bg = FindChild(transform, "Bg");
    bg_ = ImageOf(bg);
    sub_ = ImageOf(FindChild(bg, "Sub"));
    engine::Node* head = FindChild(bg, "Head");
    head_ = ImageOf(head);
    title_ = FindLabel(FindChild(head, "Title"));
    engine::Node* twin = FindChild(head, "Double");
    // Null for popups whose ribbon has no "Double" part; Redraw then uses the plain title at every
    // hardness.
    double_ = twin;
    double_title_ = FindLabel(FindChild(twin, "Title"));
    double_sub_title_ = FindLabel(FindChild(twin, "SubTitle"));
}

void PopupBg::ColorizeByLevelHard(LevelHard hard) {
    CheckHard(hard);
    switch (hard) {
        case LevelHard::Normal:
            // Each case sets all three images, because the background is reused with its popup and
            // may still wear the last level's tint.
            SetMaterialByName(bg_.Peek(), nullptr);
            SetMaterialByName(sub_.Peek(), nullptr);
            SetMaterialByName(head_.Peek(), nullptr);
            break;
        case LevelHard::Red:
            SetMaterialByName(bg_.Peek(), MaterialNames::PopupWoodRed);
            SetMaterialByName(head_.Peek(), MaterialNames::PopupWoodRed);
            SetMaterialByName(sub_.Peek(), MaterialNames::PopupPaperRed);
            break;
        case LevelHard::Purple:
            SetMaterialByName(bg_.Peek(), MaterialNames::PopupWoodPurple);
            SetMaterialByName(head_.Peek(), MaterialNames::PopupWoodPurple);
            SetMaterialByName(sub_.Peek(), MaterialNames::PopupPaperPurple);
            break;
    }
}

void PopupBg::ChangeBackgroundByLevelHard(LevelHard hard, const std::vector<std::string>& heads) {
    CheckHard(hard);
    const auto index = static_cast<size_t>(hard);
    // Heads are indexed by the hardness value, so a value of 2 needs at least three entries. The
    // check comes before any image changes, so a short list throws with the background untouched.
    if (index >= heads.size()) throw std::out_of_range("heads");
    const char* wood = hard == LevelHard::Red      ? MaterialNames::PopupWoodRed
                       : hard == LevelHard::Purple ? MaterialNames::PopupWoodPurple
                                                   : nullptr;
    const char* paper = hard == LevelHard::Red      ? MaterialNames::PopupPaperRed
                        : hard == LevelHard::Purple ? MaterialNames::PopupPaperPurple
                                                    : nullptr;
    SetMaterialByName(bg_.Peek(), wood);
    SetMaterialByName(sub_.Peek(), paper);
    // Here the hardness shows in the ribbon's sprite, so its material is left alone. Sprites may
    // differ in size, hence the native size after each swap.
    if (auto* head = head_.Peek()) {
        head->SetSprite(ui_res::FindSprite(heads[index]));
        head->SetNativeSize();
    }
}

// Throws through the background step when the hardness is invalid or heads is too short, before
// any text changes. A null heads means tinting only, and a null desc_popup_title is skipped.
void PopupBg::Redraw(const std::string& title_id, int level_number, LevelHard hard, engine::Text* desc_popup_title,
                     bool long_hard_text, const std::vector<std::string>* heads) {
    if (heads) {
        ChangeBackgroundByLevelHard(hard, *heads);
    } else {
        ColorizeByLevelHard(hard);
    }
    // A text "Level [number]" with level 12 becomes "Level 12"; a text without the mark stays as
    // it is.
    const std::string title = ReplaceAll(Game::Texts().Get(title_id), "[number]", std::to_string(level_number));
    if (auto* twin = double_.Peek()) {
        const bool normal = hard == LevelHard::Normal;
        // The two titles exclude each other, and both are switched on each call, so a reused popup
        // can go from hard to Normal and back.
        twin->SetActive(!normal);
        if (auto* label = title_.Peek()) label->GetNode()->SetActive(normal);
        if (!normal) {
            // Normal has no row, so the value is shifted by one: 1 with long_hard_text gives row
            // 0, column 1, "Levels_Hard1_Long". This index is valid only inside the non-Normal
            // branch.
            const char* sub_id = kHardSubTitles[static_cast<int>(hard) - 1][long_hard_text ? 1 : 0];
            SetFont(double_title_.Peek(), LevelHardColorizer::ChoosePopupTitleMaterial(hard));
            SetLabel(double_title_.Peek(), title);
            if (auto* sub = double_sub_title_.Peek()) {
                if (heads) {
                    auto* main_title = title_.Peek();
                    // With custom heads the second line borrows the material of the plain title,
                    // even though that title is hidden now.
                    sub->SetMaterial(main_title ? main_title->GetMaterial() : nullptr);
                } else {
                    SetFont(sub, LevelHardColorizer::ChoosePopupSubTitleMaterial(hard));
                }
            }
            SetLabel(double_sub_title_.Peek(), Game::Texts().Get(sub_id));
        } else {
            SetFont(title_.Peek(), LevelHardColorizer::ChoosePopupTitleMaterial(hard));
            SetLabel(title_.Peek(), title);
        }
    } else {
        // Without the double part only the text changes; the title keeps its font material at
        // every hardness.
        SetLabel(title_.Peek(), title);
    }
    if (desc_popup_title) SetFont(desc_popup_title, LevelHardColorizer::ChoosePopupDescTitleMaterial(hard));
}

// Needs no PopupBg, so other images can match the parchment. Unlike the methods above, it leaves
// the image unchanged for an unknown hardness instead of throwing.
void PopupBg::Colorize(engine::Image* image, LevelHard hard) {
    if (!image) return;
    if (hard == LevelHard::Normal) {
        image->SetMaterial(nullptr);
    } else if (hard == LevelHard::Red) {
        SetMaterialByName(image, MaterialNames::PopupPaperRed);
    } else if (hard == LevelHard::Purple) {
        SetMaterialByName(image, MaterialNames::PopupPaperPurple);
    }
}

} // namespace peaks
