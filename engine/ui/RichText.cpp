/*
 * Turns marked-up text into styled runs in three passes: ReadTag recognises single tags,
 * PairedTags keeps those that nest properly, and Parse walks the survivors with a stack of styles.
 * Text between surviving tags goes through Emit, which merges neighbours of equal style. Rejected
 * tags are never cut out, so they reach the output as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

#include "engine/ui/ColorUtility.h"

namespace TesselEngine {

namespace {

enum class Kind { B, I, Size, Color };

struct Tag {
    size_t begin = 0, end = 0;  // byte range of the tag text
    Kind kind = Kind::B;
    bool closing = false;
    // Set for an opening Size tag; closing tags leave it 0, as Parse just pops the style.
    int size = 0;
    Color color{};
    bool paired = false;
};

// Expects text[at] to be '<'. On nullopt the caller advances one byte, so a later '<' still gets
// its own try.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    const size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // A second '<' before the '>' makes this one literal: in "<<b>" the first is text and the
    // second starts the tag.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    Tag t;
    t.begin = at;
    t.end = close + 1;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
        if (body == "b") t.kind = Kind::B;
        else if (body == "i") t.kind = Kind::I;
        else if (body == "size") t.kind = Kind::Size;
        else if (body == "color") t.kind = Kind::Color;
        else return std::nullopt;
        return t;
    }
    if (body == "b") {
        t.kind = Kind::B;
        return t;
    }
    if (body == "i") {
        t.kind = Kind::I;
        return t;
    }
    if (body.starts_with("size=")) {
        std::string_view v = body.substr(5);
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must fill the whole value, so "12px" is rejected because p stops at the 'p'.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > RichText::kMaxSize) return std::nullopt;
        t.kind = Kind::Size;
        t.size = n;
        return t;
    }
    if (body.starts_with("color=")) {
        std::string_view v = body.substr(6);
        // Strips one pair of matching quotes; the length check keeps a lone quote from counting as
        // both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        Color c;
        const bool ok = (!v.empty() && v.front() == '#') ? ColorUtility::TryParseHtmlString(v, c)
                                                        : ColorUtility::TryParseName(v, c);
        if (!ok) return std::nullopt;
        t.kind = Kind::Color;
        t.color = c;
        return t;
    }
    return std::nullopt;
}

std::vector<Tag> PairedTags(std::string_view text) {
    std::vector<Tag> tags;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<')
            if (auto t = ReadTag(text, i)) {
                tags.push_back(*t);
                i = t->end;
                continue;
            }
        ++i;
    }
    // Only the innermost open tag can be closed. In "<b><i>x</b></i>" the </b> meets an open i and
    // is skipped, then </i> pairs with <i>; both b tags stay as text and x is italic.
    std::vector<size_t> open;
    for (size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].closing) {
            open.push_back(i);
        } else if (!open.empty() && tags[open.back()].kind == tags[i].kind) {
            tags[open.back()].paired = true;
            tags[i].paired = true;
            open.pop_back();
        }
    }
    std::vector<Tag> paired;
    for (auto& t : tags)
        if (t.paired) paired.push_back(t);
    return paired;
}

// Empty pieces are dropped, so "a<b></b>c" gives one run "ac" when the base is not bold.
void Emit(std::vector<TextRun>& out, std::string_view piece, const TextRun& style) {
    if (piece.empty()) return;
    if (!out.empty()) {
        TextRun& last = out.back();
        if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
            last.italic == style.italic) {
            last.text += piece;
            return;
        }
    }
    TextRun r = style;
    r.text = std::string(piece);
    out.push_back(std::move(r));
}

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    std::vector<TextRun> out;
    std::vector<TextRun> stack{base};
    stack.back().text.clear();
    size_t pos = 0;
    for (const Tag& t : PairedTags(text)) {
        Emit(out, text.substr(pos, t.begin - pos), stack.back());
        pos = t.end;
        if (t.closing) {
            // Pairs nest, so the top entry belongs to the tag being closed, and popping restores
            // the style around it.
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Starts from the enclosing style, so nested tags add up and an inner size or colour
        // overrides the outer one.
        TextRun s = stack.back();
        switch (t.kind) {
        case Kind::B: s.bold = true; break;
        case Kind::I: s.italic = true; break;
        case Kind::Size: s.size = t.size; break;
        case Kind::Color: s.color = t.color; break;
        }
        stack.push_back(s);
    }
    Emit(out, text.substr(pos), stack.back());
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, TextRun{})) out += r.text;
    return out;
}

} // namespace TesselEngine
