/*
 * Draws two kinds of challenge strip, the pumpkin's and the hat's, by filling in the hooks that
 * ChallengePanel::Appear calls. The pumpkin's bar slides an arrow between two points, adds marks
 * as needed and spreads its gifts along the same line, while an animated pumpkin changes stage as
 * reward rows are reached. The hat's bar switches on marks already present in its view and takes
 * its gifts' places from the settings. Both decide which gifts to show from LevelsCompleted plus
 * the offset passed in, but the pumpkin shows gifts still ahead and the hat those already reached.
 * Init has to find the bar's nodes before marks or gifts are laid out.
 */
#include "events/challenge_panels_kinds.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cmath>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/challenge_hat.h"
#include "events/challenge_pumpkin.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"
#include "popups/events/challenge_popups.h"
#include "scripted/tooltip_manager.h"
#include "tween/kinds/highlight_tween.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

// GetRisk instantiates this, and the pumpkin panel lists it in GetIdsToLoad along with the gift
// prefab.
constexpr const char* kRiskTemplate = "ChallengePanelRisk";
// What the bar's pieces glow with; templates give images no material of their own.
constexpr const char* kHighlightMaterial = "ImageHighlight";

engine::RectTransform* RectOf(engine::Node* node) {
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Image* ImageOf(engine::Node* node) {
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

void PlaceRisk(engine::RectTransform* risk, const glm::vec3& position, const glm::vec2& size) {
    // GetRisk returns null when a mark can't be made, so callers may pass its result straight in.
    if (!risk) return;
    SetPlace(risk->GetNode(), position);
    risk->SetSizeDelta(size);
}

// Gives the image a highlight material of its own, so that its glow lights it alone.
void OwnHighlight(engine::Image* image) {
    if (!image) return;
    if (!image->GetMaterial()) image->SetMaterial(ui_res::FindMaterial(kHighlightMaterial));
    TweenHighlight::ReplaceMaterial(image);
}

// Counts reward rows, not levels, and needs no sorting: with rows at 3, 6 and 10, seven completed
// levels reach two rows.
int32_t RowsReached(const Challenge& challenge, int32_t levels_completed) {
    return static_cast<int32_t>(
        std::count_if(challenge.Settings.Levels.begin(), challenge.Settings.Levels.end(),
                      [&](const ChallengeLevel& row) { return row.Number <= levels_completed; }));
}

} // namespace

// The pumpkin's bar.

void ChallengePanelFillBarPumpkin::Init(engine::Node* parent) {
    Parent = parent;
    engine::Node* min = parent->Find("ArrowMin");
    engine::Node* max = parent->Find("ArrowMax");
    // Without both ends there is no line to move along; Arrow and Fill aren't set up from this
    // view.
    if (!min || !max) return;
    // ArrowMin doubles as the moving arrow, so its place has to be read before DrawProgress first
    // shifts it. ArrowMax only marks the far end and is hidden below.
    Min = PlaceOf(min);
    Max = PlaceOf(max);
    Arrow = ImageOf(min);
    max->SetActive(false);
    if (engine::Image* fill = ImageOf(parent->Find("BgFill"))) {
        Fill = fill;
        // The fill amount set in the view becomes the empty bar's level. With 0.1 there,
        // CalcAmount turns a progress of 0.5 into 0.55, and 1 still fills the bar.
        FillMinAmount = fill->FillAmount();
    }
    // Sizes and offsets are taken while the two marks still hang under their arrows. The loop
    // below moves them to the bar itself, where FillRisks adds these offsets to a point on the
    // line.
    engine::Node* big = max->Find("RiskBig");
    engine::Node* small = min->Find("RiskSmall");
    if (engine::RectTransform* rect = RectOf(big)) {
        RiskBigSize = rect->SizeDelta();
        RiskBigOffset = PlaceOf(big);
    }
    if (engine::RectTransform* rect = RectOf(small)) {
        RiskSmallSize = rect->SizeDelta();
        RiskSmallOffset = PlaceOf(small);
    }
    // Marks sit under the arrow.
    for (engine::Node* mark : {big, small}) {
        if (!mark) continue;
        mark->SetName("risk");
        mark->SetActive(false);
        mark->SetParent(parent, false);
        mark->SetSiblingIndex(min->SiblingIndex());
        OwnHighlight(ImageOf(mark));
        // The two sample marks become the first entries of Risks and are reused as ordinary marks;
        // FillRisks gives them their size again, whichever sample they came from.
        Risks.emplace_back(RectOf(mark));
    }
    OwnHighlight(Arrow.Peek());
    OwnHighlight(Fill.Peek());
}

// Not clamped: a gift numbered beyond NumLevels has a progress above 1 and lands past Max on the
// same line.
glm::vec3 ChallengePanelFillBarPumpkin::CalcPos(float progress) const {
    return Min + (Max - Min) * progress;
}

// Makes at most one mark per call and appends it, so a new index matches its mark only when
// indexes are asked for in rising order without gaps, as the first loop of FillRisks does.
engine::RectTransform* ChallengePanelFillBarPumpkin::GetRisk(size_t index) {
    if (index < Risks.size()) return Risks[index].Peek();
    engine::Node* parent = Parent.Peek();
    engine::Node* made = parent ? ui_res::Instantiate(kRiskTemplate, parent) : nullptr;
    if (!made) return nullptr;
    ui_res::ReplaceImages(made);
    made->SetName("risk");
    // Taking the first mark's place among the siblings keeps the new mark below the arrow too.
    if (engine::RectTransform* first = Risks.empty() ? nullptr : Risks[0].Peek())
        made->SetSiblingIndex(first->GetNode()->SiblingIndex());
    OwnHighlight(ImageOf(made));
    Risks.emplace_back(RectOf(made));
    return Risks.back().Peek();
}

// Lays out NumLevels + 1 marks, from 0 to the end: ten levels need eleven, with mark 3 at 0.3 of
// the way. They are made small first and the reward rows enlarged after, so a mark enlarged on an
// earlier showing doesn't stay big.
void ChallengePanelFillBarPumpkin::FillRisks(const Challenge& challenge, ChallengePanelMode) {
    const int32_t n = challenge.NumLevels;
    if (n <= 0) return;
    for (int32_t index = 0; index <= n; ++index) {
        engine::RectTransform* risk = GetRisk(static_cast<size_t>(index));
        if (!risk) continue;
        risk->GetNode()->SetName("risk_" + std::to_string(index));
        PlaceRisk(risk, CalcPos(static_cast<float>(index) / static_cast<float>(n)) + RiskSmallOffset, RiskSmallSize);
    }
    for (const ChallengeLevel& row : challenge.Settings.Levels) {
        // Rows past the end have no mark on the bar, though their gifts are still placed by
        // ReinitGifts.
        if (row.Number < 0 || row.Number > n) continue;
        PlaceRisk(GetRisk(static_cast<size_t>(row.Number)),
                  CalcPos(static_cast<float>(row.Number) / static_cast<float>(n)) + RiskBigOffset, RiskBigSize);
    }
    // Hides marks beyond the count, which remain if an earlier showing had more levels.
    for (size_t index = 0; index < Risks.size(); ++index) {
        if (engine::RectTransform* risk = Risks[index].Peek())
            risk->GetNode()->SetActive(index <= static_cast<size_t>(n));
    }
}

void ChallengePanelFillBarPumpkin::DrawProgress(float value) {
    if (engine::Image* arrow = Arrow.Peek()) SetPlace(arrow->GetNode(), CalcPos(value));
    if (engine::Image* fill = Fill.Peek()) fill->SetFillAmount(CalcAmount(value));
}

void ChallengePanelFillBarPumpkin::ChangeProgress(float value, float duration) {
    // Takes the mouse lock; KillTween, handed to the tween below, lets it go.
    ChallengePanelFillBar::ChangeProgress(value, duration);
    Game::Sounds().Play(kPickLootSound);
    Tween = KivTween::Reset(Tween, {this, &ChallengePanelFillBar::KillTween});
    // Progress still holds the value UpdateFillBar drew, one level back in the win popup, so the
    // arrow starts where it stands. The ease overshoots near both ends, and DrawProgress is then
    // given values slightly outside the range.
    Tween->FromTo({this, &ChallengePanelFillBarPumpkin::DrawProgress}, Progress, value, duration)
        ->SetEase(EaseType::BackInOut);
    const float d = duration * 0.25f;
    // A yoyo goes up on one pass and back on the next, hence two passes for each glow.
    const int32_t repeats = kHighlightRepeats * 2;
    auto highlight = [&](engine::Image* image) {
        if (image) Tween->Highlight(image, 0.0f, kHighlightPower, d)->SetRepeat(repeats, RepeatType::Yoyo);
    };
    highlight(Arrow.Peek());
    highlight(Fill.Peek());
    // The share of marks to light is rounded down: eleven marks at 0.5 give 5.5, so marks 0 to 4
    // glow, and at 1 all eleven do. The loop's second bound covers a value above 1.
    const auto lit = static_cast<size_t>(std::floor(static_cast<float>(Risks.size()) * value));
    for (size_t index = 0; index < lit && index < Risks.size(); ++index) {
        if (engine::RectTransform* risk = Risks[index].Peek()) highlight(ImageOf(risk->GetNode()));
    }
}

// The pumpkin's gift.

ChallengePanelGiftPumpkin::ChallengePanelGiftPumpkin() : ChallengePanelGift(kPrefab) {}
// Runs before the base destructor destroys the node, so the click listener can still be removed
// from it. The call is qualified because virtual dispatch no longer reaches further-derived
// classes here.
ChallengePanelGiftPumpkin::~ChallengePanelGiftPumpkin() {
    ChallengePanelGiftPumpkin::SetMouseListening(false);
}

void ChallengePanelGiftPumpkin::SetParent(engine::Node* parent) {
    ChallengePanelGift::SetParent(parent);
    // A gift on the panel uses the flat text; DrawAsUi(false) swaps it for the 3D one and hides
    // the icon.
    DrawAsUi(true);
}

void ChallengePanelGiftPumpkin::CreateGameObject() {
    ChallengePanelGift::CreateGameObject();
    engine::Node* node = transform_.Peek();
    if (!node) return;
    InteractiveObject = node->GetComponentInChildren<peaks::InteractiveObject>(true);
    engine::Node* text = node->Find("Text");
    TextField = text ? text->GetComponent<engine::Text>() : nullptr;
    engine::Node* text_3d = node->Find("Text_3D");
    TextField3D = text_3d ? text_3d->GetComponent<engine::WorldText>() : nullptr;
    // ReinitGifts numbers a gift before SetParent builds its view, so the number is written again
    // once the texts exist.
    WriteLevelNumber();
}

void ChallengePanelGiftPumpkin::WriteLevelNumber() {
    const std::string number = std::to_string(LevelNumber);
    if (engine::Text* text = TextField.Peek()) text->SetText(number);
    if (engine::WorldText* text = TextField3D.Peek()) text->SetText(number);
}

void ChallengePanelGiftPumpkin::SetLevelNumber(int32_t level_number) {
    LevelNumber = level_number;
    WriteLevelNumber();
}

void ChallengePanelGiftPumpkin::DrawAsUi(bool value) {
    ChallengePanelGift::DrawAsUi(value);
    if (engine::Text* text = TextField.Peek()) text->GetNode()->SetActive(value);
    if (engine::WorldText* text = TextField3D.Peek()) text->GetNode()->SetActive(!value);
}

void ChallengePanelGiftPumpkin::SetOffset(float progress) {
    // Only a gift beyond the last level counts as big: row 12 of 10 gives 1.2, while row 10 gives
    // exactly 1 and stays small. SetIconTexture draws the same line.
    Offset = progress > 1.0f ? kOffsetBig : kOffsetSmall;
}

void ChallengePanelGiftPumpkin::SetIconTexture(float progress) {
    IconTexture = progress > 1.0f ? kIconBig : kIconSmall;
}

// Adds the stored Offset, so SetOffset has to run first.
void ChallengePanelGiftPumpkin::SetPosition(const glm::vec3& position) {
    if (engine::Node* node = transform_.Peek()) SetPlace(node, {position.x + Offset.x, position.y + Offset.y, 0.0f});
}

void ChallengePanelGiftPumpkin::SetMouseListening(bool value) {
    peaks::InteractiveObject* target = InteractiveObject.Peek();
    // Repeated calls with the same value do nothing, which keeps the listener from being added
    // twice. Without a target the flag is left alone, so a later call can still hook the click.
    if (value == listening_ || !target) return;
    listening_ = value;
    if (value) {
        target->OnClickListeners.Add(this, &ChallengePanelGiftPumpkin::OnClick);
    } else {
        target->OnClickListeners.Remove(this, &ChallengePanelGiftPumpkin::OnClick);
    }
}

void ChallengePanelGiftPumpkin::OnClick() {
    if (Reward && transform_) Game::Tooltip().Show(*Reward, transform_.Peek(), kTooltipOffset);
}

// The pumpkin's panel.

ChallengePumpkinPanel::ChallengePumpkinPanel(ChallengePumpkin& challenge) : ChallengePanel(challenge) {
    FillBar = std::make_unique<ChallengePanelFillBarPumpkin>();
}

ChallengePumpkinPanel::~ChallengePumpkinPanel() {
    KillSwing();
}

std::vector<std::string> ChallengePumpkinPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = Panel::GetIdsToLoad();
    ids.emplace_back(ChallengePanelGiftPumpkin::kPrefab);
    ids.emplace_back(kRiskTemplate);
    if (Game::Sounds().EnabledPreloading()) {
        ids.emplace_back(kGrowSound);
        ids.emplace_back(ChallengePanelFillBar::kPickLootSound);
    }
    return ids;
}

