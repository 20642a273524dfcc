// The dialogue scene over real content: lines, portraits, the name plate and arrow, chains,
// skipping, bad ids, and the emotion sets the portraits come from.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/texts_manager.h"
#include "dialogues_fixture.h"
#include "engine/base/json_reader.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/location_id.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "scripted/characters_emotions.h"
#include "scripted/dialogues/dialogue.h"
#include "scripted/dialogues/dialogue_components.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "support/log_capture.h"
#include "ui/popups/black_screen.h"

namespace test {
namespace {

using peaks::CharactersEmotions;
using peaks::Game;
using peaks::dialogues::Character;
using peaks::dialogues::Dialogue;

// Quenla has three faces, Tamsel two and hides his name; the raccoon's set is never read.
constexpr const char* kHeads = R"({"LocName": "", "Emotions": [
  {"Name": "q", "NameText": "Character_Quenla", "ArrowOffset": {"x": 20, "y": 0}, "SpriteOffset": {"x": 5, "y": -7},
   "Emotions": [{"Name": "default", "SpriteName": "dialogue_head_quenla_default"},
                {"Name": "happy", "SpriteName": "dialogue_head_quenla_happy"},
                {"Name": "worried", "SpriteName": "dialogue_head_quenla_worried"}]},
  {"Name": "t", "NameText": "Character_Tamsel", "HiddenName": true, "ArrowOffset": {"x": -10, "y": 0},
   "Emotions": [{"Name": "default", "SpriteName": "dialogue_head_tamsel_default"},
                {"Name": "happy", "SpriteName": "dialogue_head_tamsel_happy"}]}]})";

// 1 -> 2 chains; 3 has no lines; 4 chains to a dialogue the file lacks.
constexpr const char* kDialogues = R"({"Dialogues": [
  {"Id": 1, "IdNext": 2, "Characters": [{"Name": "q", "Position": 0}, {"Name": "t", "Position": 2}],
   "Lines": [{"CharacterId": 0, "Text": "au18_dialogue_92651_1"},
             {"CharacterId": 1, "Text": "au18_dialogue_92651_2", "Emotion": "happy"},
             {"CharacterId": 0, "Text": "no_such_text", "Emotion": "grumpy"}]},
  {"Id": 2, "Characters": [{"Name": "t", "Position": 1}], "Lines": [{"CharacterId": 0, "Text": "x"}]},
  {"Id": 3, "Characters": [], "Lines": []},
  {"Id": 4, "IdNext": 77, "Characters": [], "Lines": []}]})";

class DialoguesTest : public ScriptedUiTest {
protected:
    // The order matters: the emotion settings must be read before they can name their pictures,
    // and the view and pictures are loaded before the scene is set up from them.
    void SetUp() override {
        ScriptedUiTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the content is used.
        if (IsSkipped() || HasFatalFailure()) return;
        std::vector<std::string> ids = {"DialogueView", "BlackScreen"};
        CharactersEmotions::Read(kHeads);
        for (std::string& id : CharactersEmotions::GetIdsToLoad(peaks::LocationId::Au18)) ids.push_back(id);
        ASSERT_TRUE(LoadIds(ids));
        Game::Dialogues().Init();
        Game::Dialogues().Load(kDialogues);
        // The counters are added before a test shows anything, so they see its first event. They
        // count over the whole test, and later expectations build on earlier totals.
        Game::Dialogues().OnStartListeners.Add(&started_, &Count::Up);
        Game::Dialogues().OnCompleteListeners.Add(&completed_, &Count::Up);
    }
    Dialogue& Scene() { return *Game::Dialogues().GetDialogue(); }
    // The index is the place in the dialogue's Characters list, as CharacterId uses it, and not
    // the Position on screen: in dialogue 1, Slot(1) is the character at Position 2.
    Character& Slot(int index) { return *(*Scene().Characters)[index]; }
    const peaks::EmotionsSet& Set(const std::string& name) { return *CharactersEmotions::Characters().At(name); }
    // The plate's own node, whose active flag tells whether the name is shown.
    engine::Node* Plate() { return Scene().CharacterName->Transform.Peek(); }

    Count started_;
    Count completed_;
};

