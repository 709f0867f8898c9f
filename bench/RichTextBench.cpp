// Rich-text parsing of hostile label text: long runs of "<" with no ">" (or one far away) must
// stay linear in the text's length.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/RichText.h"

namespace {

// With no ">" at all, a parser that searched to the end from each "<" would take quadratic time,
// which the fitted complexity would reveal.
void BM_RichTextOpenBracketsWithoutClose(benchmark::State& state) {
    const std::string text(static_cast<size_t>(state.range(0)), '<');
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::ParseRichText(text, glm::vec4(1.0f), 20.0f));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextOpenBracketsWithoutClose)->RangeMultiplier(4)->Range(4096, 409600)->Complexity();

void BM_RichTextOpenBracketsThenClose(benchmark::State& state) {
    // The only ">" lies at the far end, so a search from any "<" succeeds, but only after crossing
    // the rest of the run.
    const std::string text = std::string(static_cast<size_t>(state.range(0)), '<') + "size=20>x";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::ParseRichText(text, glm::vec4(1.0f), 20.0f));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextOpenBracketsThenClose)->RangeMultiplier(4)->Range(4096, 409600)->Complexity();

// The ordinary case for comparison: colour and size tags, escaped brackets and multi-byte
// characters in one short label.
void BM_RichTextTypicalLabel(benchmark::State& state) {
    const std::string text = "<color=#ff0000>攻撃力</color> <size=30>12</size> &lt;名前&gt; 島の剣";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::ParseRichText(text, glm::vec4(1.0f), 20.0f));
}
BENCHMARK(BM_RichTextTypicalLabel);

} // namespace

BENCHMARK_MAIN();
