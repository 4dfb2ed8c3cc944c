// libFuzzer target for the reference clock's answer: the header block a server sends, line by line as the web
// client receives it, then the "date" field read as the clock reads it. Nothing crashes, and a date that
// parses prints and parses back to the same instant.
#include "FuzzTargets.h"
#include "engine/base/DateTime.h"
#include "engine/platform/WebHeaders.h"

#include <string>
#include <string_view>

int fuzz::ReferenceClockHeader(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::WebHeaders headers;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        eng::WebHeaders::Field field;
        if (line.starts_with("HTTP/")) {
            headers.Clear();
        } else if (eng::WebHeaders::ParseField(line, field)) {
            headers.Add(std::move(field.first), std::move(field.second));
        }
    }
    eng::DateTime when;
    if (eng::DateTime::TryParseRfc1123(headers.Get("date"), when)) {
        eng::DateTime again;
        if (!eng::DateTime::TryParseRfc1123(when.ToRfc1123(), again) || again != when) {
            __builtin_trap();
        }
    }
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::ReferenceClockHeader)