TEST_F(DialoguesTest, LinesLightTheSpeakerDimTheOthersAndFollowItWithNameAndArrow) {
    auto& dialogues = Game::Dialogues();
    dialogues.Show(1);
    ASSERT_TRUE(dialogues.IsActive);
    EXPECT_EQ(Scene().NextLine, 1) << "the first line shows at once, while the scene fades in";
    Character& quenla = Slot(0);
    Character& tamsel = Slot(1);
    EXPECT_TRUE(quenla.IsFlipped) << "a left portrait faces the middle";
    EXPECT_FALSE(tamsel.IsFlipped) << "Position 2 stands on the right, not mirrored";
    EXPECT_EQ(quenla.Image->GetSprite(), Set("q")["default"].Sprite) << "no emotion: default";
    EXPECT_EQ(tamsel.Image->GetSprite(), Set("t")["default"].Sprite) << "a listener shows its default face";
    // Copied while the character is a listener. StartScale is the unmirrored full size that both
    // states are measured against: 0.85 of it when dimmed, all of it when speaking.
    const glm::vec3 start = tamsel.StartScale;
    EXPECT_FLOAT_EQ(tamsel.Transform()->LocalScale().x, start.x * 0.85f);
    EXPECT_EQ(tamsel.Image->GetColor(), Character::InactiveColor);
    // Mirroring is done by a negative x scale, so a flipped speaker at full size has exactly minus
    // its starting x.
    EXPECT_FLOAT_EQ(quenla.Transform()->LocalScale().x, -quenla.StartScale.x);
    EXPECT_EQ(quenla.Image->GetColor(), Character::ActiveColor);
    // The sprite offset from the settings is added as it stands. Its x is not negated for the
    // mirrored portrait.
    EXPECT_EQ(quenla.Rect()->AnchoredPosition(), glm::vec2(quenla.StartPosition) + glm::vec2(5, -7));
    EXPECT_TRUE(Plate()->ActiveSelf());
    EXPECT_EQ(Scene().CharacterName->Text->GetText(), Game::Texts().Get("Character_Quenla"));
    // The arrow stands at the inner edge of the speaker, towards the middle.
    peaks::dialogues::CharacterArrow& arrow = *Scene().Arrow;
    // For a speaker on the left the inner edge is the right one: centre plus half the width, plus
    // the arrow offset of 20. The positive y scale below is the arrow's direction for this side.
    const float left_x = quenla.Rect()->AnchoredPosition().x + quenla.Width / 2 + 20;
    EXPECT_FLOAT_EQ(arrow.Transform->AnchoredPosition().x, left_x);
    EXPECT_GT(arrow.Transform->GetNode()->LocalScale().y, 0.0f);

    // Lets the fade-in finish; a tap during it would be ignored and the second line would not
    // come.
    Run(0.5f);
    Tap(Middle());
    EXPECT_EQ(tamsel.Image->GetSprite(), Set("t")["happy"].Sprite);
    EXPECT_FLOAT_EQ(tamsel.Transform()->LocalScale().x, start.x);
    EXPECT_FLOAT_EQ(quenla.Transform()->LocalScale().y, quenla.StartScale.y * 0.85f);
    EXPECT_FALSE(Plate()->ActiveSelf()) << "a hidden name hides the plate for its own lines";
    // On the right the sum is mirrored: half the width plus the offset of -10 is taken off the
    // centre. With a width of 200 the arrow would stand 100 - 10 = 90 to the left of it, and its y
    // scale turns negative.
    const float right_x = tamsel.Rect()->AnchoredPosition().x - (tamsel.Width / 2 - 10);
    EXPECT_FLOAT_EQ(arrow.Transform->AnchoredPosition().x, right_x);
    EXPECT_LT(arrow.Transform->GetNode()->LocalScale().y, 0.0f);

    // Capturing starts before the tap, because the third line logs its unknown emotion as soon as
    // it is shown. The same line names a text that does not exist, so one tap covers both kinds of
    // bad data.
    LogCapture log;
    Tap(Middle());
    EXPECT_TRUE(log.Contains("Error, when set emotion sprite grumpy"));
    EXPECT_EQ(quenla.Image->GetSprite(), Set("q")["default"].Sprite) << "an unknown face keeps the picture";
    EXPECT_EQ(Scene().Bubble->Text->GetText(), "") << "a missing text shows empty";
    EXPECT_TRUE(Plate()->ActiveSelf());
}

TEST_F(DialoguesTest, SkippingEndsOnlyTheDialogueShownAndTheChainCompletesOnce) {
    auto& dialogues = Game::Dialogues();
    dialogues.Show(1);
    Run(0.5f);
    // The back key skips dialogue 1 with two of its lines unread. Its hiding then leads on to
    // dialogue 2, which is shown half a second later.
    dialogues.OnBackKeyClick();
    EXPECT_TRUE(Scene().Skipped);
    Run(0.5f);
    EXPECT_TRUE(dialogues.IsActive) << "the chained dialogue still shows";
    EXPECT_EQ(Scene().Settings.Id, 2);
    EXPECT_FALSE(Scene().Skipped) << "each dialogue has its own";
    // Each dialogue of a chain raises the start event, but completion is raised for the chain as a
    // whole: two starts and no end so far.
    EXPECT_EQ(started_.n, 2);
    EXPECT_EQ(completed_.n, 0);
    // Dialogue 2 has a single line that is already up, so tapping on ends the dialogue and, as it
    // names no next one, the chain.
    Tap(Middle());
    Tap(Middle());
    Run(0.5f);
    EXPECT_FALSE(dialogues.IsActive);
    EXPECT_EQ(completed_.n, 1);
    EXPECT_FALSE(Scene().GameObject()->ActiveSelf());
    // After the end nothing may linger: the view is inactive, the black screen is let go and the
    // mouse lock is released, or the map behind would stay blocked.
    EXPECT_EQ(Scene().BlackScreen, nullptr);
    EXPECT_FALSE(Game::Mouse().Locked());
    dialogues.OnBackKeyClick();
    EXPECT_EQ(started_.n, 2) << "the back key without a dialogue does nothing";
}