void ChallengePumpkinPanel::CreateGameObject() {
    ChallengePanel::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    Pumpkin = view->Find("Pumpkin");
    if (engine::Node* pumpkin = Pumpkin.Peek()) Animator = pumpkin->GetComponentInChildren<engine::Animator>(true);
}

// Gives 0 to 3, the index into AnimStages: one stage up for each reward row reached, and rows
// after the third change nothing.
int32_t ChallengePumpkinPanel::GetStageIndex(int32_t levels_completed) const {
    if (levels_completed <= 0) return 0;
    return std::min(RowsReached(GetChallenge(), levels_completed), 3);
}

void ChallengePumpkinPanel::KillSwing() {
    if (Swing) Swing->Kill();
    Swing = nullptr;
}

void ChallengePumpkinPanel::Appear(float duration) {
    // The base call comes first because it refreshes LevelsCompleted, from which the stages below
    // are worked out.
    ChallengePanel::Appear(duration);
    if (engine::Node* pumpkin = Pumpkin.Peek()) {
        // Starts at the angle the swing begins from. The old swing is killed before a new one is
        // made, because it repeats without end and two would turn the same node.
        pumpkin->SetLocalEuler({0.0f, 0.0f, kSwingAngle});
        KillSwing();
        Swing = KivTween::Create();
        Swing->RotateFromTo(pumpkin, kSwingAngle, -kSwingAngle, kSwingDuration)
            ->SetEase(EaseType::QuadInOut)
            ->SetRepeat(-1, RepeatType::Yoyo);
    }
    AnimStageCurr = GetStageIndex(LevelsCompleted);
    const char* state = AnimStages[static_cast<size_t>(AnimStageCurr)];
    if (Mode == ChallengePanelMode::Win) {
        // Compares the stage before and after the level just won. With the first row at 3 and
        // three levels done, the stage goes from 0 to 1, so stage 0 is shown until
        // PlayGrowingEffect plays the change.
        AnimStagePrev = GetStageIndex(LevelsCompleted - 1);
        if (AnimStagePrev != AnimStageCurr) state = AnimStages[static_cast<size_t>(AnimStagePrev)];
    } else {
        AnimStagePrev = AnimStageCurr;
    }
    if (engine::Animator* animator = Animator.Peek()) {
        animator->SetEnabled(true);
        animator->Play(state);
    }
}

