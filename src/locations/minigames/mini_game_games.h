/*
 * Declares the five games that plug their own rules into the steps of MiniGame, each with its
 * prefab, image and text keys. In the pairs and strong-card games, CreateGameObject collects the
 * cards from the scene and hooks up their clicks, Prepare restores a fresh table, Start deals, and
 * clicks then drive play until FinishGame. The raw pointers are borrowed from the scene object. In
 * those two games the cards and their places are parallel lists, so an index means the same card
 * in both.
 */
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "engine/base/object.h"
#include "locations/minigames/mini_game.h"
#include "locations/minigames/mini_game_widgets.h"

namespace engine {
class Node;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace peaks {

class CardRandomDeck;
class InteractiveObject;

// One stage of a bar's reward.
struct ProgressReward {
    // Cleared for each stage when the pairs game is prepared, so a mark from one run does not
    // carry into the next.
    bool IsTaken = false;
    // A share of the bar between 0 and 1, the same scale as CalcProgress.
    float Progress = 0;
    int32_t CoinsCount = 0;
};

// Pairs: the cards are shown for a moment, turned down, and found two at a time. Each wrong pair
// costs a quarter of the bar; the icons still lit when the last pair is found pay 20 coins each.
class MiniGameMemory : public MiniGame {
public:
    static constexpr const char* CardSelectSound = "sc_streak_1";
    static constexpr const char* CorrectCardSound = "sc_streak_2";
    static constexpr const char* WrongCardSound = "sc_streak_reset";
    static constexpr const char* CardsFallSound = "sc_cards_fall";
    static constexpr const char* WinSound = "solitaire_effect_all_tasks_completed_sound";
    // Seconds a wrong pair stays open before both cards turn back; the mouse is locked for that
    // time and for the turn itself.
    static constexpr float WrongCardDelay = 1.0f;
    // The mistake that empties the bar, not one that loses the game: play goes on after it, and
    // the bar stays at 0 however many more are made.
    static constexpr int MaxMistakes = 4;
    // With five stages a full bar is worth 5 * 20 = 100 coins.
    static constexpr int CoinsRewardPerStage = 20;

    using MiniGame::MiniGame;
    std::string PrefabName() const override { return "MiniGameMemory"; }
    MiniGameType Type() const override { return MiniGameType::Memory; }
    std::string RaccoonImageName() const override { return "memory_raccoon"; }
    std::string DescImageName() const override { return "memory_desc"; }
    std::string TitleText() const override { return "MiniGames_MemoryTitle"; }
    std::string DescText() const override { return "MiniGames_MemoryDesc"; }
    void CreateGameObject() override;
    void Prepare() override;
    void Start() override;
    void Stop() override;

    void OnTapToStartClick();
    void OnCardClick(MiniGameCard* card);
    void CheckVictoryCondition();
    float CalcProgress() const;
    // Changes only where each card will go; the nodes move when Start deals them.
    void ShuffleCardsPositions();
    void ResetCardsRotations(bool closed);
    void FlipCards();

