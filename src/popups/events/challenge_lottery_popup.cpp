/*
 * Runs one scratch card from loading to closing. Create stores the slots before Open starts the
 * loading, because the list of assets is drawn from them; Appear then fills the slots and starts
 * listening to the mouse. Pointer moves pass through OnMove to ScratchAt, which marks slot
 * quarters as rubbed until enough of them, or the skip button, lead to StopScratch. From there two
 * tweens carry control on: the foil's fade ends in OnCoverFaded and the gathering of the prizes in
 * OnPrizeGathered, which hides the popup with the opener's callback. ResetView puts the view back
 * for the next card.
 */
#include "popups/events/challenge_lottery_popup.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "events/challenge_settings.h"
#include "popups/level/level_exit_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

constexpr float kBlackScreenHideDuration = 0.1f;
// The glow's scale at both ends of its life: StopScratch grows it from here to full size, and
// OnCoverFaded shrinks it back to here.
constexpr float kGlowFrom = 0.5f;

engine::Image* ImageAt(engine::Node* root, std::string_view path) {
    return level_popups::ComponentAt<engine::Image>(root, path);
}
engine::Text* TextAt(engine::Node* root, std::string_view path) {
    return level_popups::ComponentAt<engine::Text>(root, path);
}

// A null image is ignored, so a lookup's result can be passed straight in, as ResetView does. The
// colour's other channels are kept.
void SetImageAlpha(engine::Image* image, float alpha) {
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

} // namespace

ChallengeLotteryPopup::ChallengeLotteryPopup() = default;

// The fade and reward tweens hold callbacks bound to this popup, so they must not outlive it.
ChallengeLotteryPopup::~ChallengeLotteryPopup() {
    for (KivTween* tween : {fade_cover_tween_, reward_tween_, hand_tween_, skip_tween_})
        if (tween) tween->Kill();
    // Listen reaches the mouse through Game, so it is left out when Game is not built, as may be
    // the case at shutdown.
    if (listening_ && Game::Built()) Listen(false);
}

ChallengeLotteryPopup* ChallengeLotteryPopup::Create(ChallengeLottery* lottery,
                                                     const std::vector<ChallengeLotteryTicketSlot>& slots) {
    auto* popup = CreateToOpen<ChallengeLotteryPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->Challenge = lottery;
    popup->Slots = slots;
    return popup;
}

// The reward is kept as a plain pointer and is not owned here. The callback waits in its member
// until OnPrizeGathered passes it to Hide.
void ChallengeLotteryPopup::Open(const peaks::Reward* reward, engine::Callback<void()> callback) {
    Reward = reward;
    Callback = std::move(callback);
    LoadAndShow();
}

std::vector<std::string> ChallengeLotteryPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (const char* sound : Sounds) ids.emplace_back(sound);
    ids.emplace_back(kFingerMask);
    ids.emplace_back(kCover);
    for (const char* id : {kCoverMarks, kMaskParticles, kScratchParticles, kFoilFlake}) ids.emplace_back(id);
    // Slots without settings or with an empty icon name add nothing to the list.
    for (const ChallengeLotteryTicketSlot& slot : Slots)
        if (slot.Settings && !slot.Settings->Icon.empty()) ids.push_back(slot.Settings->Icon);
    return ids;
}

void ChallengeLotteryPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    ticket_ = ImageAt(view, "Ticket");
    hand_ = ImageAt(view, "Hand");
    cover_ = ImageAt(view, "Cover");
    reward_slots_ = view->Find("Slots");
    extra_slots_ = view->Find("Ticket/Slots");
    particles_ = level_popups::ComponentDeep<engine::ParticleSystem>(view, "LotteryParticles");
    mask_particles_ = level_popups::ComponentDeep<engine::ParticleSystem>(view, "MaskParticles");
    skip_button_ = level_popups::ComponentAt<KivButton>(view, "SkipButton");
    skip_group_ = level_popups::ComponentAt<engine::CanvasGroup>(view, "SkipButton");
    if (KivButton* skip = skip_button_.Peek()) skip_label_ = TextAt(skip->GetNode(), "Image/Text");
    if (engine::Text* label = skip_label_.Peek()) label->SetText(Game::Texts().Get(kSkipTextId));
    // The cover's own material tests the stencil, so the dabs of the mask particles cut it.
    if (engine::Image* cover = cover_.Peek()) {
        // The material is copied before it is changed, so other images that draw with the same one
        // keep their own stencil test. LayCoverMarks gives this copy to the coin prints too.
        const engine::MaterialPtr& base = cover->GetMaterial() ? cover->GetMaterial() : engine::DefaultMaterial();
        auto material = std::make_shared<engine::Material>(*base);
        material->properties.SetFloat(kStencilComp, kStencilCompareEqual);
        cover_material_ = material;
        cover->SetMaterial(cover_material_);
    }
    // The slots' resting places, restored at every closing.
    slot_positions_.clear();
    if (engine::Node* slots = reward_slots_.Peek())
        for (size_t i = 0; i < slots->ChildCount(); ++i) slot_positions_.push_back(PlaceOf(slots->Child(i)));
}

