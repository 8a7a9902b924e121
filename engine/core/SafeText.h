#pragma once
// Text from files and the command line, made fit for a one-line message:
// control bytes and bytes that are not UTF-8 are written as escapes ("\n",
// "\x1b"), so a message stays one readable line whatever it quotes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The longest token a message quotes whole; longer ones are cut and end in "...".
inline constexpr std::size_t kQuotedTokenLength = 80;

// `text` with control bytes and invalid UTF-8 escaped.
std::string SafeText(std::string_view text);
// `token` escaped, cut after kQuotedTokenLength characters, in double quotes.
std::string Quoted(std::string_view token);
// `token` escaped and cut like Quoted (or after `maxCharacters`), without the quotes.
std::string ShortToken(std::string_view token, std::size_t maxCharacters = kQuotedTokenLength);
// A file path with each of its parts escaped and cut like ShortToken.
std::string ShortPath(std::string_view path);

}  // namespace engine