    InteractiveObject* TapToStartPanel = nullptr;
    engine::WorldText* TapToStartText = nullptr;
    // A placeholder until CreateGameObject replaces it with a timer bound to the scene's node.
    GameStartTimer Timer;
    std::vector<MiniGameCard*> Cards;
    // World places read from the prefab once, one for each card, then shuffled in place before a
    // run. The set of places stays the same while its order changes.
    std::vector<glm::vec3> CardsPositions;
    // First card of the pair being made, or null when the next click starts a pair. It is cleared
    // as soon as the second card is judged, before that card's flip ends.
    MiniGameCard* SelectedCard = nullptr;
    // The member hides the type's name inside this class, which is why the type is written with
    // its namespace.
    peaks::ProgressBar* ProgressBar = nullptr;
    // Has no upper limit of its own; CalcProgress does the clamping.
    int32_t MistakesCount = 0;
    std::array<ProgressReward, 5> ProgressRewards{
        {{false, 0, 20}, {false, 0.25f, 20}, {false, 0.5f, 20}, {false, 0.75f, 20}, {false, 0.99f, 20}}};
    // Set once the last pair is found: the end runs once however quickly pairs are completed.
    bool Won = false;

private:
    // Runs on the tween four seconds after the tap: it turns the cards down, frees the mouse and
    // reports the start of play.
    void OnMemorised();
};

// Find the strong card: each weak card taken is knocked off by the comparing card; the first
// strong one knocks the comparing card off instead, and every card still standing pays 10.
class MiniGameGuess : public MiniGame {
public:
    static constexpr const char* CardTakeSound = "sc_take_card_from_board";
    static constexpr const char* WeakCardSound = "sc_streak_reset";
    static constexpr const char* StrongCardSound = "solitaire_effect_all_tasks_completed_sound";
    // Paid for the comparing card and for each card not knocked off, the strong one included. If
    // three weak cards out of ten are taken, 7 cards and the comparing card pay, so 8 * 10 = 80
    // coins.
    static constexpr int CardReward = 10;

    using MiniGame::MiniGame;
    std::string PrefabName() const override { return "MiniGameGuess"; }
    MiniGameType Type() const override { return MiniGameType::Guess; }
    std::string RaccoonImageName() const override { return "guess_raccoon"; }
    std::string DescImageName() const override { return "guess_desc"; }
    std::string TitleText() const override { return "MiniGames_GuessTitle"; }
    std::string DescText() const override { return "MiniGames_GuessDesc"; }
    void CreateGameObject() override;
    void Prepare() override;
    void Start() override;
    void Stop() override;

    using Action = engine::Callback<void()>;
    void OnCardClick(MiniGameCard* card);
    // Calls on_complete at the moment of the hit, while the weak card is still to fall.
    void PlayWeakCardEffect(MiniGameCard* card, Action on_complete);
    // Hands on_complete over to PlayFinishGameEffect, so it runs at the very end of the game.
    void PlayStrongCardEffect(MiniGameCard* card, Action on_complete);
    void PlayFinishGameEffect(Action on_complete);
    // Unlike the one in the pairs game, this moves the nodes at once; Start then copies the places
    // into TargetPos.
    void ShuffleCardsPositions();
    void ResetCards();

    // These scene pointers stay null when the prefab lacks the node or component, and the methods
    // test them before use.
    engine::Node* CardsContainer = nullptr;
    engine::Node* ComparingCardTransform = nullptr;
    MiniGameCard* ComparingCard = nullptr;
    engine::Node* ComparePosition = nullptr;
    std::vector<MiniGameCard*> Cards;
    std::vector<glm::vec3> CardsPositions;
    // Taken when the scene object is made, since the comparing card ends a run knocked away from
    // here and Prepare has to bring it back.
    glm::vec3 ComparingCardStartPos{0.0f};
    engine::SpriteRenderer* ComparePosSprite = nullptr;
    // Counts the taken cards and gives each its depth: 0 for the first, 1 for the next.
    int32_t CardTakeIndex = 0;
    // Once true, further card clicks are ignored until Prepare clears it.
    bool StrongFound = false;

private:
    void Judge(MiniGameCard* card);
};

// Follow the card: three rounds of showing, turning down, shuffling and picking one card.
class MiniGameShuffle : public MiniGame {
public:
    static constexpr const char* ShuffleSound = "sc_card_open";
    static constexpr const char* CardWithCoinsSound = "sc_streak_5";
    static constexpr const char* CardWithoutCoinsSound = "sc_streak_reset";
    static constexpr const char* WinSound = "solitaire_effect_all_tasks_completed_sound";
    static constexpr int ShufflesCount = 5;
    static constexpr int RoundsCount = 3;
    static constexpr int CardsCount = 5;
    // One row for each round, with a float for each of the five cards.
    static const std::array<std::array<float, CardsCount>, RoundsCount> CardsPositionsByRounds;

