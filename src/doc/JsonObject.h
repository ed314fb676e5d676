// JSON text for the exports of the document: strings, and objects written member by member.
#pragma once

#include <string>

// A JSON string of UTF-8 text, or of wide text written as UTF-8.
std::string JsonString(const std::string& utf8);
std::string JsonString(const std::wstring& text);

// The members of one JSON object, written in order.
class JsonObject {
public:
    void Raw(const std::string& key, const std::string& json);
    void Text(const std::string& key, const std::wstring& text) { Raw(key, JsonString(text)); }
    void Bool(const std::string& key, bool value) { Raw(key, value ? "true" : "false"); }
    // The shortest decimal form that reads back to the same double; a value that is not
    // finite is null, with its kind ("nan", "inf", "-inf") in key + "_nonfinite".
    void Number(const std::string& key, double value);
    std::string Close() const { return "{" + m_out + "}"; }

private:
    std::string m_out;
};