void ChallengePumpkinPanel::PlayGrowingEffect(float duration) {
    ChallengePanel::PlayGrowingEffect(duration);
    // The change is played only when the win reached a new row; otherwise just the bar grows.
    if (Mode != ChallengePanelMode::Win || AnimStageCurr == AnimStagePrev) return;
    if (engine::Animator* animator = Animator.Peek()) {
        animator->SetEnabled(true);
        // Indexed by the stage being left: entry 0 leads from stage 0 to 1. Four stages have three
        // changes between them, hence the clamp to 2.
        animator->Play(AnimModify[static_cast<size_t>(std::clamp(AnimStagePrev, 0, 2))]);
    }
    Game::Sounds().Play(kGrowSound);
}

// The swing goes on while the panel disappears and ends here; Appear creates it anew and enables
// the animator again.
void ChallengePumpkinPanel::OnDisappearComplete() {
    KillSwing();
    if (engine::Animator* animator = Animator.Peek()) animator->SetEnabled(false);
    ChallengePanel::OnDisappearComplete();
}

void ChallengePumpkinPanel::SetMouseListening(bool value) {
    ChallengePanel::SetMouseListening(value);
    for (auto& gift : Gifts) gift->SetMouseListening(value);
}

std::unique_ptr<ChallengePanelGift> ChallengePumpkinPanel::CreateGift() {
    return std::make_unique<ChallengePanelGiftPumpkin>();
}

