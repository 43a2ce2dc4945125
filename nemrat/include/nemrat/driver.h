#pragma once
// The driver of NEMRAT.

namespace nemrat {

// Prepares the run (switch file, input, stage, materials, candidates). The
// embedment methods, checks and result files that follow are not part of
// this build: the run ends there with a message and exit code 1, so that no
// caller takes it for a finished calculation.
void run_embedment_calculation();

// Text of that stop.
inline constexpr const char* kNotBuiltYet =
    "(ERROR)-根入れ長の計算(各ケースの計算・照査・結果ファイルの作成)はまだ組み込まれていません.";

}  // namespace nemrat