// Gives null for a missing layer or for an index past its last child.
engine::Node* ChallengeLotteryPopup::SlotOf(engine::Node* layer, size_t index) const {
    return layer && index < layer->ChildCount() ? layer->Child(index) : nullptr;
}

// Each index has a place in two layers: the prize layer, whose slots later gather in the middle,
// and the ticket's own layer, whose pictures fade out with the ticket. The ticket slot is drawn in
// one of them and its twin is blanked, so slot 2 with IsReward set shows in the prize layer and
// leaves place 2 on the ticket empty.
void ChallengeLotteryPopup::FillSlot(size_t index) {
    const ChallengeLotteryTicketSlot& slot = Slots[index];
    engine::Node* prize = SlotOf(reward_slots_.Peek(), index);
    engine::Node* extra = SlotOf(extra_slots_.Peek(), index);
    engine::Node* shown = slot.IsReward ? prize : extra;
    engine::Node* empty = slot.IsReward ? extra : prize;
    std::string icon_text;
    if (slot.Settings) {
        // The text stays empty when there are no settings, or when the reward cannot be created or
        // holds no items.
        if (auto reward = peaks::Reward::TryCreate(slot.Settings->Reward); reward && reward->ItemsCount() > 0)
            icon_text = reward->First().GetIconText();
    }
    if (engine::Image* image = ImageAt(shown, "Image")) {
        image->SetSprite(ui_res::FindSprite(slot.Settings ? slot.Settings->Icon : std::string()));
        image->SetNativeSize();
        SetImageAlpha(image, 1.0f);
    }
    if (engine::Text* text = TextAt(shown, "Image/Text")) text->SetText(icon_text);
    if (engine::Image* image = ImageAt(empty, "Image")) {
        // The missing sprite matters beyond the looks: StopScratch tells a prize from a blank by
        // it when it lights the glows. The zero alpha must be set for each card, as ResetView
        // turns every slot image opaque again.
        image->SetSprite(nullptr);
        SetImageAlpha(image, 0.0f);
    }
    if (engine::Text* text = TextAt(empty, "Image/Text")) text->SetText("");
}

// The coin prints on the foil are the cover's children, which the end of each scratching takes
// away: every card gets a fresh set, cut by the stencil as the foil is.
void ChallengeLotteryPopup::LayCoverMarks() {
    engine::Image* cover = cover_.Peek();
    if (!cover) return;
    engine::Node* node = cover->GetNode();
    if (node->ChildCount() == 0) ui_res::Instantiate(kCoverMarks, node);
    // The search also returns the cover's own image, which already has the material from
    // CreateGameObject.
    for (engine::Image* image : node->GetComponentsInChildren<engine::Image>(true))
        if (image != cover) image->SetMaterial(cover_material_);
}