    using MiniGame::MiniGame;
    std::string PrefabName() const override { return "MiniGameShuffle"; }
    MiniGameType Type() const override { return MiniGameType::Shuffle; }
    std::string RaccoonImageName() const override { return "shuffle_raccoon"; }
    std::string DescImageName() const override { return "shuffle_desc"; }
    std::string TitleText() const override { return "MiniGames_ShuffleTitle"; }
    std::string DescText() const override { return "MiniGames_ShuffleDesc"; }
    void CreateGameObject() override;
    void Prepare() override;
    void Start() override;
    void Stop() override;

    void StartRound();
    void OnTapToStartClick();
    void FlipCards(engine::Callback<void()> on_complete);
    void ShuffleCards(int count, engine::Callback<void()> on_complete);
    void OnCardClick(MiniGameCard* card);
    void TryFinishGame();
    void PrepareCards();

    std::vector<MiniGameShuffleCard*> Cards;
    InteractiveObject* TapToStartPanel = nullptr;
    int32_t CurrentRound = 0;
    bool Picking = false;

private:
    glm::vec3 Place(int round, int index) const;
    void OnPickRevealed(MiniGameShuffleCard* card);
};

// The card game's rule as a puzzle: take board cards one rank above or below the hand's until
// none fits; the bar's lit icons pay 25 coins each.
class MiniGameStreak : public MiniGame {
public:
    static constexpr const char* CardTakeSound = "sc_take_card_from_board";
    static constexpr const char* WinSound = "solitaire_effect_all_tasks_completed_sound";
    // The four stages below make 4 * 25 = 100 coins for a full bar.
    static constexpr int CoinsRewardPerStage = 25;
    static constexpr int BoardSize = 12;

    MiniGameStreak(MiniGameLocation* location);
    // Cannot be defaulted in this header: destroying deck_ needs the full CardRandomDeck, which is
    // only declared here. The swipe game's destructor is in the same position.
    ~MiniGameStreak() override;
    std::string PrefabName() const override { return "MiniGameStreak"; }
    MiniGameType Type() const override { return MiniGameType::Streak; }
    std::string RaccoonImageName() const override { return "streak_raccoon"; }
    std::string DescImageName() const override { return "streak_desc"; }
    std::string TitleText() const override { return "MiniGames_StreakTitle"; }
    std::string DescText() const override { return "MiniGames_StreakDesc"; }
    void CreateGameObject() override;
    void Prepare() override;
    // This class does not override Stop, so leaving the game runs only the shared one, which hides
    // the root and leaves the single cards as they are.
    void Start() override;

    void ShuffleCards();
    void OnCardClick(MiniGameCard* card);
    void OnTakeComplete(MiniGameStreakCard* card);

    // The twelve board ranks for a hand rank, a run length k (1..5) and a direction (+1 or -1).
    static std::array<CardRank, BoardSize> GenerateRanks(CardRank hand, int k, int direction);
    // Static like AreNeighbours: both get their ranks as arguments and can be called without a
    // game object, so neither depends on CurrentRank.
    static CardRank Step(CardRank rank, int direction);
    static bool AreNeighbours(CardRank a, CardRank b);