TEST_F(DialoguesTest, InputWaitsWhileTheSceneFadesInAndOut) {
    auto& dialogues = Game::Dialogues();
    dialogues.Show(1);
    EXPECT_TRUE(Game::Mouse().Locked());
    // The lock is on during the fade-in, so this tap must not advance the scene: NextLine stays at
    // 1.
    Tap(Middle()); // still appearing
    EXPECT_EQ(Scene().NextLine, 1);
    Run(0.3f);
    EXPECT_FALSE(Game::Mouse().Locked());
    dialogues.Skip();
    EXPECT_TRUE(Game::Mouse().Locked()) << "hiding holds the input";
    // The first Skip has already begun the hiding. If these further calls ended the dialogue
    // again, the chain would move to dialogue 2 ahead of time; instead dialogue 1 is still there
    // 0.05 s later and gives way only once the fade is over.
    dialogues.Skip();
    dialogues.Hide();
    Run(0.05f);
    EXPECT_EQ(Scene().Settings.Id, 1) << "a second end while hiding changes nothing";
    Run(0.5f);
    EXPECT_EQ(Scene().Settings.Id, 2);
}

// Whoever waits for a dialogue must hear its end even when it cannot show.
TEST_F(DialoguesTest, UnknownIdsAndEmptyDialoguesEndAtOnce) {
    auto& dialogues = Game::Dialogues();
    LogCapture log;
    // An unknown id raises completion without a start, and does so inside Show, so no frame is
    // needed.
    dialogues.Show(99);
    EXPECT_TRUE(log.Contains("Can't find dialogue id: 99"));
    EXPECT_FALSE(dialogues.IsActive);
    EXPECT_EQ(started_.n, 0);
    EXPECT_EQ(completed_.n, 1);

    // An empty dialogue does take the normal way through showing and hiding, so its completion
    // comes after the fade and not within Show.
    dialogues.Show(3);
    EXPECT_TRUE(Scene().Hiding()) << "no lines: it hides as soon as it shows";
    Run(0.5f);
    EXPECT_EQ(completed_.n, 2);

    // Two cases in one: dialogue 4 has no lines and names a next one that does not exist. The
    // broken link is logged and the whole chain still counts as one completion, 2 + 1 = 3.
    dialogues.Show(4);
    Run(0.5f);
    EXPECT_TRUE(log.Contains("Can't find dialogue id: 77"));
    EXPECT_FALSE(dialogues.IsActive) << "a chain to a missing dialogue ends";
    EXPECT_EQ(completed_.n, 3);
    EXPECT_FALSE(Game::Mouse().Locked());
}