// Frees and hides all gifts, then lets each reward row claim one through GetGift. The number is
// set right after claiming, since a gift left at 0 would be handed out again. SetOffset must come
// before SetPosition, which adds it.
void ChallengePumpkinPanel::ReinitGifts() {
    for (auto& gift : Gifts) {
        gift->SetLevelNumber(0);
        gift->SetVisible(false);
    }
    const Challenge& challenge = GetChallenge();
    if (challenge.NumLevels <= 0) return;
    for (const ChallengeLevel& row : challenge.Settings.Levels) {
        // The cast holds because CreateGift of this panel makes only pumpkin gifts.
        auto* gift = static_cast<ChallengePanelGiftPumpkin*>(GetGift());
        if (!gift) return;
        gift->SetLevelNumber(row.Number);
        const float progress = static_cast<float>(row.Number) / static_cast<float>(challenge.NumLevels);
        gift->SetIcon(progress);
        gift->SetReward(peaks::Reward::TryCreate(row.Reward));
        gift->SetParent(GameObject());
        gift->SetOffset(progress);
        gift->SetPosition(FillBar->CalcPos(progress));
    }
}

void ChallengePumpkinPanel::UpdateGiftsView(int32_t win_levels_offset) {
    // A gift shows until its level is reached. With a gift at 3 and three levels done, the win
    // offset of -1 gives 2 < 3 and keeps it visible, while offset 0 hides it. A freed gift,
    // numbered 0, stays hidden for sums of 0 or more.
    for (auto& gift : Gifts) gift->SetVisible(win_levels_offset + LevelsCompleted < gift->LevelNumber);
}

