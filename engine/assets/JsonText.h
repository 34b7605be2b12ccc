#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one way data text becomes JSON: every fault (bad syntax, a number outside the double range,
// nesting deeper than kMaxJsonDepth) is a short message, never an exception or a deep recursion.
// Messages read "line L, column C: what is wrong" and quote at most kMaxJsonExcerpt characters of
// the text at fault.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr size_t kMaxJsonExcerpt = 32;

// The document, or nothing with `error` set.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
