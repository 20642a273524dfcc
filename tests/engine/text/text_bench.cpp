#include <benchmark/benchmark.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/text/text_setter.h"

namespace {

std::string Label200() {
    std::string text;
    while (text.size() < 200) text += "Съешь ещё <color=#ffd54a>этих</color> булок, win <size=120%>250</size> coins! ";
    text.resize(200);
    return text;
}

// Setting a 200-byte label from scratch: tags, shaping, wrapping and quads.
void BM_SetLabel(benchmark::State& state) {
    engine::TextSetter setter;
    engine::TextLayout layout;
    engine::TextStyle style;
    style.size = 30;
    const std::string text = Label200();
    for (auto _ : state) {
        setter.Set(text, style, {-300, -150, 600, 300}, 1.0f, layout);
        benchmark::DoNotOptimize(layout.quads.data());
    }
}
BENCHMARK(BM_SetLabel);

// The same, shrinking to fit by auto-size.
void BM_AutoSizeLabel(benchmark::State& state) {
    engine::TextSetter setter;
    engine::TextLayout layout;
    engine::TextStyle style;
    style.auto_size = true;
    const std::string text = Label200();
    for (auto _ : state) {
        setter.Set(text, style, {-150, -50, 300, 100}, 1.0f, layout);
        benchmark::DoNotOptimize(layout.quads.data());
    }
}
BENCHMARK(BM_AutoSizeLabel);

// A frame of a label that did not change: no layout at all.
void BM_UnchangedLabel(benchmark::State& state) {
    engine::Scene scene;
    auto* label = scene.Root()->CreateChild("Label")->AddComponent<engine::WorldText>();
    label->SetText(Label200());
    label->SetBox({6, 0});
    label->Layout();
    for (auto _ : state) benchmark::DoNotOptimize(&label->Layout());
}
BENCHMARK(BM_UnchangedLabel);

} // namespace