// Prepares everything one card changes before the base shows the popup. The foil and the rules
// text get their alpha back here rather than in ResetView, and stopped_ must be cleared or
// ScratchAt would ignore the new card.
void ChallengeLotteryPopup::Appear() {
    SlotsCleared.fill(false);
    stopped_ = false;
    hand_stopped_ = false;
    if (engine::Image* cover = cover_.Peek()) {
        cover->GetNode()->SetActive(true);
        SetImageAlpha(cover, 1.0f);
        LayCoverMarks();
    }
    if (engine::Text* title = TextAt(GameObject(), "TitleRibbon/Title")) title->SetText(Game::Texts().Get(kTitleId));
    if (engine::Text* rules = TextAt(GameObject(), "Rules")) {
        rules->SetText(Game::Texts().Get(kRulesId));
        rules->SetAlpha(1.0f);
    }
    // Listening starts before the appearing is over, so a quick player may already be rubbing by
    // then. OnAppearComplete checks IsScratchStart for that reason and leaves the hand hidden.
    Listen(true);
    for (size_t i = 0; i < Slots.size() && i < static_cast<size_t>(kSlots); ++i) FillSlot(i);
    if (engine::Image* hand = hand_.Peek()) hand->GetNode()->SetActive(false);
    IsScratchStart = false;
    if (engine::CanvasGroup* group = skip_group_.Peek()) group->SetAlpha(0.0f);
    Popup::Appear();
}

void ChallengeLotteryPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    if (engine::Image* hand = hand_.Peek(); hand && !IsScratchStart) {
        engine::Node* node = hand->GetNode();
        node->SetActive(true);
        SetPlace(node, {HandStartPosition.x, HandStartPosition.y, 0.0f});
        SetImageAlpha(hand, kHandStartAlpha);
        hand_tween_ = KivTween::Reset(hand_tween_, nullptr);
        hand_tween_->AlphaTo(hand, 1.0f, kHandFadeDuration);
        // The hand sweeps sideways between x = -200 and x = 550 (-200 + 750) at a constant y of
        // -350. The sweep ends when the tween is killed, by a press, by StopScratch or by
        // ResetView.
        MovePlace(hand_tween_, node, HandStartPosition, HandStartPosition + glm::vec2(kHandMoveDistance, 0.0f),
                  kHandMoveDuration)
            ->SetEase(EaseType::SineIn)
            ->SetRepeat(-1, RepeatType::Yoyo);
    }
    if (engine::CanvasGroup* group = skip_group_.Peek()) {
        const ChallengeLottery* lottery = Challenge.Peek();
        // A count of 0 or 1 is a first meeting and holds the skip button back for 5 seconds; from
        // 2 on it fades in at once. Without a lottery there is no delay either.
        const bool first = lottery && lottery->GetEncouteredTimes() - 1 <= 0;
        skip_tween_ = KivTween::Reset(skip_tween_, nullptr);
        skip_tween_->AlphaTo(group, 1.0f, kSkipFadeDuration)
            ->SetEase(EaseType::SineIn)
            ->SetDelay(first ? kFirstSkipDelay : 0.0f);
    }
    // Four quarters of each prize-layer slot, as (left, bottom, width, height).
    engine::Node* slots = reward_slots_.Peek();
    // The rectangles are measured once the popup has finished appearing, in the prize layer's
    // space, which is the space ScratchAt takes its position in. A slot at (100, 50) sized 80 by
    // 60 has halves of 40 and 30, so its first quarter is (60, 50, 40, 30): x from 60 to 100 and y
    // from 50 to 80. The four follow as upper left, upper right, lower left and lower right.
    for (size_t i = 0; slots && i < static_cast<size_t>(kSlots) && i < slots->ChildCount(); ++i) {
        engine::Node* slot = slots->Child(i);
        const glm::vec3 p = PlaceOf(slot);
        const engine::RectTransform* rect = slot->GetComponent<engine::RectTransform>();
        const glm::vec2 half = rect ? rect->SizeDelta() * 0.5f : glm::vec2(0.0f);
        SlotsRects[i * 4 + 0] = {p.x - half.x, p.y, half.x, half.y};
        SlotsRects[i * 4 + 1] = {p.x, p.y, half.x, half.y};
        SlotsRects[i * 4 + 2] = {p.x - half.x, p.y - half.y, half.x, half.y};
        SlotsRects[i * 4 + 3] = {p.x, p.y - half.y, half.x, half.y};
    }
}

