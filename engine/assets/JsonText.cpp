#include "JsonText.h"

namespace engine {
namespace {

using json = nlohmann::json;

std::string LineAndColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the bracket that opens level `depth` stands (strings skipped).
size_t OffsetOfDepth(std::string_view text, int depth) {
    int level = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level == depth) return i;
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return text.size();
}

// The usual document builder, with a depth limit and the fault kept as a message.
class LimitedDocument {
public:
    explicit LimitedDocument(json& root) : dom_(root, /*allow_exceptions=*/false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const std::string& s) { return dom_.number_float(v, s); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool key(json::string_t& v) { return dom_.key(v); }
    bool start_object(size_t n) { return Deeper() && dom_.start_object(n); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(size_t n) { return Deeper() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(size_t position, const std::string& token, const Exception& e) {
        offset_ = position;
        // "[json.exception.parse_error.101] parse error at line 1, column 8: syntax error ..." ->
        // "syntax error ..."; "[json.exception.out_of_range.406] number overflow ..." -> "number overflow
        // ...".
        std::string what = e.what();
        if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        if (what.rfind("parse error", 0) == 0)
            if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        // The message quotes the token read last, which may be a whole long value.
        if (token.size() > kMaxJsonExcerpt)
            if (auto at = what.find(token); at != std::string::npos)
                what.replace(at, token.size(), token.substr(0, kMaxJsonExcerpt) + "...");
        fault_ = what;
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    const std::string& fault() const { return fault_; }
    size_t offset() const { return offset_; }

private:
    bool Deeper() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::string fault_;
    size_t offset_ = 0;
};

}  // namespace

std::optional<json> ParseJson(std::string_view text, std::string& error) {
    json root;
    LimitedDocument document(root);
    if (json::sax_parse(text, &document)) return root;
    if (document.tooDeep())
        error = LineAndColumn(text, OffsetOfDepth(text, kMaxJsonDepth + 1)) + ": nested deeper than " +
                std::to_string(kMaxJsonDepth) + " levels";
    else
        error =
            LineAndColumn(text, document.offset() > 0 ? document.offset() - 1 : 0) + ": " + document.fault();
    return std::nullopt;
}

}  // namespace engine