// The hat's bar.

void ChallengePanelFillBarHat::Init(engine::Node* parent) {
    Parent = parent;
    ProgressBar = parent->Find("ProgressBar");
}

// Unlike the pumpkin's bar this never makes a mark: an index past the view's children gives null,
// and FillRisks leaves it out.
engine::RectTransform* ChallengePanelFillBarHat::GetRisk(size_t index) {
    engine::Node* bar = ProgressBar.Peek();
    engine::Node* risks = bar ? bar->Find("Risks") : nullptr;
    if (!risks || index >= risks->ChildCount()) return nullptr;
    return RectOf(risks->Child(index));
}

void ChallengePanelFillBarHat::FillRisks(const Challenge& challenge, ChallengePanelMode) {
    if (!Risks.empty()) return;
    for (int32_t index = 0; index < challenge.NumLevels; ++index) {
        if (engine::RectTransform* risk = GetRisk(static_cast<size_t>(index))) Risks.emplace_back(risk);
    }
}

void ChallengePanelFillBarHat::DrawProgress(float value) {
    const auto n = static_cast<float>(Risks.size());
    for (size_t index = 0; index < Risks.size(); ++index) {
        if (engine::RectTransform* risk = Risks[index].Peek())
            risk->GetNode()->SetActive(static_cast<float>(index) / n < value);
    }
}