TEST_F(DialoguesTest, EmotionSetsAreBuiltOnceAndOutliveTheirSettings) {
    // The settings with an empty LocName count for all maps, so Au19 gets their pictures too:
    // three of "q" and two of "t".
    EXPECT_EQ(CharactersEmotions::GetIdsToLoad(peaks::LocationId::Au19).size(), 5u) << "a set of every map";
    CharactersEmotions::Read(R"({"LocName": "Au19", "Emotions": [{"Name": "p",
        "Emotions": [{"Name": "default", "SpriteName": "prop_hut_ruined"}]}]})");
    // Read adds to the settings already held. The new set belongs to Au19 alone, so Au18 stays at
    // 5 and Au19 goes to 6.
    EXPECT_EQ(CharactersEmotions::GetIdsToLoad(peaks::LocationId::Au18).size(), 5u);
    EXPECT_EQ(CharactersEmotions::GetIdsToLoad(peaks::LocationId::Au19).size(), 6u);
    // A set without any emotions is refused while reading.
    EXPECT_THROW(CharactersEmotions::Read(R"({"LocName": "", "Emotions": [{"Name": "p"}]})"), std::invalid_argument);

    // A picture of a bundle not loaded yet: both requests wait for the one set.
    Count first, second;
    const peaks::EmotionsSet* a = nullptr;
    const peaks::EmotionsSet* b = nullptr;
    // Receives a finished set and notes its address and the call. Each instance writes through its
    // own pointers, so the two requests can be compared afterwards.
    struct Catch : engine::Object {
        const peaks::EmotionsSet** into = nullptr;
        Count* count = nullptr;
        void On(peaks::EmotionsSet& set) {
            *into = &set;
            count->Up();
        }
    } catch_a, catch_b;
    catch_a.into = &a;
    catch_a.count = &first;
    catch_b.into = &b;
    catch_b.count = &second;
    CharactersEmotions::GetEmotionsSet("p", {&catch_a, &Catch::On});
    // The second request comes while the first is still loading. It must join that load and not
    // build another set, which the equal addresses prove later.
    CharactersEmotions::GetEmotionsSet("p", {&catch_b, &Catch::On});
    EXPECT_EQ(first.n, 0) << "still loading";
    // Loading takes an unknown number of frames, so this runs until the second callback comes,
    // with a limit that turns a load that never ends into a failed assertion.
    for (int i = 0; i < 300 && second.n == 0; ++i) Frame();
    // Asserted, because the pointers read below are still null if a callback did not come.
    ASSERT_EQ(first.n, 1);
    ASSERT_EQ(second.n, 1);
    EXPECT_EQ(a, b);
    ASSERT_TRUE(a->Has("default"));
    EXPECT_NE((*a)["default"].Sprite, nullptr);

    // Clear drops the settings but not the sets built from them, so "p" is handed over inside the
    // call. A name with neither a set nor settings throws.
    CharactersEmotions::Clear();
    CharactersEmotions::GetEmotionsSet("p", {&catch_a, &Catch::On});
    EXPECT_EQ(first.n, 2) << "a built set comes at once, settings or not";
    EXPECT_THROW(CharactersEmotions::GetEmotionsSet("nobody", {&catch_a, &Catch::On}), std::out_of_range);
}

// A script waits for the whole chain, whichever of the two kinds shows it; a stopped or skipped
// act stops waiting and leaves the dialogue on screen for the player to end.
TEST_F(DialoguesTest, TheDialogueActsWaitForTheWholeChain) {
    auto& dialogues = Game::Dialogues();
    auto build = [](const std::string& json) {
        engine::json::Reader reader("act");
        peaks::ActJson record;
        EXPECT_TRUE(engine::json::ReadText(json, record, reader)) << reader.ErrorText();
        return peaks::ActsFactory::Create(record);
    };
    int ended = 0;
    auto counter = [&ended] { return peaks::Act::Action::Free([&ended] { ++ended; }); };
    // Skips what is on screen and then what follows it; two rounds are enough for the longest
    // chain here, 1 to 2. The wait before each Skip gets past the fades, since a Skip during
    // hiding has no effect, and the last wait lets the final fade finish.
    auto end_chain = [&] {
        for (int k = 0; k < 2 && dialogues.IsActive; ++k) {
            Run(0.5f);
            dialogues.Skip();
        }
        Run(0.5f);
    };
    // Both kinds must show the dialogue of that id and complete once, after dialogue 2 and not
    // after dialogue 1.
    for (const char* json : {R"({"Type": "ShowDialogue", "Id": "1"})", R"({"Type": "ShowTutorial", "Id": "1"})"}) {
        auto act = build(json);
        act->Start(counter());
        EXPECT_TRUE(dialogues.IsActive) << json;
        Run(0.5f);
        dialogues.Skip();
        Run(0.5f);
        EXPECT_EQ(Scene().Settings.Id, 2) << json;
        EXPECT_EQ(ended, 0) << "the chained dialogue still shows: " << json;
        end_chain();
        EXPECT_FALSE(dialogues.IsActive);
        EXPECT_EQ(ended, 1) << json;
        // Reset so that the second kind is counted from zero as well.
        ended = 0;
    }

    auto skipped = build(R"({"Type": "ShowTutorial", "Id": "1"})");
    skipped->Start(counter());
    // Cancel makes the act give up its wait but does not touch the scene, unlike a wait step,
    // which has nothing on screen to leave behind.
    skipped->Cancel();
    EXPECT_TRUE(dialogues.IsActive) << "the dialogue stays until the player ends it";
    auto stopped = build(R"({"Type": "ShowDialogue", "Id": "2"})");
    // Ends the chain the cancelled act left behind before the next act shows its own dialogue. If
    // that act were still listening, its callback would come here.
    end_chain();
    stopped->Start(counter());
    stopped->Stop();
    end_chain();
    // One check for both acts: neither the cancelled nor the stopped one called back, though their
    // dialogues ran to the end.
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Game::Tutorial().IsShowed(1)) << "a dialogue is not marked as a tutorial";
}

} // namespace
} // namespace test