void ChallengeLotteryPopup::Listen(bool on) {
    // The check keeps each handler registered at most once and lets StopScratch, Clear and the
    // destructor all ask for the end of listening.
    if (on == listening_) return;
    listening_ = on;
    peaks::Mouse& mouse = Game::Mouse();
    if (on) {
        mouse.OnMouseDownListeners.Add(this, &ChallengeLotteryPopup::OnPress);
        mouse.OnMouseMoveListeners.Add(this, &ChallengeLotteryPopup::OnMove);
        mouse.OnMouseUpListeners.Add(this, &ChallengeLotteryPopup::OnRelease);
        if (KivButton* skip = skip_button_.Peek()) skip->OnClickListeners.Add(this, &ChallengeLotteryPopup::Skip);
    } else {
        mouse.OnMouseDownListeners.Remove(this, &ChallengeLotteryPopup::OnPress);
        mouse.OnMouseMoveListeners.Remove(this, &ChallengeLotteryPopup::OnMove);
        mouse.OnMouseUpListeners.Remove(this, &ChallengeLotteryPopup::OnRelease);
        if (KivButton* skip = skip_button_.Peek()) skip->OnClickListeners.Remove(this, &ChallengeLotteryPopup::Skip);
    }
}

// The first press on a card takes the hint hand away; later presses return at once until Appear
// clears the flag.
void ChallengeLotteryPopup::OnPress(glm::vec2) {
    if (hand_stopped_) return;
    hand_stopped_ = true;
    if (hand_tween_) hand_tween_->Kill();
    hand_tween_ = nullptr;
    if (engine::Image* hand = hand_.Peek()) hand->GetNode()->SetActive(false);
}

void ChallengeLotteryPopup::OnRelease(glm::vec2) {
    SetParticles(false);
}

void ChallengeLotteryPopup::OnMove(glm::vec2 screen) {
    const engine::Canvas* canvas = Game::Interfaces().Canvas();
    if (!canvas || !GameObject()) return;
    // Goes from the canvas to the popup and then to the prize layer by subtracting their places.
    // With the popup at (0, 0) and the layer at (20, -30), a canvas point (120, 80) becomes (100,
    // 110).
    glm::vec2 at = canvas->ScreenToCanvas(screen) - glm::vec2(PlaceOf(GameObject()));
    if (engine::Node* slots = reward_slots_.Peek()) at -= glm::vec2(PlaceOf(slots));
    ScratchAt(at);
}

void ChallengeLotteryPopup::ScratchAt(const glm::vec2& position) {
    if (stopped_) return;
    IsScratchStart = true;
    engine::Image* cover = cover_.Peek();
    for (size_t i = 0; i < SlotsRects.size(); ++i) {
        const glm::vec4& r = SlotsRects[i];
        // The borders count as inside, so a point on the line between two quarters clears both,
        // and the exact centre of a slot clears all four.
        if (SlotsCleared[i] || position.x < r.x || position.x > r.x + r.z || position.y < r.y || position.y > r.y + r.w)
            continue;
        SlotsCleared[i] = true;
    }
    bool inside = false;
    if (const engine::RectTransform* rect = cover ? cover->GetNode()->GetComponent<engine::RectTransform>() : nullptr) {
        const glm::vec2 size = rect->SizeDelta();
        // Maps the position to 0..1 across the cover, taking the cover's centre as the origin. On
        // a cover of 600 by 400 the point (150, -100) gives (0.75, 0.25), which is inside, while
        // (300, 0) gives x = 1 and is not. Without a cover no particles are thrown.
        const glm::vec2 relative = (position + size * 0.5f) / size;
        inside = relative.x > 0.0f && relative.x < 1.0f && relative.y > 0.0f && relative.y < 1.0f;
    }
    MoveParticles(position);
    SetParticles(inside);
    SoundsManager& sounds = Game::Sounds();
    // A new scrape is picked once the last one has run out, so that a stream of moves does not
    // pile sounds up. An index of -1 means none was played yet on this card.
    if (current_sound_ < 0 || !sounds.IsPlaying(Sounds[static_cast<size_t>(current_sound_)])) {
        current_sound_ = engine::Services::Random().Range(0, static_cast<int32_t>(Sounds.size()));
        sounds.Play(Sounds[static_cast<size_t>(current_sound_)]);
    }
    // This check has to come last: StopScratch switches the particles off and stops the sound, and
    // the steps above would start them again. With 22 of 24 quarters needed, two may stay
    // unrubbed.
    if (ClearedCount() >= kQuartersToClear) StopScratch();
}

int ChallengeLotteryPopup::ClearedCount() const {
    int count = 0;
    for (bool cleared : SlotsCleared) count += cleared ? 1 : 0;
    return count;
}

