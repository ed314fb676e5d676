/*
 * Escapes text as JSON strings and builds objects member by member: each call appends "key":value
 * to m_out with a comma before every member after the first, and Close wraps the result in braces.
 */
#include "doc/JsonObject.h"

#include "model/TextCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (unsigned char ch : utf8) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", ch);
            out += escape;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

std::string JsonString(const std::wstring& text) {
    return JsonString(EncodeUtf8(text));
}

void JsonObject::Raw(const std::string& key, const std::string& json) {
    m_out += (m_out.empty() ? "" : ",") + JsonString(key) + ":" + json;
}

void JsonObject::Number(const std::string& key, double value) {
    if (std::isfinite(value)) {
        char buffer[32];
        // to_chars without a format gives the shortest text that reads back to the same double,
        // within the 32-byte buffer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        Raw(key, std::string(buffer, result.ptr));
        return;
    }
    // A non-finite value writes two members: key as null and key_nonfinite naming its kind.
    Raw(key, "null");
    Raw(key + "_nonfinite", JsonString(std::string(std::isnan(value) ? "nan"
                                                   : value > 0       ? "inf"
                                                                     : "-inf")));
}