    MiniGameStreakCard* CardInHand = nullptr;
    std::vector<MiniGameStreakCard*> CardsOnBoard;
    glm::vec3 CardInHandStartPos{0.0f};
    std::vector<glm::vec3> CardsPositions;
    ProgressBar* StreakBar = nullptr;
    int32_t CurrentDepth = 0;
    CardRank CurrentRank = CardRank::Two;
    // Unlike the pairs game there is no stage at 0, so the lowest threshold is a quarter of the
    // bar.
    std::array<ProgressReward, 4> ProgressRewards{
        {{false, 0.25f, 25}, {false, 0.5f, 25}, {false, 0.75f, 25}, {false, 0.99f, 25}}};
    bool Over = false;

private:
    void OnDealt();
    std::unique_ptr<CardRandomDeck> deck_;
};

// Sorting against gravity: drag each falling card to the side that shows its suit.
class MiniGameSwipe : public MiniGame {
public:
    static constexpr const char* CardTouchSound = "sc_card_open";
    static constexpr const char* CorrectCardSound = "sc_streak_5";
    static constexpr const char* WrongCardSound = "sc_streak_reset";
    static constexpr const char* WinSound = "solitaire_effect_all_tasks_completed_sound";
    static inline const glm::vec3 CardsStartPos{0, 6, 0};
    static inline const glm::vec3 CardsStartOffset{0, 7.5f, 0};
    static constexpr float CardsFallVelocity = -3;
    // Negative means down, so the faster limit is the smaller number: -8 is less than -3.
    // Comparing the two by value gives the opposite answer to comparing their speeds.
    static constexpr float CardsFallVelocityMax = -8;
    // The slot's blink when a card is let go on it.
    static constexpr engine::Color CorrectColor{0.76f, 1, 0, 0};
    // Both colours have alpha 0, so a sprite given one of them cannot be seen until its alpha is
    // raised.
    static constexpr engine::Color WrongColor{1, 0, 0.24f, 0};
    static constexpr int CardReward = 5;

    // The two arrows that show which side a dragged card is on.
    class ArrowsController {
    public:
        static constexpr float Threshold = 0.25f;
        engine::SpriteRenderer* LeftArrow = nullptr;
        engine::SpriteRenderer* RightArrow = nullptr;
        int LastX = 0;
        void Start();
        void Stop();
        void Reset();
        void ResetAlpha();
        void Update(float x);
        void Hide();

    private:
        void FadeTo(float left, float right);
        // Separate from the game's own tween_, which is the only one KillTween ends; this one
        // belongs to the arrows.
        KivTween* tween_ = nullptr;
    };

    MiniGameSwipe(MiniGameLocation* location);
    ~MiniGameSwipe() override;
    std::string PrefabName() const override { return "MiniGameSwipe"; }
    MiniGameType Type() const override { return MiniGameType::Swipe; }
    std::string RaccoonImageName() const override { return "swipe_raccoon"; }
    std::string DescImageName() const override { return "swipe_desc"; }
    std::string TitleText() const override { return "MiniGames_SwipeTitle"; }
    std::string DescText() const override { return "MiniGames_SwipeDesc"; }
    void CreateGameObject() override;
    void Prepare() override;
    void Start() override;
    void Stop() override;

    // One frame of the game: the cards fall and the arrows follow a dragged card.
    void Step(float dt);
    void MoveCards(float dt);
    void EndGame();
    void RandomizeSuits();
    void SetSlotsAlpha(float alpha);
    void OnMouseDown(MiniGameSwipeCard* card);
    void OnMouseUp(MiniGameSwipeCard* card);
    void OnCardRelease(MiniGameSwipeCard* card);

    std::map<CardSuit, engine::SpriteRenderer*> SuitsIcons;
    engine::SpriteRenderer* LeftSlot = nullptr;
    engine::SpriteRenderer* LeftSlotHighlight = nullptr;
    engine::SpriteRenderer* RightSlot = nullptr;
    engine::SpriteRenderer* RightSlotHighlight = nullptr;
    // The empty braces fill the array with null pointers, so an entry can be tested before the
    // scene has been looked up.
    std::array<engine::Node*, 4> IconsPositions{};
    // Two suits for each colour, four in all, which is also the length of Suits and
    // IconsPositions.
    std::array<CardSuit, 2> RedSuits{CardSuit::Hearts, CardSuit::Diamonds};
    std::array<CardSuit, 2> BlackSuits{CardSuit::Clubs, CardSuit::Spades};
    std::array<CardSuit, 4> Suits{};
    CardsStack* LeftStack = nullptr;
    CardsStack* RightStack = nullptr;
    ArrowsController Arrows;
    std::vector<MiniGameSwipeCard*> Cards;
    MiniGameSwipeCard* CurrentCard = nullptr;
    engine::Node* CurrentCardTransform = nullptr;
    bool WantsToFinish = false;

private:
    std::unique_ptr<CardRandomDeck> deck_;
};

} // namespace peaks