void ChallengeLotteryPopup::MoveParticles(const glm::vec2& position) {
    engine::Node* slots = reward_slots_.Peek();
    if (!slots) return;
    // Adds the layer's place, which OnMove had taken off, back on. Both systems move together, so
    // the flakes fly from where the foil is being cut.
    for (engine::ParticleSystem* system : {particles_.Peek(), mask_particles_.Peek()})
        if (system) SetPlace(system->GetNode(), glm::vec3(position + glm::vec2(PlaceOf(slots)), 0.0f));
}

void ChallengeLotteryPopup::SetParticles(bool on) {
    // ScratchAt calls this on every move, so only a change of state may reach the particle
    // systems.
    if (on == particles_on_) return;
    particles_on_ = on;
    if (on) {
        if (auto* p = particles_.Peek()) p->Play();
        if (auto* p = mask_particles_.Peek()) p->Play();
    } else {
        // The flakes run out; the dabs hold, so the holes stay.
        if (auto* p = particles_.Peek()) p->Stop();
        if (auto* p = mask_particles_.Peek()) p->Pause();
    }
}

// Ends the rubbing, whether by count or by the skip button, and starts the reveal. The first call
// wins, so the fade cannot be restarted by a second one.
void ChallengeLotteryPopup::StopScratch() {
    if (stopped_) return;
    stopped_ = true;
    Listen(false);
    SetParticles(false);
    if (current_sound_ >= 0) Game::Sounds().Stop(Sounds[static_cast<size_t>(current_sound_)]);
    current_sound_ = -1;
    if (hand_tween_) hand_tween_->Kill();
    hand_tween_ = nullptr;
    if (engine::Image* hand = hand_.Peek()) hand->GetNode()->SetActive(false);
    // Skip no longer answers once the foil goes, so it goes too (or never comes, when it was still
    // waiting for its delay).
    if (engine::CanvasGroup* group = skip_group_.Peek()) {
        skip_tween_ = KivTween::Reset(skip_tween_, nullptr);
        skip_tween_->AlphaTo(group, 0.0f, kSkipFadeDuration);
    }
    fade_cover_tween_ = KivTween::Reset(fade_cover_tween_, {this, &ChallengeLotteryPopup::OnCoverFaded});
    // The rule of the rubbing goes with the foil: what is left to see is the prize.
    if (engine::Text* rules = TextAt(GameObject(), "Rules"))
        fade_cover_tween_->AlphaTo(rules, 0.0f, kCoverFadeDuration);
    if (engine::Image* cover = cover_.Peek()) {
        engine::Node* node = cover->GetNode();
        // The prints are images of their own, apart from the cover's image that is faded below.
        // Counting down keeps the remaining indices valid if a destroyed child leaves the list at
        // once, and the loop does nothing for an empty cover.
        for (size_t i = node->ChildCount(); i-- > 0;) node->Child(i)->Destroy();
        fade_cover_tween_->AlphaTo(cover, 0.0f, kCoverFadeDuration);
    } else {
        // With no cover to fade, the wait keeps the tween going for the same time, so OnCoverFaded
        // is still reached and the popup can close.
        fade_cover_tween_->Wait(kCoverFadeDuration);
    }
    engine::Node* slots = reward_slots_.Peek();
    for (size_t i = 0; slots && i < slots->ChildCount(); ++i) {
        engine::Node* glow = slots->Child(i)->Find("Glow");
        const engine::Image* image = ImageAt(slots->Child(i), "Image");
        if (!glow || !image || !image->GetSprite()) continue;
        glow->SetActive(true);
        fade_cover_tween_->ScaleFromTo(glow, kGlowFrom, 1.0f, kGlowStartDuration);
    }
}