// The hat's gift.

ChallengePanelGiftHat::ChallengePanelGiftHat() : ChallengePanelGift(kPrefab) {}

void ChallengePanelGiftHat::SetParent(engine::Node* parent) {
    ChallengePanelGift::SetParent(parent);
}

void ChallengePanelGiftHat::SetIconTexture(float) {
    IconTexture = Settings ? Settings->GiftTexture : std::string();
}

void ChallengePanelGiftHat::SetPosition() {
    // Without settings for its level the gift keeps the place it has.
    if (engine::Node* node = transform_.Peek(); node && Settings)
        SetPlace(node, {Settings->Poistion.x, Settings->Poistion.y, 0.0f});
}

// The hat's panel.

ChallengeHatPanel::ChallengeHatPanel(ChallengeHat& challenge, ChallengePanelMode mode)
    : ChallengePanel(challenge), hat_(challenge) {
    FillBar = std::make_unique<ChallengePanelFillBarHat>();
    // Its title and warning come from the panels' own text table, read as the panel loads.
    SetTextsFile(kTextsFile);
    // Set at construction because Name includes the mode, which gives panels of one challenge
    // different names in different popups.
    SetMode(mode);
}

ChallengeHatPanel::~ChallengeHatPanel() = default;

std::string ChallengeHatPanel::Name() const {
    return GetChallenge().Id + "_" + std::string(boost::describe::enum_to_string(Mode, "Start"));
}

std::vector<std::string> ChallengeHatPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = Panel::GetIdsToLoad();
    if (Game::Sounds().EnabledPreloading()) ids.emplace_back(ChallengePanelFillBar::kPickLootSound);
    // Lists the prefabs of all the view rows, whatever mode this panel has.
    for (const auto& view : hat_.HatSettings().PanelView) ids.push_back(view.PrefabName);
    ids.emplace_back(ChallengePanelGiftHat::kPrefab);
    for (const auto& icon : hat_.HatSettings().GiftIconSettings)
        if (!icon.GiftTexture.empty()) ids.push_back(icon.GiftTexture);
    ids.emplace_back(kTextsFile);
    return ids;
}

void ChallengeHatPanel::CreateGameObject() {
    ChallengePanel::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    engine::Node* title = view->Find("Title");
    Title = title ? title->GetComponent<engine::Text>() : nullptr;
    engine::Node* desc = view->Find("Desc");
    Desc = desc ? desc->GetComponent<engine::Text>() : nullptr;
    engine::Node* help = view->Find("BtnHelp");
    BtnHelp = help ? help->GetComponent<KivButton>() : nullptr;
}

