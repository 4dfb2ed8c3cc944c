// libFuzzer target for the country service's answer: any body (deep, large, not JSON at all) gives a
// two-capital-letter country or nothing, never a crash.
#include "FuzzTargets.h"
#include "engine/platform/WebRequest.h"
#include "game/root/CountryCodeLookup.h"

#include <string>

int fuzz::CountryAnswer(const std::uint8_t* data, std::size_t size) {
    eng::WebResponse response;
    response.status = 200;
    response.body.assign(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> country = CountryCodeLookup::ReadAnswer(response)) {
        if (!CountryCodeLookup::IsCountryCode(*country)) {
            __builtin_trap();
        }
    }
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::CountryAnswer)