void ChallengeLotteryPopup::OnCoverFaded() {
    if (engine::Image* cover = cover_.Peek()) cover->GetNode()->SetActive(false);
    reward_tween_ = KivTween::Reset(reward_tween_, {this, &ChallengeLotteryPopup::OnPrizeGathered});
    engine::Node* prizes = reward_slots_.Peek();
    for (size_t i = 0; prizes && i < prizes->ChildCount(); ++i) {
        engine::Node* slot = prizes->Child(i);
        // The target is the prize layer's own origin, so all the prize slots end on top of each
        // other there, blank ones included.
        MovePlace(reward_tween_, slot, glm::vec2(PlaceOf(slot)), glm::vec2(0.0f), kPrizeMoveDuration)
            ->SetEase(EaseType::CubeIn);
        reward_tween_->ScaleTo(slot, kPrizeScale, kPrizeMoveDuration)->SetEase(EaseType::CubeIn);
        if (engine::Node* glow = slot->Find("Glow"); glow && glow->ActiveSelf())
            reward_tween_->ScaleTo(glow, kGlowFrom, kOtherFadeDuration);
    }
    engine::Node* extras = extra_slots_.Peek();
    for (size_t i = 0; extras && i < extras->ChildCount(); ++i) {
        if (engine::Image* image = ImageAt(extras->Child(i), "Image"))
            reward_tween_->AlphaTo(image, 0.0f, kOtherFadeDuration);
        if (engine::Text* text = TextAt(extras->Child(i), "Image/Text"))
            reward_tween_->AlphaTo(text, 0.0f, kOtherFadeDuration);
    }
    if (engine::Image* ticket = ticket_.Peek()) {
        reward_tween_->ScaleTo(ticket->GetNode(), kTicketScale, kOtherFadeDuration);
        reward_tween_->AlphaTo(ticket, 0.0f, kOtherFadeDuration);
    }
}

void ChallengeLotteryPopup::OnPrizeGathered() {
    // The callback leaves its member before Hide is called, since Clear empties that member and
    // the opener must still be told.
    engine::Callback<void()> callback = std::move(Callback);
    Callback = nullptr;
    Hide(std::move(callback));
}

// Closes without the base's own disappearing, as the ticket has already faded away. The black
// screen is detached first and then fades by itself, while the popup finishes at once.
void ChallengeLotteryPopup::Disappear() {
    if (BlackScreen* black = GetBlackScreen()) {
        Popup::SetBlackScreen(nullptr);
        black->Hide(kBlackScreenHideDuration);
    }
    OnDisappearComplete();
}

// Everything the card moved goes back, so the pooled popup's next card starts clean.
void ChallengeLotteryPopup::ResetView() {
    // The loop goes over the addresses of the members so that it can null them too; a killed tween
    // left in a member would be used again by the next card.
    for (KivTween** tween : {&fade_cover_tween_, &reward_tween_, &hand_tween_, &skip_tween_}) {
        if (*tween) (*tween)->Kill();
        *tween = nullptr;
    }
    if (engine::Image* ticket = ticket_.Peek()) {
        ticket->GetNode()->SetLocalScale(glm::vec3(1.0f));
        SetImageAlpha(ticket, 1.0f);
    }
    for (engine::Node* layer : {reward_slots_.Peek(), extra_slots_.Peek()}) {
        for (size_t i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* slot = layer->Child(i);
            slot->SetLocalScale(glm::vec3(1.0f));
            // OnCoverFaded moves the prize layer's slots and leaves the extra ones in place, so
            // places are restored for that layer alone. The size check covers slots that were not
            // there when the places were recorded.
            if (layer == reward_slots_.Peek() && i < slot_positions_.size()) SetPlace(slot, slot_positions_[i]);
            SetImageAlpha(ImageAt(slot, "Image"), 1.0f);
            if (engine::Text* text = TextAt(slot, "Image/Text")) text->SetAlpha(1.0f);
            if (engine::Node* glow = slot->Find("Glow")) glow->SetLocalScale(glm::vec3(0.0f));
        }
    }
    SlotsCleared.fill(false);
    // The holes of this card go with it.
    for (engine::ParticleSystem* system : {mask_particles_.Peek(), particles_.Peek()}) {
        if (!system) continue;
        system->Stop();
        system->Clear();
    }
    // The systems were stopped directly, so the flag is brought in line by hand; if it stayed
    // true, the next card's first SetParticles(true) would do nothing.
    particles_on_ = false;
}

void ChallengeLotteryPopup::OnDisappearComplete() {
    ResetView();
    Popup::OnDisappearComplete();
}

// Covers a popup cleared before its scratching ended. Listening stops before the base clears,
// while the skip button can still be reached to take its handler off.
void ChallengeLotteryPopup::Clear() {
    Callback = nullptr;
    Listen(false);
    Popup::Clear();
}

} // namespace peaks