void ChallengeHatPanel::Appear(float duration) {
    ChallengePanel::Appear(duration);
    TextsManager& texts = Game::Texts();
    if (engine::Text* title = Title.Peek()) title->SetText(texts.Get(hat_.HatSettings().PanelTitle));
    if (engine::Text* desc = Desc.Peek()) desc->SetText(texts.Get(kLoseDescId));
}

void ChallengeHatPanel::OnAppearComplete() {
    ChallengePanel::OnAppearComplete();
    // Puts scale and place back to their resting values, whatever the showing left them at.
    if (engine::Node* view = GameObject()) view->SetLocalScale(glm::vec3(1.0f));
    UpdatePosition();
}

// The first row for the current mode wins; without one the view stays where it is. ShowedPosition
// is read back from the view after placing.
void ChallengeHatPanel::UpdatePosition() {
    engine::Node* view = GameObject();
    if (!view) return;
    for (const auto& row : hat_.HatSettings().PanelView) {
        if (row.Mode != Mode) continue;
        SetPlace(view, {row.Position.x, row.Position.y, 0.0f});
        ShowedPosition = PlaceOf(view);
        return;
    }
}

void ChallengeHatPanel::SetMouseListening(bool value) {
    ChallengePanel::SetMouseListening(value);
    // The help button takes clicks only in the start popup; help_listening_ keeps the listener
    // from being added twice.
    if (Mode != ChallengePanelMode::Start) return;
    KivButton* help = BtnHelp.Peek();
    if (!help || value == help_listening_) return;
    help_listening_ = value;
    if (value) {
        help->OnClickListeners.Add(this, &ChallengeHatPanel::OnBtnHelpClick);
    } else {
        help->OnClickListeners.Remove(this, &ChallengeHatPanel::OnBtnHelpClick);
    }
}

void ChallengeHatPanel::OnBtnHelpClick() {
    // The popup isn't opened here: its opening is passed to the listeners as a follow-up, for them
    // to run when they choose.
    OnSomeClickListeners.Invoke(FollowUp(this, &ChallengeHatPanel::OpenHelpPopup));
}

void ChallengeHatPanel::OpenHelpPopup() {
    ChallengeHatPopup::Open(&hat_, true);
}

std::unique_ptr<ChallengePanelGift> ChallengeHatPanel::CreateGift() {
    return std::make_unique<ChallengePanelGiftHat>();
}

void ChallengeHatPanel::ReinitGifts() {
    for (auto& gift : Gifts) gift->SetLevelNumber(0);
    engine::Node* view = GameObject();
    engine::Node* parent = view ? view->Find("ProgressBar/Gifts") : nullptr;
    for (const ChallengeLevel& row : hat_.Settings.Levels) {
        auto* gift = static_cast<ChallengePanelGiftHat*>(GetGift());
        if (!gift) return;
        gift->SetLevelNumber(row.Number);
        const auto& icons = hat_.HatSettings().GiftIconSettings;
        auto icon =
            std::find_if(icons.begin(), icons.end(), [&](const auto& s) { return s.LevelNumber == row.Number; });
        // Points into the settings' own list, so that list must not change while the gift uses it.
        // It is set before SetIcon and SetPosition, which both read it; a row without an icon
        // entry gets null.
        gift->SetSettings(icon == icons.end() ? nullptr : &*icon);
        gift->SetParent(parent);
        gift->SetIcon(0.0f);
        gift->SetPosition();
    }
}

void ChallengeHatPanel::UpdateGiftsView(int32_t win_levels_offset) {
    for (auto& gift : Gifts) {
        gift->SetIcon(0.0f);
        // The reverse of the pumpkin: a gift appears once its level is reached. With a gift at 3
        // and three levels done, the win offset gives 2 and hides it, while offset 0 shows it.
        // Freed gifts are kept out by the check against 0.
        gift->SetVisible(gift->LevelNumber > 0 && win_levels_offset + LevelsCompleted >= gift->LevelNumber);
    }
}

} // namespace peaks
