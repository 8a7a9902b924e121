/*
 * Walks text one UTF-8 sequence at a time, copying valid printable sequences and escaping control
 * or undecodable bytes singly. The public functions all end up in EscapeAndCut, which also does
 * the counting and cutting. ShortPath applies it to each part between slashes, so one long
 * directory name cannot hide the rest of the path.
 */
#include "engine/core/SafeText.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The first byte is read before any size check, so callers must pass non-empty text.
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, so they are left out here and the later check
    // needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
    if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

std::string Escape(std::uint8_t byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    static const char kHex[] = "0123456789abcdef";
    return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// Escapes `text`; with `maxCharacters` > 0 stops after that many characters
// and adds "...".
std::string EscapeAndCut(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    out.reserve(text.size() < 256 ? text.size() : 256);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Tested before the next character is taken, so text of exactly the maximum length gets no
        // dots. An escape counts as one character, however long it prints.
        if (maxCharacters > 0 && characters == maxCharacters) {
            out += "...";
            break;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            out += Escape(byte);
            // Skipping a single byte lets decoding resume at the next one, so a broken sequence
            // does not swallow valid text after it.
            i += 1;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        ++characters;
    }
    return out;
}

}  // namespace

std::string SafeText(std::string_view text) { return EscapeAndCut(text, 0); }

std::string ShortToken(std::string_view token, std::size_t maxCharacters) { return EscapeAndCut(token, maxCharacters); }

std::string Quoted(std::string_view token) {
    // Built in steps: g++ 12 warns falsely (-Wrestrict) on "literal" + string&& here.
    std::string out(1, '"');
    out += ShortToken(token);
    out += '"';
    return out;
}

std::string ShortPath(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    // Empty parts are kept, so a leading slash and "a//b" come out unchanged.
    while (true) {
        const std::size_t slash = path.find('/', start);
        out += ShortToken(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

}  // namespace engine
