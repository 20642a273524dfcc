#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace peaks {

class ResAsset;
enum class ResFileType : uint8_t;

// What the resources manager asks of its neighbours: the game clock, the language rule of
// resource paths, the texts manager, and one-shot and repeating timers.
namespace res_seams {

// UNBUILT: the game clock's Now (Unix seconds); replaced by Game::ServerTime().Now() once the
// clock lands. Tests set their own.
int64_t Now();
void SetNow(std::function<int64_t()> now);

// UNBUILT: the localisation's path rule; replaced by Game::Localization().PreparePath(asset,
// type) once it lands. English variants of tagged entries live under "localizations_en_".
std::string PreparePath(const ResAsset& asset, ResFileType type);
void SetEnglish(bool english);

// UNBUILT: the texts manager's Read of a text table; replaced by Game::Texts().Read(text).
void ReadTextTable(const std::string& text);
void SetTextTableReader(std::function<void(const std::string&)> reader);

} // namespace res_seams

// UNBUILT: stands in for the tween library's timers (KivTween DoAfter and DoEvery in the Default
// group) until it lands; each ResTimer becomes a KivTween field reset before every use. Timers
// run in ResRunner::Tick.
class ResTimer {
public:
    ResTimer() = default;
    ~ResTimer();
    ResTimer(const ResTimer&) = delete;
    ResTimer& operator=(const ResTimer&) = delete;

    void DoAfter(float seconds, engine::Callback<void()> done);
    void DoEvery(float seconds, engine::Callback<void()> tick);
    void Kill();
    bool Running() const { return running_; }

    static void UpdateAll(float dt);
    static void KillAll();

private:
    void Start(float seconds, bool repeat, engine::Callback<void()> call);
    float period_ = 0;
    float left_ = 0;
    bool repeat_ = false;
    bool running_ = false;
    engine::Callback<void()> call_;
};

} // namespace peaks
